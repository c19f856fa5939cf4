/*
 * Checks that edits reported in 16-bit units come out as insertions and deletions of whole
 * characters. A row's edits go one by one through TextChangeTracker::told, and settled is then
 * given the final text for whatever has not been told yet. The changes are turned into lines such
 * as "insert 1 b", compared with the row's expected lines, and replayed over the old text, which
 * must give the new one. forget has to come first, as it sets the text that changes are counted
 * from.
 */
#include "platform/qt/accessibility/TextChangeTracker.h"
#include "platform/qt/accessibility/CharacterOffsets.h"

#include <QTest>

#include <vector>

using glimmox::qt::CharacterOffsets;
using glimmox::qt::TextChangeTracker;

namespace {

// One edit as the toolkit tells of it, in 16-bit units of the text as it stands.
struct ToolkitEdit {
    // Counted in the text left by the edits before it; some rows put it outside the text on
    // purpose.
    int unit = 0;
    QString removed;
    QString inserted;
};

const QString kEmoji = QString::fromUtf16(u"\U0001F600");
const QString kThumb = QString::fromUtf16(u"\U0001F44D\U0001F3FD");
// Two characters in four units: the thumb's pair, then the skin tone's pair.
const QString kHigh = QString::fromUtf16(u"\xD83D");
const QString kLow = QString::fromUtf16(u"\xDE00");

// A text as the bus counts it: a pair is one character, any other unit one of its own.
QStringList characters(const QString& text)
{
    const CharacterOffsets offsets(text);
    QStringList all;
    for (int character = 0; character < offsets.count(); ++character) {
        const int start = offsets.toUnits(character);
        // Asking for the character after the last must give the text's length. For "a", an emoji
        // and "b" the starts are 0, 1 and 3, and the end is 4.
        all << text.mid(start, offsets.toUnits(character + 1) - start);
    }
    return all;
}

// What a screen reader does with the changes: replays them over its copy of the text.
QStringList replayed(const QString& before, const QStringList& told)
{
    QStringList text = characters(before);
    for (const QString& change : told) {
        const QStringList parts = change.split(u' ');
        const qsizetype place = parts.at(1).toInt();
        // Takes all from the third field on, so a piece that itself holds spaces stays whole.
        const QString piece = change.section(u' ', 2);
        if (parts.at(0) == u"insert") {
            const QStringList added = characters(piece);
            for (qsizetype i = 0; i < added.size(); ++i)
                text.insert(place + i, added.at(i));
        } else {
            const qsizetype length = characters(piece).size();
            // Returning the complaint as the only element makes the caller's comparison fail and
            // show it.
            if (place < 0 || place + length > text.size() ||
                text.mid(place, length).join(QString()) != piece)
                return {QStringLiteral("a deletion of what is not there: ") + change};
            text.remove(place, length);
        }
    }
    // Halves that end up side by side stay two elements here. Had the tracker told only "delete 1
    // x" for a joined pair, this list would differ from characters(after).
    return text;
}

// The text goes in last, so a percent sign in it is not taken for a placeholder.
QStringList asWords(const std::vector<TextChangeTracker::Change>& changes)
{
    QStringList words;
    for (const TextChangeTracker::Change& change : changes)
        words << QStringLiteral("%1 %2 %3")
                     .arg(change.inserted ? u"insert" : u"delete")
                     .arg(change.place)
                     .arg(change.text);
    return words;
}

} // namespace

// Lets a test column hold the edits in a QVariant; the macro must stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<ToolkitEdit>)

// Each row: the text the bus has heard, the edits the toolkit tells of (none for an undo or a
// redo), the box's text once they are done, and what the bus is told.
class TextChangeTrackerTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs a case with its rows by the _data suffix, so the two names must change
    // together.
    void toldInWholeCharacters_data();
    void toldInWholeCharacters();
    void editsTheTextDoesNotHold_data();
    void editsTheTextDoesNotHold();
    void forgottenTextIsNotTold();

  private:
    static void addColumns();
    static QStringList run(const QString& before, const std::vector<ToolkitEdit>& edits,
                           const QString& after);
};

