#include "Speech.h"

#include "platform/Phrasebook.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace glimmox::qt {

namespace {

// Where the build puts the program's compiled catalogues among its resources.
constexpr QLatin1String kCatalogues(":/i18n");
constexpr QLatin1String kOwnName("glimmox");
constexpr QLatin1String kToolkitName("qtbase");
constexpr QLatin1String kSeparator("_");

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The locale the numbers of a saying are written in: the user's own, or where the user's locale
// is the plain C one, which has no region, the language the program speaks.
QLocale spoken = kEnglish;

bool hasRegion(const QLocale& locale)
{
    return locale.language() != QLocale::C;
}

// The locale the system writes numbers in (LC_ALL, LC_NUMERIC, LANG), or C where it names none
// or the C one. The system's locale takes its name from LANGUAGE, and so cannot tell.
QLocale systemNumbers()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        const QString bare = name.section(QLatin1Char('.'), 0, 0);
        return bare == QLatin1String("C") || bare == QLatin1String("POSIX") ? QLocale::c()
                                                                              : QLocale::system();
    }
    return QLocale::c();
}

} // namespace

Speech::Speech() : Speech(QLocale::system(), systemNumbers()) {}

Speech::Speech(const QLocale& user) : Speech(user, user) {}

Speech::Speech(const QLocale& user, const QLocale& numbers)
{
    if (hasRegion(numbers))
        spoken = numbers;
    if (!own_.load(user, kOwnName, kSeparator, kCatalogues))
        return;
    const QLocale language(own_.language());
    QCoreApplication::installTranslator(&own_);
    // The toolkit's words in the same language, where the system has them.
    if (toolkit_.load(language, kToolkitName, kSeparator,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit_);
    if (!hasRegion(numbers))
        spoken = language;
}

Speech::~Speech()
{
    spoken = kEnglish;
    QCoreApplication::removeTranslator(&toolkit_);
    QCoreApplication::removeTranslator(&own_);
}

QString Say(const Saying& saying)
{
    const PhraseText& text = TextOf(saying.phrase);
    QString said = QCoreApplication::translate(text.context, text.english, text.key);
    if (said.contains(QLatin1String(kNumberPlaceholder)))
        said = said.arg(spoken.toString(static_cast<qlonglong>(saying.number)));
    return said;
}

QString Say(Phrase phrase)
{
    return Say(Saying{phrase});
}

QString SayBeforeStart(const char* context, const char* text)
{
    QTranslator own;
    if (own.load(QLocale::system(), kOwnName, kSeparator, kCatalogues)) {
        const QString said = own.translate(context, text);
        if (!said.isEmpty())
            return said;
    }
    return QString::fromUtf8(text);
}

} // namespace glimmox::qt
