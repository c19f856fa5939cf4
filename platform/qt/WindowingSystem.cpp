/*
 * Answers which windowing system is in use from one of two sources. Until a QGuiApplication
 * exists, the environment is read afresh on each call; after that the name of the loaded platform
 * plugin decides, and an X11 answer is refined by asking the server whether it is Xwayland. The
 * refined answer is kept for the rest of the process, while a guess made earlier may differ from
 * it.
 */
#include "WindowingSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace glimmox::qt {

namespace {

constexpr QLatin1String kWaylandPrefix("wayland");
constexpr QLatin1String kX11Platform("xcb");
// Xwayland 22.1 names its outputs XWAYLAND0, XWAYLAND1 and so on; 24.1 names them as the
// compositor does (HEADLESS-1 under a headless sway) and instead offers an extension of its name.
constexpr QLatin1String kXwaylandOutput("XWAYLAND");
constexpr std::string_view kXwaylandExtension("XWAYLAND");

WindowingSystem byName(const QString& platform)
{
    // A prefix, so that a variant such as "wayland-egl" counts as Wayland too; the X11 name must
    // match whole.
    if (platform.startsWith(kWaylandPrefix))
        return WindowingSystem::Wayland;
    if (platform == kX11Platform)
        return WindowingSystem::X11;
    return WindowingSystem::Other;
}

// What the toolkit will load: the platform named, or else Wayland where a Wayland display is.
WindowingSystem expected()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return byName(platform);
    // Asked before DISPLAY, since a Wayland session that runs Xwayland sets both variables.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return WindowingSystem::Wayland;
    return qEnvironmentVariableIsEmpty("DISPLAY") ? WindowingSystem::Other : WindowingSystem::X11;
}

bool hasXwaylandExtension()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c == nullptr)
        return false;
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(
            c,
            xcb_query_extension(c, static_cast<std::uint16_t>(kXwaylandExtension.size()),
                                kXwaylandExtension.data()),
            nullptr),
        &std::free);
    // The server replies for an extension it lacks as well, so a reply alone proves nothing: its
    // present field tells.
    return reply && reply->present != 0;
}

bool xwayland()
{
    if (hasXwaylandExtension())
        return true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->name().startsWith(kXwaylandOutput);
}

WindowingSystem loaded()
{
    const WindowingSystem system = byName(QGuiApplication::platformName());
    // The server is asked only once the platform is known to be X11.
    return system == WindowingSystem::X11 && xwayland() ? WindowingSystem::X11Xwayland : system;
}

} // namespace

WindowingSystem CurrentWindowingSystem()
{
    // A plain QCoreApplication fails this cast too and gets the guess. loaded() must wait for the
    // cast to succeed, because the static below would keep a premature answer for good.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return expected();
    static const WindowingSystem running = loaded();
    return running;
}

bool OnX11()
{
    const WindowingSystem system = CurrentWindowingSystem();
    return system == WindowingSystem::X11 || system == WindowingSystem::X11Xwayland;
}

bool OnWayland()
{
    return CurrentWindowingSystem() == WindowingSystem::Wayland;
}

} // namespace glimmox::qt
