#include "InputMethodChoice.h"

#include "platform/qt/WindowingSystem.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtGlobal>

namespace glimmox::qt {

namespace {

// The names each daemon holds on the session bus (IBus's own, or its portal's), and each plugin's
// key and file.
const QString kIbusName = QStringLiteral("org.freedesktop.IBus");
const QString kIbusPortalName = QStringLiteral("org.freedesktop.portal.IBus");
const QString kFcitxName = QStringLiteral("org.fcitx.Fcitx5");
constexpr const char* kIbusKey = "ibus";
constexpr const char* kFcitxKey = "fcitx";
const QString kIbusPlugin = QStringLiteral("libibusplatforminputcontextplugin.so");
const QString kFcitxPlugin = QStringLiteral("libfcitx5platforminputcontextplugin.so");
const QString kProbeConnection = QStringLiteral("glimmox-input-method-probe");
const QString kGnomeDesktop = QStringLiteral("GNOME");

// Qt 6.8's Wayland plugin (6.4's has no text-input-v3) hands the text to the compositor through
// text-input-v3, and GNOME Shell passes it to its own IBus, which then places the candidate list
// by the caret; through the plugin the candidate list opens away from it (the plugin knows no
// window's place on Wayland). Under sway (1.10) text-input-v3 reaches only an input method that
// speaks input-method-v2: a plain IBus daemon does not, and through the front end of IBus 1.5.32
// that does (ibus start --type wayland) only a word's first letter came through, as Latin; there
// the plugin is still taken. Measured by tests/im/gnome_ibus_test.sh and by hand under sway.
bool toolkitReachesInputMethod()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return OnWayland() && qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                              .split(QLatin1Char(':'))
                              .contains(kGnomeDesktop, Qt::CaseInsensitive);
#else
    return false;
#endif
}

bool pluginInstalled(const QString& file)
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platforminputcontexts/") + file);
}

// A connection of its own, closed again at once: the application's default connection to the
// session bus is not made before the application object.
struct Daemons {
    bool ibus = false;
    bool fcitx = false;
};

Daemons daemonsOnSessionBus()
{
    Daemons found;
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty())
        return found;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(address, kProbeConnection);
        if (bus.isConnected() && bus.interface() != nullptr) {
            QDBusConnectionInterface* names = bus.interface();
            found.ibus = names->isServiceRegistered(kIbusName).value() ||
                         names->isServiceRegistered(kIbusPortalName).value();
            found.fcitx = names->isServiceRegistered(kFcitxName).value();
        }
    }
    QDBusConnection::disconnectFromBus(kProbeConnection);
    return found;
}

} // namespace

std::optional<std::string> ChosenInputMethod(const InputMethodScene& scene)
{
    if (scene.requested || !scene.waylandSession || scene.toolkitReachesIt)
        return std::nullopt;
    if (scene.ibusRunning && scene.ibusPlugin)
        return kIbusKey;
    if (scene.fcitxRunning && scene.fcitxPlugin)
        return kFcitxKey;
    return std::nullopt;
}

void ChooseInputMethod()
{
    InputMethodScene scene;
    if (qEnvironmentVariableIsSet("QT_IM_MODULE"))
        scene.requested = qgetenv("QT_IM_MODULE").toStdString();
    scene.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                           qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    scene.toolkitReachesIt = toolkitReachesInputMethod();
    if (scene.requested || !scene.waylandSession || scene.toolkitReachesIt)
        return; // nothing to ask the bus
    const Daemons daemons = daemonsOnSessionBus();
    scene.ibusRunning = daemons.ibus;
    scene.fcitxRunning = daemons.fcitx;
    scene.ibusPlugin = pluginInstalled(kIbusPlugin);
    scene.fcitxPlugin = pluginInstalled(kFcitxPlugin);
    if (const std::optional<std::string> chosen = ChosenInputMethod(scene))
        qputenv("QT_IM_MODULE", QByteArray::fromStdString(*chosen));
}

} // namespace glimmox::qt
