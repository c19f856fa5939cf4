#include "CommandLine.h"
#include "FormWindow.h"
#include "QtForm.h"
#include "Speech.h"
#include "platform/FormsRuntime.h"
#include "workarounds/IbusKeyOrder.h"
#include "workarounds/InputMethodChoice.h"
#include "workarounds/ScreenFactor.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace glimmox {

namespace {

constexpr const char* kProgram = "glimmox";
constexpr const char* kContext = "Startup";
constexpr const char* kNoDisplay =
    QT_TRANSLATE_NOOP("Startup", "%1: no display to open the window on (is DISPLAY set?)");
constexpr const char* kCannotOpen = QT_TRANSLATE_NOOP("Startup", "%1: cannot open the display %2");

// One line on standard error in the user's language; %1 is the program's name.
void complain(const char* text, const QString& detail = QString())
{
    QString line = qt::SayBeforeStart(kContext, text).arg(QLatin1String(kProgram));
    if (!detail.isNull())
        line = line.arg(detail);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// The display that was named but could not be opened, as one plain line.
void cannotOpenDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* named = x11 != nullptr && *x11 != '\0'           ? x11
                        : wayland != nullptr && *wayland != '\0' ? wayland
                                                                 : nullptr;
    if (named == nullptr)
        complain(kNoDisplay);
    else
        complain(kCannotOpen, QString::fromLocal8Bit(named));
}

// Until the window system is up, its complaints are folded into one plain line and a clean exit
// instead of an abort.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg) {
        cannotOpenDisplay();
        std::_Exit(EXIT_FAILURE);
    }
}

bool displayExpected()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// A Wayland display that is named but not there: the Wayland library would say so on a line of
// its own before the toolkit tries the next platform.
bool waylandSocketMissing()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).isAbsolute())
        return !QFileInfo::exists(name);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() || !QFileInfo::exists(runtime + QLatin1Char('/') + name);
}

} // namespace

int RunForms(const WindowDefinition& definition, int argc, char** argv)
{
    if (const std::optional<int> answered = qt::AnswerCommandLine(argc, argv))
        return *answered;
    if (!displayExpected()) {
        complain(kNoDisplay);
        return EXIT_FAILURE;
    }
    if (waylandSocketMissing() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            cannotOpenDisplay();
            return EXIT_FAILURE;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The window is laid out in device pixels at the screen's real density.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    qt::ChooseInputMethod();
    qt::KeepIbusKeysInOrder();

    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    qt::HoldPrimaryScreenFactor(argc, argv);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.glimmox.Glimmox"));
    const qt::Speech speech;

    qt::QtForm form(definition);
    form.raise(Name::MainWin, Event::Load);
    application.exec();
    return EXIT_SUCCESS;
}

} // namespace glimmox
