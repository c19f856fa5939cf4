/*
 * Multiplies both axes of Qt's logical density by the held factor.
 */
#include "ScreenDensity.h"

#include "ScreenFactor.h"

#include <QScreen>

namespace glimmox::qt {

QSizeF ScreenDensity(const QScreen* screen)
{
    const QSizeF told(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
    const double factor = HeldScreenFactor();
    if (factor == 1.0)
        return told;
    // A told 64 at factor 1.5 gives 96.
    return told * factor;
}

} // namespace glimmox::qt