// Rows must stream their values in this order, and QFETCH finds them by these names.
void TextChangeTrackerTest::addColumns()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<std::vector<ToolkitEdit>>("edits");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("told");
}

// Joins what told and settled return, so a row fixes the order of the changes but not which of the
// two calls gave them.
QStringList TextChangeTrackerTest::run(const QString& before, const std::vector<ToolkitEdit>& edits,
                                       const QString& after)
{
    TextChangeTracker tracker;
    tracker.forget(before);
    QStringList told;
    for (const ToolkitEdit& edit : edits)
        told << asWords(tracker.told(edit.unit, edit.removed, edit.inserted));
    told << asWords(tracker.settled(after));
    return told;
}

void TextChangeTrackerTest::toldInWholeCharacters_data()
{
    addColumns();
    const QString a = QStringLiteral("a");
    QTest::newRow("typed letter") << a << std::vector<ToolkitEdit>{{1, {}, "b"}} << "ab"
                                  << QStringList{"insert 1 b"};
    // Unit 2 is character 1, since the first emoji takes two units.
    QTest::newRow("typed emoji after an emoji")
        << kEmoji << std::vector<ToolkitEdit>{{2, {}, kEmoji}} << kEmoji + kEmoji
        << QStringList{"insert 1 " + kEmoji};
    // The low half goes from unit 2, then the high half from unit 1; the bus hears one deletion,
    // at character 1.
    QTest::newRow("backspace over an emoji, half by half")
        << "a" + kEmoji + "b" << std::vector<ToolkitEdit>{{2, kLow, {}}, {1, kHigh, {}}} << "ab"
        << QStringList{"delete 1 " + kEmoji};
    // Deleting forwards takes both halves from unit 1, as the low one moves up when the high one
    // goes.
    QTest::newRow("delete over an emoji, half by half")
        << "a" + kEmoji + "b" << std::vector<ToolkitEdit>{{1, kHigh, {}}, {1, kLow, {}}} << "ab"
        << QStringList{"delete 1 " + kEmoji};
    QTest::newRow("backspace over the second of two emoji")
        << kEmoji + kEmoji << std::vector<ToolkitEdit>{{3, kLow, {}}, {2, kHigh, {}}} << kEmoji
        << QStringList{"delete 1 " + kEmoji};
    // After the first edit a lone low half stands before a whole pair; that passing state must not
    // be told.
    QTest::newRow("delete over the first of two emoji")
        << kEmoji + kEmoji << std::vector<ToolkitEdit>{{0, kHigh, {}}, {0, kLow, {}}} << kEmoji
        << QStringList{"delete 0 " + kEmoji};
    // All four units make one deletion, though the text is whole again after the second.
    QTest::newRow("delete over a thumb with its skin tone, unit by unit")
        << "x" + kThumb
        << std::vector<ToolkitEdit>{{1, kThumb.mid(0, 1), {}},
                                    {1, kThumb.mid(1, 1), {}},
                                    {1, kThumb.mid(2, 1), {}},
                                    {1, kThumb.mid(3, 1), {}}}
        << "x" << QStringList{"delete 1 " + kThumb};
    // Unlike the thumb, the letter and the mark are single units and so characters of their own,
    // told one by one.
    QTest::newRow("delete over a combining mark, letter then mark")
        << QString::fromUtf16(u"e\u0301x")
        << std::vector<ToolkitEdit>{{0, "e", {}}, {0, QString::fromUtf16(u"\u0301"), {}}} << "x"
        << QStringList{"delete 0 e", QString::fromUtf16(u"delete 0 \u0301")};
    // The typed x breaks the pair, so one character becomes three and the old one has to be taken
    // back first.
    QTest::newRow("typing between the halves of a pair")
        << kEmoji << std::vector<ToolkitEdit>{{1, {}, "x"}} << kHigh + "x" + kLow
        << QStringList{"delete 0 " + kEmoji, "insert 0 " + kHigh + "x" + kLow};
    QTest::newRow("removal that joins two halves")
        << kHigh + "x" + kLow << std::vector<ToolkitEdit>{{1, "x", {}}} << kEmoji
        << QStringList{"delete 0 " + kHigh + "x" + kLow, "insert 0 " + kEmoji};
    // A replacement is told as a deletion and then an insertion at the same place, without sparing
    // the b that both texts share.
    QTest::newRow("whole text set")
        << QStringLiteral("abc") << std::vector<ToolkitEdit>{{0, "abc", "cba"}} << "cba"
        << QStringList{"delete 0 abc", "insert 0 cba"};
    QTest::newRow("undo of typing") << QStringLiteral("Hello") << std::vector<ToolkitEdit>{}
                                    << QString() << QStringList{"delete 0 Hello"};
    QTest::newRow("undo of an emoji's deletion")
        << QStringLiteral("ab") << std::vector<ToolkitEdit>{} << "a" + kEmoji + "b"
        << QStringList{"insert 1 " + kEmoji};
    // With no edits to go by, the change is what lies between the common start "H" and the common
    // end "lo".
    QTest::newRow("undo of a deletion in the middle")
        << QStringLiteral("Hlo") << std::vector<ToolkitEdit>{} << "Hello"
        << QStringList{"insert 1 el"};
    // Both emoji begin with the same high half, so a comparison by units alone would tell only of
    // the low halves.
    QTest::newRow("redo that changes one emoji into another")
        << "a" + kEmoji << std::vector<ToolkitEdit>{} << "a" + kThumb.left(2)
        << QStringList{"delete 1 " + kEmoji, "insert 1 " + kThumb.left(2)};
    QTest::newRow("nothing changed") << a << std::vector<ToolkitEdit>{} << a << QStringList{};
}

