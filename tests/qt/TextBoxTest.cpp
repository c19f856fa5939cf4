#include "platform/qt/TextBox.h"
#include "app/MainWinDefinition.h"
#include "mirror/ReverseText.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtForm.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

using namespace glimmox;
using glimmox::qt::QtForm;
using glimmox::qt::TextBox;

namespace {

// Past this many units a plain text is laid out unshaped; the box's own threshold is lower.
constexpr int kLongText = 2000;
constexpr int kPasteLength = 1000000;

QString plainText(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("Wax Tone, AV: ");
    text.truncate(length);
    return text;
}

QString arabicText(int length)
{
    return QString(length, QChar(0x0645)); // meem, which joins its neighbours
}

QString reversed(const QString& text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.cbegin(), text.cend(), result.begin());
    return result;
}

QString armenianText(int length)
{
    return QString(length, QChar(0x0561)); // ayb
}

constexpr QSize kBoxSize(201, 21);

// What the box shows, beside what a stock line edit shows with the same text in the same font,
// fallback fonts allowed.
std::pair<QImage, QImage> boxBesideStock(TextBox& box, const QString& text)
{
    box.resize(kBoxSize);
    box.setText(text);
    QLineEdit stock;
    stock.resize(kBoxSize);
    stock.setMaxLength(box.maxLength());
    QFont font = box.font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::NoFontMerging));
    stock.setFont(font);
    stock.setText(text);
    return {box.grab().toImage(), stock.grab().toImage()};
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

TextBox* textBox(const QtForm& form, Name name)
{
    return static_cast<TextBox*>(form.control(name));
}

} // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void ordinaryTextKeepsTheDefaultFont();
    void longPlainTextSkipsShaping();
    void longTextInAScriptThatNeedsShapingKeepsIt();
    void longPlainTextSkipsTheFallbackFontsAndLooksTheSame();
    void aLetterTheFontLacksStillComesFromAFallback();
    void shorteningTheTextShapesItAgain();
    void typingAcrossTheThresholdKeepsEveryCharacter();
    void keyboardPasteOfALongTextArrivesWholeAndUnshaped();
    void shortPasteLeavesTheTextShaped();
    void pasteOfNothingLeavesTheBoxAsItWas();
    void readOnlyBoxTakesNoPaste();
    void aMillionUnitPasteStaysWholeAndDeletingBackMirrorsAgain();
};

void TextBoxTest::ordinaryTextKeepsTheDefaultFont()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("Hello, World"));
    QVERIFY(!box.shapingSkipped());
    QCOMPARE(box.font(), QApplication::font());
    QVERIFY(!box.testAttribute(Qt::WA_SetFont));
}

void TextBoxTest::longPlainTextSkipsShaping()
{
    TextBox box(nullptr);
    box.setText(plainText(kLongText));
    QVERIFY(box.shapingSkipped());
    QCOMPARE(box.text(), plainText(kLongText));
    // Only the style strategy differs: the family and size stay the default.
    QCOMPARE(QFontInfo(box.font()).family(), QFontInfo(QApplication::font()).family());
    QCOMPARE(box.font().pointSizeF(), QApplication::font().pointSizeF());
}

void TextBoxTest::longTextInAScriptThatNeedsShapingKeepsIt()
{
    TextBox box(nullptr);
    box.setText(arabicText(kLongText));
    QVERIFY(!box.shapingSkipped());
    box.setText(plainText(kLongText) + arabicText(1));
    QVERIFY(!box.shapingSkipped());
}

void TextBoxTest::longPlainTextSkipsTheFallbackFontsAndLooksTheSame()
{
    TextBox box(nullptr);
    const auto [shown, stock] = boxBesideStock(box, plainText(kLongText));
    QVERIFY(box.fallbacksSkipped());
    QCOMPARE(shown, stock);
    box.setText(plainText(kLongText).left(10));
    QVERIFY(!box.fallbacksSkipped());
}

void TextBoxTest::aLetterTheFontLacksStillComesFromAFallback()
{
    const std::optional<QString> family = familyWithoutArmenian();
    if (!family)
        QSKIP("no font here lacks Armenian letters that a fallback has");
    TextBox box(nullptr);
    box.setFont(QFont(*family));
    const auto [shown, stock] = boxBesideStock(box, plainText(kLongText) + armenianText(3));
    QCOMPARE(shown, stock);
    QVERIFY(box.shapingSkipped());
    QVERIFY(!box.fallbacksSkipped());
}

void TextBoxTest::shorteningTheTextShapesItAgain()
{
    TextBox box(nullptr);
    box.setText(plainText(kLongText));
    box.setSelection(0, kLongText - 3);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), plainText(kLongText).right(3));
    QVERIFY(!box.shapingSkipped());
}

void TextBoxTest::typingAcrossTheThresholdKeepsEveryCharacter()
{
    TextBox box(nullptr);
    QString typed;
    for (int length = 0; !box.shapingSkipped(); ++length) {
        QVERIFY2(length < kLongText, "a long plain text is laid out unshaped");
        QTest::keyClick(&box, Qt::Key_X);
        typed += QLatin1Char('x');
    }
    QCOMPARE(box.text(), typed);
    QCOMPARE(box.cursorPosition(), typed.size());
    QTest::keyClick(&box, Qt::Key_Backspace);
    QVERIFY(!box.shapingSkipped());
    QCOMPARE(box.text(), typed.chopped(1));
}

void TextBoxTest::keyboardPasteOfALongTextArrivesWholeAndUnshaped()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    box.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(plainText(kLongText));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("a") + plainText(kLongText) + QStringLiteral("b"));
    QCOMPARE(box.cursorPosition(), 1 + kLongText);
    QVERIFY(box.shapingSkipped());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QVERIFY(!box.shapingSkipped());
}

void TextBoxTest::shortPasteLeavesTheTextShaped()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("abcd"));
    QVERIFY(!box.shapingSkipped());
}

void TextBoxTest::pasteOfNothingLeavesTheBoxAsItWas()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QVERIFY(!box.shapingSkipped());
}

void TextBoxTest::readOnlyBoxTakesNoPaste()
{
    TextBox box(nullptr);
    box.setReadOnly(true);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(plainText(kLongText));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QVERIFY(!box.shapingSkipped());
}

void TextBoxTest::aMillionUnitPasteStaysWholeAndDeletingBackMirrorsAgain()
{
    QtForm form(MainWinDefinition());
    form.raise(Name::MainWin, Event::Load);
    TextBox* input = textBox(form, Name::InputBox);
    TextBox* output = textBox(form, Name::OutputBox);
    QTest::keyClicks(input, QStringLiteral("ok"));

    const QString pasted = plainText(kPasteLength);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input->text().size(), 2 + kPasteLength);
    QVERIFY(input->text() == QStringLiteral("ok") + pasted);
    QCOMPARE(output->text(), QStringLiteral("ko"));
    QVERIFY(form.window()->noticeShown());
    QVERIFY(input->shapingSkipped());

    // The window still answers: a keystroke lands, and cutting back under the limit mirrors.
    QTest::keyClick(input, Qt::Key_X);
    QCOMPARE(input->text().size(), 3 + kPasteLength);
    const int keep = static_cast<int>(kMaxMirrorLength);
    input->setSelection(keep, input->text().size() - keep);
    QTest::keyClick(input, Qt::Key_Backspace);
    QCOMPARE(input->text().size(), keep);
    QVERIFY(output->text() == reversed(input->text()));
    QVERIFY(!form.window()->noticeShown());
}

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
