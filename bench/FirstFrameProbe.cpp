// Starts a program under the X display in DISPLAY and times how long its first top-level window
// takes to show painted pixels: from just before the program is started until the pixel at the
// window's centre is no longer the root window's colour, which the probe sets itself. Then ends
// the program and prints, on one line:
//   first_frame_ms=<milliseconds> max_rss_kb=<peak resident set> cpu_ms=<processor time used>
// Usage: first_frame_probe PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A root colour no program paints by chance, and no black either, which some servers fill with.
constexpr unsigned long kRootPixel = 0x123456;
constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::microseconds(200);
// How long the program runs on after its first frame, so that its peak memory is that of a
// started program rather than one cut off mid-frame.
constexpr auto kSettle = std::chrono::milliseconds(500);

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // the window may go or not yet be viewable between two requests
}

void paintRoot(Display* display)
{
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, kRootPixel);
    XClearWindow(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
}

pid_t start(char** argv)
{
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        return -1;
    return pid;
}

// Waits up to the deadline for the next event; true if one is there.
bool waitForEvent(Display* display, Clock::time_point deadline)
{
    if (XPending(display) > 0)
        return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return false;
    const int fd = ConnectionNumber(display);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval timeout{static_cast<time_t>(left.count() / 1000000),
                    static_cast<suseconds_t>(left.count() % 1000000)};
    return select(fd + 1, &readable, nullptr, nullptr, &timeout) > 0 && XPending(display) > 0;
}

// The first top-level window mapped from now on.
std::optional<Window> awaitMappedWindow(Display* display, Clock::time_point deadline)
{
    while (waitForEvent(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            return event.xmap.window;
    }
    return std::nullopt;
}

std::optional<unsigned long> centrePixel(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

bool awaitPaintedPixel(Display* display, Window window, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        const std::optional<unsigned long> pixel = centrePixel(display, window);
        if (pixel && *pixel != kRootPixel && *pixel != 0)
            return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

double milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

rusage endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    return usage;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: first_frame_probe PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("first_frame_probe: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    paintRoot(display);

    const Clock::time_point started = Clock::now();
    const pid_t pid = start(argv + 1);
    if (pid < 0) {
        std::fprintf(stderr, "first_frame_probe: cannot start %s\n", argv[1]);
        return 1;
    }
    const Clock::time_point deadline = started + kTimeout;
    const std::optional<Window> window = awaitMappedWindow(display, deadline);
    const bool painted = window && awaitPaintedPixel(display, *window, deadline);
    const Clock::time_point shown = Clock::now();
    std::this_thread::sleep_for(kSettle);
    const rusage usage = endProgram(pid);
    XCloseDisplay(display);
    if (!painted) {
        std::fprintf(stderr, "first_frame_probe: %s showed no painted window\n", argv[1]);
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(shown - started).count();
    std::printf("first_frame_ms=%.2f max_rss_kb=%ld cpu_ms=%.1f\n", ms, usage.ru_maxrss,
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    return 0;
}
