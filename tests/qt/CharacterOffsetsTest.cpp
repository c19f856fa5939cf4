/*
 * Checks the conversion between places counted in characters, as accessibility clients count them,
 * and places in QString's 16-bit units. A proper surrogate pair is one character of two units,
 * while a lone or misplaced half counts as a character of its own. The table is run in both
 * directions, and a separate test covers places outside the text.
 */
#include "platform/qt/accessibility/CharacterOffsets.h"

#include <QTest>

#include <vector>

using glimmox::qt::CharacterOffsets;

// QFETCH and addColumn carry values through QVariant, which has to know the vector type.
Q_DECLARE_METATYPE(std::vector<int>)

// Places in characters and in 16-bit units, both ways: each row gives a text and, for each place
// in characters from 0 to the end, the unit where it stands.
class CharacterOffsetsTest : public QObject {
    Q_OBJECT

  private slots:
    void placesInCharactersAndUnits_data();
    void placesInCharactersAndUnits();
    void placesOutsideTheText();
};

void CharacterOffsetsTest::placesInCharactersAndUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("units");
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    QTest::newRow("empty") << QString() << std::vector<int>{0};
    QTest::newRow("one letter") << QStringLiteral("a") << std::vector<int>{0, 1};
    QTest::newRow("surrogate pair") << emoji << std::vector<int>{0, 2};
    QTest::newRow("pair between letters")
        << QStringLiteral("a") + emoji + QStringLiteral("b") << std::vector<int>{0, 1, 3, 4};
    // A low half ahead of a high half forms no pair. Reversing a text by units leaves such halves
    // behind.
    QTest::newRow("swapped halves count one each")
        << QString::fromUtf16(u"\xDE00\xD83D") << std::vector<int>{0, 1, 2};
    QTest::newRow("lone high half at the end")
        << QString::fromUtf16(u"a\xD83D") << std::vector<int>{0, 1, 2};
    // The literal is split because the b would otherwise be read as one more hex digit of the
    // escape.
    QTest::newRow("lone high half before a letter") << QString::fromUtf16(u"\xD83D"
                                                                          u"b")
                                                    << std::vector<int>{0, 1, 2};
    QTest::newRow("lone low half first") << QString::fromUtf16(u"\xDE00"
                                                               u"b")
                                         << std::vector<int>{0, 1, 2};
    QTest::newRow("combining mark is a character")
        << QString::fromUtf16(u"e\u0301") << std::vector<int>{0, 1, 2};
    QTest::newRow("two pairs") << emoji + emoji << std::vector<int>{0, 2, 4};
}

void CharacterOffsetsTest::placesInCharactersAndUnits()
{
    QFETCH(QString, text);
    QFETCH(std::vector<int>, units);
    const CharacterOffsets offsets(text);
    // The end of the text is a place too, so there is one entry more than there are characters: 0,
    // 1, 3, 4 stands for three.
    QCOMPARE(offsets.count(), static_cast<int>(units.size()) - 1);
    for (int character = 0; character < static_cast<int>(units.size()); ++character) {
        QVERIFY(offsets.holds(character));
        QCOMPARE(offsets.toUnits(character), units[character]);
        QCOMPARE(offsets.toCharacters(units[character]), character);
    }
}

void CharacterOffsetsTest::placesOutsideTheText()
{
    // Three units but two characters, so places 0 to 2 are held and 3 is outside, though it is a
    // good place in units.
    const CharacterOffsets offsets(QString::fromUtf16(u"a\U0001F600"));
    for (int outside : {-3, -1, 3, 100})
        QVERIFY2(!offsets.holds(outside), QByteArray::number(outside));
    QCOMPARE(offsets.toCharacters(-1), -1);
    // A unit past the end gives the last place, while a negative one, above, stays -1.
    QCOMPARE(offsets.toCharacters(7), 2);
}

QTEST_APPLESS_MAIN(CharacterOffsetsTest)
#include "CharacterOffsetsTest.moc"
