// What the box draws, pixel for pixel against a plain stock line edit in the same font, long texts
// and an input method's composition included.
#include "platform/qt/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QRawFont>
#include <QTest>

#include <optional>
#include <utility>

using glimmox::qt::TextBox;

namespace {

constexpr int kLongText = 2000;
constexpr int kLatinBeforeComposing = 2400;

// Kerned pairs and all: laid out without shaping, this would not look as a plain box shows it.
constexpr QStringView kProse = u"Wax Tone, AV: ";
// Accents stored as marks apart from their letters, the marks below Hebrew.
constexpr QStringView kSeparateMarks = u"E\u0301O\u0302A\u0300 ";
constexpr QStringView kVietnamese = u"Ti\u00EA\u0301ng Vi\u00EA\u0323t co\u0301 d\u00E2\u0301u, "
                                    u"ng\u01B0\u01A1\u0300i ";
constexpr QStringView kGreekWithTonos = u"\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC: "
                                        u"\u0386\u03BB\u03C6\u03B1, \u03AD\u03C4\u03BF\u03C2 ";
constexpr QStringView kGreekSeparateTonos = u"\u0391\u0301\u03BB\u03C6\u03B1, "
                                            u"\u03B5\u0301\u03C4\u03BF\u03C2 ";
constexpr QStringView kRussianStress = u"\u0423\u0434\u0430\u0301\u0440\u0435\u043D\u0438\u0435 "
                                       u"\u043D\u0430 \u0441\u043B\u043E\u0301\u0432\u0435 ";
// Typed by a Japanese input method.
constexpr QStringView kJapanese = u"\u65E5\u672C\u8A9E";

QString repeated(QStringView unit, int length)
{
    QString text;
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

QString plainText(int length)
{
    return repeated(kProse, length);
}

QString armenianText(int length)
{
    return QString(length, QChar(0x0561)); // ayb
}

constexpr QSize kBoxSize(201, 21);

// A stock line edit beside the box: the same size and font, with no flags of its own.
class PlainBox {
  public:
    explicit PlainBox(const TextBox& box)
    {
        stock.resize(kBoxSize);
        stock.setMaxLength(box.maxLength());
        QFont font = box.font();
        font.setStyleStrategy(QFont::PreferDefault);
        stock.setFont(font);
    }
    QLineEdit stock;
};

// What the box shows, beside what a plain stock line edit shows with the same text.
std::pair<QImage, QImage> boxBesideStock(TextBox& box, const QString& text)
{
    box.resize(kBoxSize);
    box.setText(text);
    PlainBox plain(box);
    plain.stock.setText(text);
    return {box.grab().toImage(), plain.stock.grab().toImage()};
}

// Types TEXT a unit a keystroke, as a keyboard with the accents on keys of their own does.
void type(QWidget& widget, const QString& text)
{
    for (const QChar unit : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(unit), Qt::NoModifier);
}

// An input method's event: PREEDIT being composed, after COMMIT goes into the text.
void compose(QWidget& widget, const QString& preedit, const QString& commit = {})
{
    QInputMethodEvent event(
        preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1)});
    event.setCommitString(commit);
    QApplication::sendEvent(&widget, &event);
}

// A family installed here that has no Armenian letters of its own, where a fallback does.
std::optional<QString> familyWithoutArmenian()
{
    for (const QString& family : QFontDatabase::families()) {
        QFont own(family);
        own.setStyleStrategy(QFont::NoFontMerging);
        if (!QFontMetrics(own).inFont(QChar(0x0561)) &&
            QFontMetrics(QFont(family)).inFont(QChar(0x0561)))
            return family;
    }
    return std::nullopt;
}

// Whether the family the font names lacks CHARACTERS, and a fallback font has them.
bool onlyAFallbackHas(const QFont& font, QStringView characters)
{
    QFont own = font;
    own.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont ownFont = QRawFont::fromFont(own);
    for (const QChar unit : characters)
        if (ownFont.supportsCharacter(unit) || !QFontMetrics(font).inFont(unit))
            return false;
    return true;
}

} // namespace

class TextBoxDrawingTest : public QObject {
    Q_OBJECT

