/*
 * Drives a TextBox with simulated keys and clipboard pastes and checks that text arrives whole
 * whatever its length. Six cases use a bare box; the last puts two boxes in a QtForm to see when
 * the output mirrors the input and when the notice shows instead. The clipboard is shared by the
 * whole process, so a paste case fills or clears it before pressing Ctrl+V.
 */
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

constexpr int kLongText = 2000;
constexpr int kPasteLength = 1000000;

// Repeats a 14-character phrase until it is long enough, then cuts the overshoot: for 2000, 143
// repeats give 2002 characters and two are dropped.
QString plainText(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("Wax Tone, AV: ");
    text.truncate(length);
    return text;
}

// Reverses 16-bit units, so it would swap the halves of a surrogate pair; plainText yields ASCII,
// where units and characters agree.
QString reversed(const QString& text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.cbegin(), text.cend(), result.begin());
    return result;
}

// The cast is unchecked: `name` must be that of a text box.
TextBox* textBox(const QtForm& form, Name name)
{
    return static_cast<TextBox*>(form.control(name));
}

} // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void ordinaryAndLongTextKeepTheDefaultFont();
    void typingALongTextKeepsEveryCharacter();
    void keyboardPasteOfALongTextArrivesWhole();
    void shortPasteArrivesWhole();
    void pasteOfNothingLeavesTheBoxAsItWas();
    void readOnlyBoxTakesNoPaste();
    void aMillionUnitPasteStaysWholeAndDeletingBackMirrorsAgain();
};

void TextBoxTest::ordinaryAndLongTextKeepTheDefaultFont()
{
    TextBox box(nullptr);
    for (const QString& text : {QStringLiteral("Hello, World"), plainText(kLongText)}) {
        box.setText(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.font(), QApplication::font());
        // A font set on the box itself could equal the default, so the attribute is checked as
        // well.
        QVERIFY(!box.testAttribute(Qt::WA_SetFont));
    }
}

void TextBoxTest::typingALongTextKeepsEveryCharacter()
{
    TextBox box(nullptr);
    QString typed;
    for (int length = 0; length < 600; ++length) {
        QTest::keyClick(&box, Qt::Key_X);
        typed += QLatin1Char('x');
    }
    QCOMPARE(box.text(), typed);
    QCOMPARE(box.cursorPosition(), typed.size());
    QTest::keyClick(&box, Qt::Key_Backspace);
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
    // The caret ends behind the pasted text and before the b, at 2001 of 2002 units.
    QCOMPARE(box.cursorPosition(), 1 + kLongText);
    // One undo must take back the whole paste, not a piece of it.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
}

void TextBoxTest::shortPasteArrivesWhole()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("abcd"));
}

void TextBoxTest::pasteOfNothingLeavesTheBoxAsItWas()
{
    TextBox box(nullptr);
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
}

void TextBoxTest::readOnlyBoxTakesNoPaste()
{
    TextBox box(nullptr);
    box.setReadOnly(true);
    // Read-only bars the user's edits, not setText.
    box.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(plainText(kLongText));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ab"));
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
    // On failure QVERIFY reports just the expression, where QCOMPARE would format both
    // million-unit strings.
    QVERIFY(input->text() == QStringLiteral("ok") + pasted);
    // Past the limit the output keeps the mirror of what was typed before the paste.
    QCOMPARE(output->text(), QStringLiteral("ko"));
    QVERIFY(form.window()->noticeShown());

    // The window still answers: a keystroke lands, and cutting back under the limit mirrors.
    QTest::keyClick(input, Qt::Key_X);
    QCOMPARE(input->text().size(), 3 + kPasteLength);
    const int keep = static_cast<int>(kMaxMirrorLength);
    // Selects from the limit to the end, so one Backspace leaves exactly kMaxMirrorLength units, a
    // length that must still be mirrored.
    input->setSelection(keep, input->text().size() - keep);
    QTest::keyClick(input, Qt::Key_Backspace);
    QCOMPARE(input->text().size(), keep);
    QVERIFY(output->text() == reversed(input->text()));
    QVERIFY(!form.window()->noticeShown());
}

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
