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

// The locale the numbers of a saying are written in: the language the program speaks.
QLocale spoken = kEnglish;

} // namespace

Speech::Speech() : Speech(QLocale::system()) {}

Speech::Speech(const QLocale& user)
{
    if (!own_.load(user, kOwnName, kSeparator, kCatalogues))
        return;
    const QLocale language(own_.language());
    QCoreApplication::installTranslator(&own_);
    // The toolkit's words in the same language, where the system has them.
    if (toolkit_.load(language, kToolkitName, kSeparator,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit_);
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
