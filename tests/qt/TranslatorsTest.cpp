/*
 * Compares the message catalogues with one another and with the program's own message table, then
 * builds the real window under one locale after another and looks at what it shows. The catalogue
 * tests read the files through messagesOf and never make a Translators object. The window tests
 * make one and then a form, and bring up the notice by raising Load and setting a text one unit
 * over the limit. A translation lasts as long as its Translators object, so each test keeps its
 * own in a local scope and passes nothing on to the next.
 */
#include "platform/qt/Translators.h"
#include "app/MainWinDefinition.h"
#include "platform/MessageCatalogue.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

#include <map>

using namespace glimmox;
using glimmox::qt::Translate;
using glimmox::qt::Translators;

namespace {

// One message of a catalogue, as lupdate writes it.
struct CatalogueRow {
    // Copied from the enclosing context's name, not read from the message element.
    QString context;
    QString source;
    QString key; // the comment, for a message
    QString translation;
    QString type; // "unfinished", "vanished"... or empty once translated
};

// Walks the file once, carrying the last context name forward, so each message belongs to the
// context read before it. The child elements then fill in the last row appended. An unreadable or
// malformed file ends the whole run, since a shortened list would look like missing messages.
QList<CatalogueRow> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<CatalogueRow> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context, {}, {}, {}, {}});
        else if (xml.name() == QLatin1String("source"))
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            messages.last().key = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be taken first: readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    // atEnd is also true after an error, so a broken file leaves the loop just as a complete one
    // does, and only this check tells them apart. readElementText raises an error on a nested
    // element too, so a translation split into plural forms stops here.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Sorted, so a translation may put its placeholders in another order, but repeats are kept: "%1
// %1" does not match "%1".
QStringList placeholders(const QString& text)
{
    // The whole match is compared, so "%L1", which writes a number the locale's way, differs from
    // "%1".
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// Smaller than this, a notice is too hard to read.
constexpr int kSmallestReadablePixels = 10;
// One more than the 32,767 the notices name, the shortest text that brings the notice up.
constexpr std::size_t kTooLong = 32768;

// Where in its window the label draws anything but its background.
QList<QPoint> inkOf(QLabel& label)
{
    // The picture starts at the label's own corner, so adding its position turns pixel (3, 2) of a
    // label at (40, 10) into (43, 12). The corner pixel stands for the background, so no letter
    // may reach it.
    const QImage drawn = label.grab().toImage();
    const QRgb background = drawn.pixel(0, 0);
    QList<QPoint> ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background)
                ink.append(label.pos() + QPoint(x, y));
    return ink;
}

// Bare file names, which path() completes. Sorting by name makes the first one, the reference for
// the others, the same at every call.
QStringList catalogues()
{
    return QDir(QStringLiteral(GLIMMOX_CATALOGUE_DIR))
        .entryList({QStringLiteral("glimmox_*.ts")}, QDir::Files, QDir::Name);
}

QString path(const QString& catalogue)
{
    return QStringLiteral(GLIMMOX_CATALOGUE_DIR "/") + catalogue;
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name without the ending, which
// then runs once for each row. QFETCH finds a column by its name and type, so both must match
// addColumn.
class TranslatorsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCatalogueTranslatesEveryMessageKeepingItsPlaceholders_data();
    void everyCatalogueTranslatesEveryMessageKeepingItsPlaceholders();
    void everyMessageIsInTheCatalogues();
    void theWindowIsTranslatedIntoTheUsersLanguage_data();
    void theWindowIsTranslatedIntoTheUsersLanguage();
    void anUntranslatedLanguageLeavesEnglish_data();
    void anUntranslatedLanguageLeavesEnglish();
    void inARightToLeftLanguageOnlyTheNoticeTurns_data();
    void inARightToLeftLanguageOnlyTheNoticeTurns();
};

void TranslatorsTest::everyCatalogueTranslatesEveryMessageKeepingItsPlaceholders_data()
{
    QTest::addColumn<QString>("catalogue");
    // A wrong or empty directory fails here. Without this there would be no rows, and the loop in
    // everyMessageIsInTheCatalogues would pass having looked at nothing.
    QVERIFY(catalogues().size() >= 5);
    for (const QString& catalogue : catalogues())
        QTest::newRow(qPrintable(catalogue)) << catalogue;
}

