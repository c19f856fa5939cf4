#include "CommandLine.h"

#include "GlimmoxVersion.h"
#include "Translators.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace glimmox::qt {

namespace {

constexpr int kUsageStatus = 2;
constexpr const char* kProgram = "glimmox";
constexpr const char* kContext = "CommandLine";
// The parser's own words for its usage line.
constexpr const char* kParserContext = "QCommandLineParser";
constexpr const char* kUsage = "Usage: %1";

//: The window's tab is the small flap on top of its outline that holds the two buttons, not a
//: tab page: a word for a flap or tongue (Lasche, languette, lengüeta).
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Opens one small window shaped as an ellipse of stone, with two text boxes:\n"
    "whatever is typed, edited or pasted into the upper box appears at once in the\n"
    "lower box with its characters in reverse order. A click on the lower box selects\n"
    "all of it. The two buttons on the window's tab minimise and close it; a press\n"
    "anywhere on the stone drags it.");

// Appended to the parser's own help, so that the manual page made from it has them too.
constexpr const char* kExitStatus = QT_TRANSLATE_NOOP(
    "CommandLine", "\nExit status:\n"
                   "  0  the window was closed, or help or the version was shown\n"
                   "  1  the window could not be opened (no display)\n"
                   "  2  the command line was not understood\n");
constexpr const char* kHelpOption = QT_TRANSLATE_NOOP("CommandLine", "Shows this help and exits.");
constexpr const char* kVersionOption =
    QT_TRANSLATE_NOOP("CommandLine", "Shows the program's version and exits.");
constexpr const char* kUsageError = QT_TRANSLATE_NOOP("CommandLine", "%1: %2; try '%1 --help'");
constexpr const char* kUnknownOption = QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'");
constexpr const char* kUnexpectedArgument =
    QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'");
constexpr const char* kUnexpectedValue =
    QT_TRANSLATE_NOOP("CommandLine", "unexpected value after '%1'");

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// An option as the user wrote it, with its dashes: the parser reports names without them.
QString asWritten(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments) {
        const QString bare = argument.section(QLatin1Char('='), 0, 0);
        if (bare == QLatin1String("--") + name || bare == QLatin1Char('-') + name)
            return bare;
    }
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
}

// An option of the program's written with a value ("--help=x"), which none of them takes.
QString givenAValue(const QStringList& arguments, const QList<QCommandLineOption>& options)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (!argument.startsWith(QLatin1String("--")) || equals < 0)
            continue;
        const QString name = argument.mid(2, equals - 2);
        for (const QCommandLineOption& option : options)
            if (option.names().contains(name))
                return argument.left(equals);
    }
    return {};
}

int usageError(const QString& problem)
{
    print(stderr, tr(kUsageError).arg(QLatin1String(kProgram), problem) + QLatin1Char('\n'));
    return kUsageStatus;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
    // A core application only: it needs no display, and is gone before the window's is made.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(kProgram));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMMOX_VERSION));
    const Translators translators;

    QCommandLineParser parser;
    parser.setApplicationDescription(tr(kDescription));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr(kHelpOption));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr(kVersionOption));
    parser.addOption(help);
    parser.addOption(version);

    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return usageError(
                tr(kUnknownOption)
                    .arg(asWritten(arguments, parser.unknownOptionNames().constFirst())));
        const QString valued = givenAValue(arguments, {help, version});
        if (!valued.isEmpty())
            return usageError(tr(kUnexpectedValue).arg(valued));
        // Any other complaint of the parser's, in its own words.
        return usageError(parser.errorText());
    }
    if (parser.isSet(help)) {
        // The usage line names the program as it is installed, not the path it was started by.
        QString text = parser.helpText();
        const QString usage = QCoreApplication::translate(kParserContext, kUsage);
        text.replace(0, usage.arg(arguments.constFirst()).size(),
                     usage.arg(QLatin1String(kProgram)));
        print(stdout, text + tr(kExitStatus));
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram),
                                                    QStringLiteral(GLIMMOX_VERSION)));
        return EXIT_SUCCESS;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(tr(kUnexpectedArgument).arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

} // namespace glimmox::qt
