/*
 * Holds what the benchmarks share whichever window they drive: forced painting, exposure and
 * sample text.
 */
#include "MirrorPair.h"

#include "PaintCounter.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace glimmox::bench {

namespace {

constexpr QStringView kProse = u"The quick brown fox jumps over the lazy dog. ";

} // namespace

bool MirrorPair::paintBoth() const
{
    PaintCounter inputPaints(input());
    PaintCounter outputPaints(output());
    input()->update();
    output()->update();
    // update() only posts a request; sending the posted requests now makes the paints happen while
    // both counters are still watching.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return inputPaints.count() > 0 && outputPaints.count() > 0;
}

bool MirrorPair::expose() const
{
    window()->activateWindow();
    return QTest::qWaitForWindowExposed(window());
}

QString proseText(int length)
{
    QString text;
    text.reserve(length);
    // The last piece is cut to fit: 100 units are two whole 45-unit sentences and 10 units more.
    while (text.size() < length)
        text += kProse.left(std::min<qsizetype>(kProse.size(), length - text.size()));
    return text;
}

} // namespace glimmox::bench
