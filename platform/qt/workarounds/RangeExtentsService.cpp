/*
 * Puts an object of its own at the accessibility bus's object path in place of Qt's bridge, and
 * keeps the bridge to fall back on. standInFront swaps the two; from then on calls reach
 * handleMessage, which answers range questions itself, offers the rest to MinimisedFrame and
 * passes what is left to the bridge. The bridge is held weakly, so once it is gone those last
 * calls go unhandled.
 */
#include "RangeExtentsService.h"

#include "MinimisedFrame.h"
#include "platform/qt/accessibility/AccessibleTextBox.h"
#include "platform/qt/accessibility/BusNames.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QWidget>

namespace glimmox::qt {

namespace {

// The call answered here, with its arguments (start, end, kind of coordinates).
const QString kTextInterface = QStringLiteral("org.a11y.atspi.Text");
const QString kGetRangeExtents = QStringLiteral("GetRangeExtents");
constexpr int kArguments = 3;
// Coordinates relative to the window rather than the screen.
constexpr uint kWindowCoordinates = 1;

// Made once the bridge serves the bus, and ended with the application.
QPointer<RangeExtentsService> standing;

} // namespace

RangeExtentsService::RangeExtentsService(QDBusVirtualObject* bridge) : bridge_(bridge)
{
    setParent(QCoreApplication::instance());
}

// The bus no longer reaches it once it is gone.
RangeExtentsService::~RangeExtentsService()
{
    QDBusConnection bus(kBusConnection);
    // Another object may have taken the path since, so only its own registration is removed.
    if (bus.isConnected() && bus.objectRegisteredAt(kObjectsPath) == this)
        bus.unregisterObject(kObjectsPath);
}

void RangeExtentsService::standInFront()
{
    QDBusConnection bus(kBusConnection);
    if (!bus.isConnected())
        return;
    QObject* serving = bus.objectRegisteredAt(kObjectsPath);
    if (serving == nullptr || serving == standing)
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(serving);
    if (bridge == nullptr)
        return;
    bus.unregisterObject(kObjectsPath);
    delete standing;
    standing = new RangeExtentsService(bridge);
    if (!bus.registerVirtualObject(kObjectsPath, standing, QDBusConnection::SubPath)) {
        // Deleting it clears the QPointer, so with the bridge back in place a later call can try
        // again.
        delete standing;
        bus.registerVirtualObject(kObjectsPath, bridge, QDBusConnection::SubPath);
    }
}

QString RangeExtentsService::introspect(const QString& path) const
{
    return bridge_ ? bridge_->introspect(path) : QString();
}

bool RangeExtentsService::handleMessage(const QDBusMessage& message,
                                        const QDBusConnection& connection)
{
    const QList<QVariant> arguments = message.arguments();
    if (message.interface() == kTextInterface && message.member() == kGetRangeExtents &&
        arguments.size() == kArguments) {
        auto* box = dynamic_cast<AccessibleTextBox*>(AccessibleAt(message.path()));
        if (box != nullptr) {
            QRect range = box->rangeRect(arguments.at(0).toInt(), arguments.at(1).toInt());
            // With the window's corner at (100, 50) on the screen, a range at (130, 70) is
            // answered as (30, 20). A null range is not shifted.
            if (arguments.at(2).toUInt() == kWindowCoordinates && !range.isNull())
                range.translate(
                    -static_cast<QWidget*>(box->object())->window()->mapToGlobal(QPoint(0, 0)));
            return connection.send(message.createReply(
                QList<QVariant>{range.x(), range.y(), range.width(), range.height()}));
        }
    }
    if (MinimisedFrame::answered(message, connection))
        return true;
    return bridge_ && bridge_->handleMessage(message, connection);
}

} // namespace glimmox::qt