// Every catalogue holds the same messages as the first, each finished and with the placeholders
// of its source, no more and no fewer.
void TranslatorsTest::everyCatalogueTranslatesEveryMessageKeepingItsPlaceholders()
{
    QFETCH(QString, catalogue);
    // The null characters keep the parts apart: without them "ab" with "c" would equal "a" with
    // "bc".
    const auto identity = [](const CatalogueRow& message) {
        return message.context + QChar(0) + message.source + QChar(0) + message.key;
    };
    // The first catalogue is also compared with itself, so for that row only the checks on the
    // translations can fail. A program message absent from all the catalogues alike is left to the
    // next test.
    QStringList expected;
    for (const CatalogueRow& message : messagesOf(path(catalogues().constFirst())))
        expected.append(identity(message));
    QStringList found;
    for (const CatalogueRow& message : messagesOf(path(catalogue))) {
        found.append(identity(message));
        const QString what = catalogue + QLatin1String(": ") + message.source;
        QVERIFY2(message.type.isEmpty() && !message.translation.isEmpty(),
                 qPrintable(what + QLatin1String(": not translated")));
        QVERIFY2(
            placeholders(message.translation) == placeholders(message.source),
            qPrintable(what + QLatin1String(": placeholders changed in ") + message.translation));
    }
    // The order of messages in a file does not matter, but a message listed twice in only one of
    // the two still fails.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

// Every message of the program's, under its key and with its English as the source.
void TranslatorsTest::everyMessageIsInTheCatalogues()
{
    for (const QString& catalogue : catalogues()) {
        std::map<QString, QString> sources;
        for (const CatalogueRow& message : messagesOf(path(catalogue)))
            if (message.context == QLatin1String("Message"))
                sources[message.key] = message.source;
        for (const MessageId id : AllMessages()) {
            const MessageText& text = TextOf(id);
            // Asked with count, before the lookup below, because operator[] would add an empty
            // entry for a missing key and upset the size compared at the end.
            QVERIFY2(sources.count(QLatin1String(text.key)) == 1,
                     qPrintable(catalogue + QLatin1String(" lacks ") + QLatin1String(text.key)));
            QCOMPARE(sources[QLatin1String(text.key)], QString::fromUtf8(text.english));
        }
        // Every identifier has been found by now, so equal sizes mean that no key is left over
        // from a message the program no longer has.
        QCOMPARE(sources.size(), AllMessages().size());
    }
}

// The words follow the language and the number follows the country: the two German rows share
// their words but not the separator, and the two Arabic rows differ in their digits as well.
void TranslatorsTest::theWindowIsTranslatedIntoTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("notice");
    QTest::newRow("English") << "en_GB" << QStringList{"Text", "Reversed text", "Minimise", "Close"}
                             << "Too long to mirror (limit 32,767)";
    QTest::newRow("German") << "de_AT"
                            << QStringList{"Text", "Umgekehrter Text", "Minimieren", "Schließen"}
                            << "Zu lang (max. 32\u00A0767 Zeichen)"; // as Austria writes it
    // Switzerland's separator is the toolkit's locale data: U+2019 up to Qt 6.8, an apostrophe in
    // Qt 6.11. Either way it is not German's full stop.
    QTest::newRow("German in Switzerland")
        << "de_CH" << QStringList{"Text", "Umgekehrter Text", "Minimieren", "Schließen"}
        << QStringLiteral("Zu lang (max. 32") +
               QLocale(QLocale::German, QLocale::Switzerland).groupSeparator() +
               QStringLiteral("767 Zeichen)");
    QTest::newRow("French") << "fr_CA" << QStringList{"Texte", "Texte inversé", "Réduire", "Fermer"}
                            << "Trop long à inverser (≤ 32\u00A0767)"; // Canada's no-break space
    QTest::newRow("Spanish") << "es_MX"
                             << QStringList{"Texto", "Texto invertido", "Minimizar", "Cerrar"}
                             << "Demasiado largo (máx. 32,767)"; // as Mexico writes it
    QTest::newRow("Japanese") << "ja_JP"
                              << QStringList{"テキスト", "逆順にしたテキスト", "最小化", "閉じる"}
                              << "逆順にできるのは 32,767 文字まで";
    QTest::newRow("Arabic") << "ar_SA" << QStringList{"النص", "النص المعكوس", "صغّر", "أغلق"}
                            << "أطول من أن يُعكَس (الحد ٣٢٬٧٦٧)";
    QTest::newRow("Arabic in Morocco")
        << "ar_MA" << QStringList{"النص", "النص المعكوس", "صغّر", "أغلق"}
        << "أطول من أن يُعكَس (الحد 32.767)";
}