  private slots:
    void longTextLooksAsAPlainBoxShowsIt_data();
    void longTextLooksAsAPlainBoxShowsIt();
    void aLetterTheFontLacksStillComesFromAFallback();
    void compositionAfterALongTextLooksAsInAPlainBox_data();
    void compositionAfterALongTextLooksAsInAPlainBox();
    void pasteLooksAsInAPlainBox_data();
    void pasteLooksAsInAPlainBox();
};

void TextBoxDrawingTest::longTextLooksAsAPlainBoxShowsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    const std::pair<const char*, QStringView> kinds[] = {
        {"kerned prose", kProse},
        {"Latin with separate marks", kSeparateMarks},
        {"Vietnamese with separate tone marks", kVietnamese},
        {"Greek with tonos", kGreekWithTonos},
        {"Greek with a separate tonos", kGreekSeparateTonos},
        {"Russian with stress marks", kRussianStress},
    };
    for (const auto& [name, unit] : kinds) {
        QTest::addRow("%s, 490 units", name) << repeated(unit, 490) << QString();
        QTest::addRow("%s, 490 units and 14 typed", name)
            << repeated(unit, 490) << repeated(unit, 14);
        QTest::addRow("%s, 5,000 units", name) << repeated(unit, 5000) << QString();
    }
}

void TextBoxDrawingTest::longTextLooksAsAPlainBoxShowsIt()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    TextBox box(nullptr);
    box.resize(kBoxSize);
    PlainBox plain(box);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&box), &plain.stock}) {
        edit->setText(text);
        type(*edit, typed);
    }
    QCOMPARE(box.text(), text + typed);
    QCOMPARE(box.grab().toImage(), plain.stock.grab().toImage());
}

void TextBoxDrawingTest::aLetterTheFontLacksStillComesFromAFallback()
{
    const std::optional<QString> family = familyWithoutArmenian();
    if (!family)
        QSKIP("no font here lacks Armenian letters that a fallback has");
    TextBox box(nullptr);
    box.setFont(QFont(*family));
    const auto [shown, stock] = boxBesideStock(box, plainText(kLongText) + armenianText(3));
    QCOMPARE(shown, stock);
}

void TextBoxDrawingTest::compositionAfterALongTextLooksAsInAPlainBox_data()
{
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("thenPreedit");
    const QString japanese = kJapanese.toString();
    QTest::newRow("composing") << japanese << QString() << japanese;
    QTest::newRow("part committed, the rest composing")
        << japanese << japanese.left(2) << japanese.right(1);
    QTest::newRow("all committed") << japanese << japanese << QString();
    QTest::newRow("cancelled") << japanese << QString() << QString();
}

// A Japanese input method composes after 2,400 Latin units, which the box's own font has; what it
// composes only a fallback font has.
void TextBoxDrawingTest::compositionAfterALongTextLooksAsInAPlainBox()
{
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, thenPreedit);
    TextBox box(nullptr);
    QVERIFY2(onlyAFallbackHas(box.font(), kJapanese),
             "a font with Japanese letters, beside a default font without them, is installed");
    box.resize(kBoxSize);
    PlainBox plain(box);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&box), &plain.stock}) {
        edit->setText(plainText(kLatinBeforeComposing));
        compose(*edit, preedit);
    }
    QCOMPARE(box.grab().toImage(), plain.stock.grab().toImage());
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&box), &plain.stock})
        compose(*edit, thenPreedit, commit);
    QCOMPARE(box.text(), plainText(kLatinBeforeComposing) + commit);
    QCOMPARE(box.grab().toImage(), plain.stock.grab().toImage());
}

void TextBoxDrawingTest::pasteLooksAsInAPlainBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("a long text into a short one") << QStringLiteral("ok") << plainText(kLongText);
    QTest::newRow("Japanese into a long text") << plainText(kLongText) << kJapanese.toString();
    QTest::newRow("separate marks into a long text")
        << plainText(kLongText) << repeated(kSeparateMarks, 40);
    QTest::newRow("a long text into one with Japanese")
        << kJapanese.toString() << plainText(kLongText);
}

void TextBoxDrawingTest::pasteLooksAsInAPlainBox()
{
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    TextBox box(nullptr);
    box.resize(kBoxSize);
    PlainBox plain(box);
    QGuiApplication::clipboard()->setText(pasted);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&box), &plain.stock}) {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box.text(), text + pasted);
    QCOMPARE(box.grab().toImage(), plain.stock.grab().toImage());
}

QTEST_MAIN(TextBoxDrawingTest)
#include "TextBoxDrawingTest.moc"