void TextChangeTrackerTest::toldInWholeCharacters()
{
    QFETCH(QString, before);
    QFETCH(std::vector<ToolkitEdit>, edits);
    QFETCH(QString, after);
    QFETCH(QStringList, told);
    const QStringList heard = run(before, edits, after);
    QCOMPARE(heard, told);
    // Checks the row as well: expected lines that do not lead from `before` to `after` fail here.
    QCOMPARE(replayed(before, heard), characters(after));
}

// Edits that do not fit the text the bus has heard (a box met in the middle of an edit): what is
// told still replays to the box's text.
void TextChangeTrackerTest::editsTheTextDoesNotHold_data()
{
    addColumns();
    QTest::newRow("a place past the end")
        << QStringLiteral("ab") << std::vector<ToolkitEdit>{{5, {}, "c"}} << "abc"
        << QStringList{"insert 2 c"};
    QTest::newRow("a place before the start")
        << QStringLiteral("ab") << std::vector<ToolkitEdit>{{-1, "a", {}}} << "b"
        << QStringList{"delete 0 a"};
    // The deletion must name the "a" that is really there, not the "x" that was reported.
    QTest::newRow("removed text that is not there")
        << QStringLiteral("ab") << std::vector<ToolkitEdit>{{0, "x", {}}} << "b"
        << QStringList{"delete 0 a"};
    QTest::newRow("a removal longer than the text")
        << QStringLiteral("ab") << std::vector<ToolkitEdit>{{1, "bcd", {}}} << "a"
        << QStringList{"delete 1 b"};
}

void TextChangeTrackerTest::editsTheTextDoesNotHold()
{
    // QFETCH reads the row of the running case, so the same body serves this case's own table.
    toldInWholeCharacters();
}

void TextChangeTrackerTest::forgottenTextIsNotTold()
{
    TextChangeTracker tracker;
    tracker.forget(QStringLiteral("abc"));
    QVERIFY(tracker.settled(QStringLiteral("abc")).empty());
    // The deletion is counted from "abc", so the earlier call that told nothing kept that text.
    QCOMPARE(asWords(tracker.settled(QStringLiteral("ab"))), QStringList{"delete 2 c"});
}

// The cases handle only strings, so no application object is needed.
QTEST_APPLESS_MAIN(TextChangeTrackerTest)
#include "TextChangeTrackerTest.moc"
