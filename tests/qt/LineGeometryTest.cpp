// Where the layer says each character of a box is drawn: one box for each character, side by side
// with no gap or overlap, found again under the pointer, whichever way the text runs.
#include "platform/qt/accessibility/LineGeometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <numeric>
#include <vector>

using glimmox::qt::LineGeometry;

namespace {

constexpr int kBoxWidth = 600;
constexpr int kBoxHeight = 30;
const QString kThumb = QString::fromUtf16(u"\U0001F44D\U0001F3FD");
// A skin tone after a letter of the wide font: the tone's box is drawn from the other font.
const QString kWideWithTone = QString::fromUtf16(u"a\u4E2D\U0001F3FDb");
const QString kWideWithToneRightToLeft = QString::fromUtf16(u"\u05D0\uFF01\U0001F3FD\u05D1");

// The units where the characters of a text start: a pair is one character.
std::vector<int> characterStarts(const QString& text)
{
    std::vector<int> starts;
    for (int unit = 0; unit < text.size(); ++unit) {
        if (!(unit > 0 && text.at(unit).isLowSurrogate() && text.at(unit - 1).isHighSurrogate()))
            starts.push_back(unit);
    }
    return starts;
}

QRect united(const std::vector<QRect>& boxes)
{
    QRect all;
    for (const QRect& box : boxes)
        all = all.united(box);
    return all;
}

} // namespace

class LineGeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void characterBoxes_data();
    void characterBoxes();
    void placesOutsideTheText_data();
    void placesOutsideTheText();

  private:
    QLineEdit* box_ = nullptr;
};

void LineGeometryTest::init()
{
    box_ = new QLineEdit;
    box_->resize(kBoxWidth, kBoxHeight);
    box_->show();
    QVERIFY(QTest::qWaitForWindowExposed(box_));
}

void LineGeometryTest::cleanup()
{
    delete box_;
}

void LineGeometryTest::characterBoxes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tiled"); // the boxes cover the line from end to end, no gap between
    QTest::newRow("latin") << QStringLiteral("Hello, Wax Tone AV illicit") << true;
    QTest::newRow("right to left") << QStringLiteral("שלום עולם") << true;
    QTest::newRow("mixed directions") << QStringLiteral("Hi שלום, مرحبا ok. Next!") << false;
    QTest::newRow("a thumb with a skin tone") << "a" + kThumb + "b" << true;
    QTest::newRow("a skin tone from another font") << kWideWithTone << true;
    QTest::newRow("a skin tone from another font, right to left")
        << kWideWithToneRightToLeft << true;
    QTest::newRow("combining marks") << QString::fromUtf16(u"e\u0301o\u0302x") << true;
}

// Each character has a box of its own, none overlapping another, all within the range's box; the
// middle of each box finds its character.
void LineGeometryTest::characterBoxes()
{
    QFETCH(QString, text);
    QFETCH(bool, tiled);
    box_->setText(text);
    const LineGeometry geometry(*box_);
    const std::vector<int> starts = characterStarts(text);
    std::vector<QRect> boxes;
    for (int unit : starts) {
        const QRect found = geometry.characterBox(unit);
        QVERIFY2(found.width() > 0, qPrintable(QStringLiteral("character at unit %1").arg(unit)));
        for (const QRect& other : boxes)
            QVERIFY2(!found.intersects(other),
                     qPrintable(QStringLiteral("the box of unit %1 overlaps another").arg(unit)));
        boxes.push_back(found);
        const QPoint middle(found.x() + found.width() / 2, found.y() + found.height() / 2);
        QCOMPARE(geometry.unitAt(middle), unit);
        QCOMPARE(geometry.unitAt(QPoint(found.left(), found.top())), unit);
        QCOMPARE(geometry.unitAt(QPoint(found.right(), found.bottom())), unit);
    }
    const int width = std::accumulate(boxes.begin(), boxes.end(), 0,
                                      [](int sum, const QRect& box) { return sum + box.width(); });
    if (tiled)
        QCOMPARE(width, united(boxes).width());
    QCOMPARE(geometry.rangeBox(0, static_cast<int>(text.size())), united(boxes));
    QCOMPARE(geometry.rangeBox(1, 2), united({boxes[1]}));
}

void LineGeometryTest::placesOutsideTheText_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("whole");
    QTest::newRow("past the end") << 3 << 9 << false;
    QTest::newRow("before the start") << -5 << 0 << false;
    QTest::newRow("backwards") << 2 << 1 << false;
    QTest::newRow("empty") << 1 << 1 << false;
    QTest::newRow("far past both ends") << -1000 << 2147483647 << true;
}

void LineGeometryTest::placesOutsideTheText()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, whole);
    box_->setText(QStringLiteral("abc"));
    const LineGeometry geometry(*box_);
    const QRect all = geometry.characterBox(0).united(geometry.characterBox(2));
    QCOMPARE(geometry.rangeBox(start, end), whole ? all : QRect());
    QCOMPARE(geometry.characterBox(-1), QRect());
    QCOMPARE(geometry.characterBox(3), QRect());
    QCOMPARE(geometry.unitAt(QPoint(all.right() + 1, all.center().y())), -1);
    QCOMPARE(geometry.unitAt(QPoint(all.left(), all.bottom() + 1)), -1);
}

QTEST_MAIN(LineGeometryTest)
#include "LineGeometryTest.moc"
