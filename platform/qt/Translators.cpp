#include "Translators.h"

#include "platform/MessageCatalogue.h"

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

// The locale the numbers of a message are written in: the user's own, or where the user's locale
// is the plain C one, which has no region, the language the program speaks.
QLocale numberLocale = kEnglish;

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

Translators::Translators() : Translators(QLocale::system(), systemNumbers()) {}

Translators::Translators(const QLocale& user) : Translators(user, user) {}

Translators::Translators(const QLocale& user, const QLocale& numbers)
{
    if (hasRegion(numbers))
        numberLocale = numbers;
    if (!own_.load(user, kOwnName, kSeparator, kCatalogues))
        return;
    const QLocale language(own_.language());
    QCoreApplication::installTranslator(&own_);
    // The toolkit's words in the same language, where the system has them.
    if (toolkit_.load(language, kToolkitName, kSeparator,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit_);
    if (!hasRegion(numbers))
        numberLocale = language;
}

Translators::~Translators()
{
    numberLocale = kEnglish;
    QCoreApplication::removeTranslator(&toolkit_);
    QCoreApplication::removeTranslator(&own_);
}

QString Translate(const Message& message)
{
    const MessageText& text = TextOf(message.id);
    QString translated = QCoreApplication::translate(text.context, text.english, text.key);
    if (translated.contains(QLatin1String(kNumberPlaceholder)))
        translated = translated.arg(numberLocale.toString(static_cast<qlonglong>(message.number)));
    return translated;
}

QString Translate(MessageId id)
{
    return Translate(Message{id});
}

QString TranslateBeforeStart(const char* context, const char* text)
{
    QTranslator own;
    if (own.load(QLocale::system(), kOwnName, kSeparator, kCatalogues)) {
        const QString translated = own.translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

} // namespace glimmox::qt