// The names of the boxes and buttons, and the notice with the limit written as the language
// writes numbers.
void TranslatorsTest::theWindowIsTranslatedIntoTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    QFETCH(QString, notice);
    // The braces matter: with parentheses this line would declare a function taking a QLocale. The
    // object has to outlive the form's use below, as the notice is only set later.
    const Translators translators{QLocale(locale)};
    qt::QtForm form(MainWinDefinition());
    QStringList named;
    for (const Name name : {Name::InputBox, Name::OutputBox, Name::Min, Name::CloseB})
        named.append(form.control(name)->accessibleName());
    QCOMPARE(named, names);
    QCOMPARE(Translate({MessageId::TooLongToMirror, 32767}), notice);

    // Shown, the notice is still readable, and its letters keep off the outline.
    form.raise(Name::MainWin, Event::Load);
    form.setText(Name::InputBox, std::u16string(kTooLong, u'x'));
    // With no name given, findChild returns the first label it meets, so another label in the
    // window could be taken for the notice. isVisible holds only if the window is shown too.
    auto* label = form.window()->findChild<QLabel*>();
    QVERIFY(label != nullptr && label->isVisible());
    QCOMPARE(label->text(), notice);
    qInfo("%s: the notice at %d px", qPrintable(locale), label->font().pixelSize());
    // pixelSize is -1 for a font sized in points, so the notice's font must be sized in pixels to
    // pass.
    QVERIFY2(label->font().pixelSize() >= kSmallestReadablePixels,
             qPrintable(QStringLiteral("%1 px").arg(label->font().pixelSize())));
    const QRegion outline = form.window()->mask();
    // A window without a mask gives an empty region, and every ink pixel would then seem to touch
    // the outline.
    QVERIFY(!outline.isEmpty());
    for (const QPoint& ink : inkOf(*label)) {
        // Ink needs a margin of one pixel on all sides: for ink at (10, 5), the square from (9, 4)
        // to (11, 6) must lie wholly inside the mask.
        const QRect around(ink - QPoint(1, 1), QSize(3, 3));
        QVERIFY2((QRegion(around) - outline).isEmpty(),
                 qPrintable(QStringLiteral("the notice's ink at (%1, %2) touches the outline")
                                .arg(ink.x())
                                .arg(ink.y())));
    }
}

void TranslatorsTest::anUntranslatedLanguageLeavesEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("notice");
    QTest::newRow("Swedish") << "sv_SE"
                             << "Too long to mirror (limit 32\u00A0767)"; // as Sweden writes it
    QTest::newRow("C") << "C"
                       << "Too long to mirror (limit 32,767)";
}

void TranslatorsTest::anUntranslatedLanguageLeavesEnglish()
{
    QFETCH(QString, locale);
    QFETCH(QString, notice);
    {
        // German comes into force and goes again at the end of the block. If anything of it stayed
        // behind, the name below would read "Umgekehrter Text".
        const Translators german{QLocale(QStringLiteral("de"))};
    }
    const Translators translators{QLocale(locale)};
    QCOMPARE(Translate(MessageId::OutputBoxName), QStringLiteral("Reversed text"));
    QCOMPARE(Translate({MessageId::TooLongToMirror, 32767}), notice);
}

void TranslatorsTest::inARightToLeftLanguageOnlyTheNoticeTurns_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Qt::LayoutDirection>("notice");
    QTest::newRow("Arabic") << "ar_EG" << Qt::RightToLeft;
    QTest::newRow("German") << "de_DE" << Qt::LeftToRight;
}

// The toolkit's Arabic catalogue turns the application right to left; the window keeps its
// drawn layout, and the notice alone reads from the right.
void TranslatorsTest::inARightToLeftLanguageOnlyTheNoticeTurns()
{
    QFETCH(QString, locale);
    QFETCH(Qt::LayoutDirection, notice);
    std::map<Name, QRect> english;
    {
        // Measured before this test makes its Translators, and the form is destroyed before the
        // second one is built.
        qt::QtForm form(MainWinDefinition());
        for (const Name name : {Name::InputBox, Name::OutputBox, Name::Min, Name::CloseB})
            english[name] = form.control(name)->geometry();
    }
    const Translators translators{QLocale(locale)};
    // Lets events posted by the change of language be handled before the form is built.
    QCoreApplication::processEvents();
    qt::QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    form.setText(Name::InputBox, std::u16string(32768, u'x'));
    QCOMPARE(form.window()->layoutDirection(), Qt::LeftToRight);
    for (const auto& [name, place] : english) {
        QCOMPARE(form.control(name)->geometry(), place);
        QCOMPARE(form.control(name)->layoutDirection(), Qt::LeftToRight);
    }
    const auto* label = form.window()->findChild<QLabel*>();
    QVERIFY(label != nullptr && label->isVisible());
    // The wording is checked elsewhere; here it only shows that the label found is the notice.
    QCOMPARE(label->text(), Translate({MessageId::TooLongToMirror, 32767}));
    // The German row is the counterpart: it shows that the direction follows the language and is
    // not fixed.
    QCOMPARE(label->layoutDirection(), notice);
    QVERIFY(form.window()->rect().contains(label->geometry()));
}

// Makes the QApplication that widgets need before any slot runs.
QTEST_MAIN(TranslatorsTest)
#include "TranslatorsTest.moc"
