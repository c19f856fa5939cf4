#include "ScreenFactor.h"

#include <QGuiApplication>
#include <QScreen>
#include <private/qhighdpiscaling_p.h>

namespace glimmox::qt {

namespace {

// Qt's own factor of the whole application, which multiplies each screen's.
qreal globalFactor()
{
    bool given = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    return given && factor > 0 ? factor : 1.0;
}

void giveEveryScreen(qreal screenFactor)
{
    const qreal drawn = screenFactor * globalFactor();
    for (QScreen* screen : QGuiApplication::screens())
        if (!qFuzzyCompare(QHighDpiScaling::factor(screen), drawn))
            QHighDpiScaling::setScreenFactor(screen, screenFactor);
}

} // namespace

void HoldPrimaryScreenFactor()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS") || primary == nullptr)
        return;
    const qreal screenFactor = QHighDpiScaling::factor(primary) / globalFactor();
    giveEveryScreen(screenFactor);
    // A screen plugged in later is given its own factor by Qt first.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp,
                     [screenFactor] { giveEveryScreen(screenFactor); });
}

} // namespace glimmox::qt
