/*
 * Checks how a text is cut into characters, words, sentences and lines around a place. A table
 * fixes chosen cases, and a second test walks through every place of one mixed text to see that
 * neighbouring pieces meet. Ranges include their start and exclude their end, and places run from
 * 0 up to and including the length, so the place after the last unit is a valid one to ask about.
 */
#include "platform/qt/accessibility/TextBoundaries.h"

#include <QTest>

using glimmox::qt::TextBoundaries;
using Range = TextBoundaries::Range;

// Qt Test keeps the values of a row by their meta types, so both types have to be declared before
// they can be columns.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(Range)

// The pieces of a text at, before and after a place, in 16-bit units: each row names a text, a
// kind of boundary and a place, and the three pieces expected there.
class TextBoundariesTest : public QObject {
    Q_OBJECT

  private slots:
    void piecesAroundAPlace_data();
    void piecesAroundAPlace();
    void everyPlaceLiesInTheNextPieces();
};

namespace {

// A default Range stands for "no piece there".
constexpr Range kNone{};

} // namespace

void TextBoundariesTest::piecesAroundAPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<int>("unit");
    QTest::addColumn<Range>("before");
    QTest::addColumn<Range>("at");
    QTest::addColumn<Range>("after");
    const QString hello = QStringLiteral("Hello");
    const QString two = QStringLiteral("Hi there ");
    QTest::newRow("word at the end of a text ending in a letter")
        << hello << QAccessible::WordBoundary << 5 << kNone << Range{0, 5} << kNone;
    QTest::newRow("sentence at the end")
        << hello << QAccessible::SentenceBoundary << 5 << kNone << Range{0, 5} << kNone;
    // Place 5 is past the last letter, so there is no character at it and the one before is 4 to
    // 5. A word or sentence, as in the rows above, still counts as the piece at its own end.
    QTest::newRow("character at the end")
        << hello << QAccessible::CharBoundary << 5 << Range{4, 5} << kNone << kNone;
    QTest::newRow("empty text") << QString() << QAccessible::WordBoundary << 0 << kNone << kNone
                                << kNone;
    QTest::newRow("empty text, character")
        << QString() << QAccessible::CharBoundary << 0 << kNone << kNone << kNone;
    QTest::newRow("word keeps its trailing space")
        << two << QAccessible::WordBoundary << 1 << kNone << Range{0, 3} << Range{3, 9};
    QTest::newRow("word at the end after a trailing space")
        << two << QAccessible::WordBoundary << 9 << Range{0, 3} << Range{3, 9} << kNone;
    QTest::newRow("leading spaces are a piece of their own")
        << QStringLiteral("  hi") << QAccessible::WordBoundary << 0 << kNone << Range{0, 2}
        << Range{2, 4};
    QTest::newRow("sentences") << QStringLiteral("Hi. Bye.") << QAccessible::SentenceBoundary << 5
                               << Range{0, 4} << Range{4, 8} << kNone;
    // The emoji takes two units, so it spans 1 to 3 and the b after it starts at 3.
    QTest::newRow("surrogate pair is one character")
        << QString::fromUtf16(u"a\U0001F600b") << QAccessible::CharBoundary << 1 << Range{0, 1}
        << Range{1, 3} << Range{3, 4};
    QTest::newRow("letter with its mark")
        << QString::fromUtf16(u"e\u0301x") << QAccessible::CharBoundary << 1 << kNone << Range{0, 2}
        << Range{2, 3};
    // Places follow the stored order, not the drawn one: four letters and their space make 0 to 5,
    // the second word 5 to 9.
    QTest::newRow("right to left words")
        << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD")
        << QAccessible::WordBoundary << 9 << Range{0, 5} << Range{5, 9} << kNone;
    QTest::newRow("the line is the whole text")
        << two << QAccessible::LineBoundary << 4 << kNone << Range{0, 9} << kNone;
}

void TextBoundariesTest::piecesAroundAPlace()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(int, unit);
    const TextBoundaries boundaries(text, type);
    // QTEST fetches the expected value by column name, so each name must match one given to
    // addColumn.
    QTEST(boundaries.before(unit), "before");
    QTEST(boundaries.at(unit), "at");
    QTEST(boundaries.after(unit), "after");
}

// Pieces follow one another without gap or overlap, and the piece at a place holds it.
void TextBoundariesTest::everyPlaceLiesInTheNextPieces()
{
    const QString text = QString::fromUtf16(u"Ça va? Oui. \U0001F600 e\u0301 \u05E9\u05DC ");
    for (auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                      QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        const TextBoundaries boundaries(text, type);
        // The end of the text is included, as it is a place where the caret can stand.
        for (int unit = 0; unit <= text.size(); ++unit) {
            const Range at = boundaries.at(unit);
            const Range before = boundaries.before(unit);
            const Range after = boundaries.after(unit);
            const QByteArray where = QByteArray::number(type) + " at " + QByteArray::number(unit);
            // The end is allowed too, because the last word is still the piece at the end of the
            // text.
            if (at != kNone)
                QVERIFY2(at.start <= unit && unit <= at.end && at.start < at.end, where);
            // Either piece can be missing, as at the end of a text cut into characters, so they
            // are compared just where both exist.
            if (before != kNone && at != kNone)
                QVERIFY2(before.end == at.start, where);
            if (after != kNone && at != kNone)
                QVERIFY2(after.start == at.end, where);
        }
    }
}

// Needs no application object, since the test works on strings alone and opens no window.
QTEST_APPLESS_MAIN(TextBoundariesTest)
#include "TextBoundariesTest.moc"
