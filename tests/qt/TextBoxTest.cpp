#include "platform/qt/TextBox.h"
#include "app/MainWinDefinition.h"
#include "mirror/ReverseText.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtForm.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QTest>

#include <algorithm>

using namespace glimmox;
using glimmox::qt::QtForm;
using glimmox::qt::TextBox;

namespace {

// Past this many units a plain text is laid out without fallbacks; the box's own threshold is
// lower.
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

TextBox* textBox(const QtForm& form, Name name)
{
    return static_cast<TextBox*>(form.control(name));
}

} // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void ordinaryTextKeepsTheDefaultFont();
    void longPlainTextKeepsItsShapingAndSkipsOnlyTheFallbacks();
    void longTextOutsideTheGlyphTableKeepsTheFallbacks();
    void shorteningTheTextBringsTheFallbacksBack();
    void typingAcrossTheThresholdKeepsEveryCharacter();
    void keyboardPasteOfALongTextArrivesWhole();
    void shortPasteLeavesTheDefaultFont();
    void pasteOfNothingLeavesTheBoxAsItWas();
    void readOnlyBoxTakesNoPaste();
    void aMillionUnitPasteStaysWholeAndDeletingBackMirrorsAgain();
};

void TextBoxTest::ordinaryTextKeepsTheDefaultFont()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("Hello, World"));
    QVERIFY(!box.fallbacksSkipped());
    QCOMPARE(box.font(), QApplication::font());
    QVERIFY(!box.testAttribute(Qt::WA_SetFont));
}

void TextBoxTest::longPlainTextKeepsItsShapingAndSkipsOnlyTheFallbacks()
{
    TextBox box(nullptr);
    box.setText(plainText(kLongText));
    QVERIFY(box.fallbacksSkipped());
    QVERIFY(!(box.font().styleStrategy() & QFont::PreferNoShaping));
    QCOMPARE(box.text(), plainText(kLongText));
    // Only the style strategy differs: the family and size stay the default.
    QCOMPARE(QFontInfo(box.font()).family(), QFontInfo(QApplication::font()).family());
    QCOMPARE(box.font().pointSizeF(), QApplication::font().pointSizeF());
}

void TextBoxTest::longTextOutsideTheGlyphTableKeepsTheFallbacks()
{
    TextBox box(nullptr);
    box.setText(arabicText(kLongText));
    QVERIFY(!box.fallbacksSkipped());
    box.setText(plainText(kLongText) + arabicText(1));
    QVERIFY(!box.fallbacksSkipped());
}

void TextBoxTest::shorteningTheTextBringsTheFallbacksBack()
{
    TextBox box(nullptr);
    box.setText(plainText(kLongText));
    box.setSelection(0, kLongText - 3);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), plainText(kLongText).right(3));
    QVERIFY(!box.fallbacksSkipped());
}

void TextBoxTest::typingAcrossTheThresholdKeepsEveryCharacter()
{
    TextBox box(nullptr);
    QString typed;
    for (int length = 0; !box.fallbacksSkipped(); ++length) {
        QVERIFY2(length < kLongText, "a long plain text is laid out without fallbacks");
        QTest::keyClick(&box, Qt::Key_X);
        typed += QLatin1Char('x');
    }
    QCOMPARE(box.text(), typed);
    QCOMPARE(box.cursorPosition(), typed.size());
    QTest::keyClick(&box, Qt::Key_Backspace);
    QVERIFY(!box.fallbacksSkipped());
    QCOMPARE(box.text(), typed.chopped(1));
}

void TextBoxTest::keyboardPasteOfALongTextArrivesWhole()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    box.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(plainText(kLongText));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("a") + plainText(kLongText) + QStringLiteral("b"));
    QCOMPARE(box.cursorPosition(), 1 + kLongText);
    QVERIFY(box.fallbacksSkipped());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QVERIFY(!box.fallbacksSkipped());
}

void TextBoxTest::shortPasteLeavesTheDefaultFont()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("abcd"));
    QVERIFY(!box.fallbacksSkipped());
}

void TextBoxTest::pasteOfNothingLeavesTheBoxAsItWas()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QVERIFY(!box.fallbacksSkipped());
}

void TextBoxTest::readOnlyBoxTakesNoPaste()
{
    TextBox box(nullptr);
    box.setReadOnly(true);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(plainText(kLongText));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QVERIFY(!box.fallbacksSkipped());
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
    QVERIFY(input->fallbacksSkipped());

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
