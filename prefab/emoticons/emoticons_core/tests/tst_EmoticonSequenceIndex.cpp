/*
 * Checks the prefix tree that finds emoticons at positions of a text, first with single lookups,
 * then with whole walks. The walk() helper steps through a text the way a caller would, and
 * longText() supplies a large input together with the number of hits it must give. Most tests use
 * the shared index of the built-in emoticons; insertion and the empty case use small indexes of
 * their own. Positions and lengths count UTF-16 units, so a character above the basic plane counts
 * as two.
 */
#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_core/EmoticonSequenceIndex.h"

#include "emoticons/EmoticonTestData.h"
#include "OcTest.h"
#include <QTest>

using emoticon_test_data::characters;

class TestEmoticonSequenceIndex : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void walksMixedTexts_data();
    void walksMixedTexts();
    void walksALongTextInOnePass();
    void insertion();
    void emptyIndexFindsNothing();
    void benchmarkWalkLongText();

private:
    // These helpers are private but not slots, so Qt Test does not run them as tests.
    static QString longText(int* pEmoticonCount);
    static QStringList walk(const EmoticonSequenceIndex& index, const QString& text);
};

// The walk of the document substitution: the emoticons found in one pass,
// as "position:id" entries.
QStringList TestEmoticonSequenceIndex::walk(const EmoticonSequenceIndex& index, const QString& text)
{
    QStringList found;
    // The loop header does not advance; the body does, by one unit after a miss and by the match
    // length after a hit. A hit therefore needs a length above 0, or the walk would never end.
    for (int i = 0; i < text.size();) {
        const EmoticonMatch match = index.find(text, i);
        if (!match.emoticon) {
            ++i;
            continue;
        }
        found.append(QStringLiteral("%1:%2").arg(i).arg(match.emoticon->id()));
        i += match.length;
    }
    return found;
}

void TestEmoticonSequenceIndex::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("length");
    // The text has four units: "a" at 0, the surrogate pair at 1 and 2, and "b" at 3. The rows
    // below try each position and also 4, the text's length, which is allowed and finds nothing.
    const QString aGrinB = characters(U"a\U0001F600b");
    QTest::newRow("surrogate pair") << aGrinB << 1 << "grinning-face" << 2;
    QTest::newRow("letter before") << aGrinB << 0 << "" << 0;
    QTest::newRow("letter after") << aGrinB << 3 << "" << 0;
    QTest::newRow("low surrogate") << aGrinB << 2 << "" << 0;
    QTest::newRow("position at the end") << aGrinB << 4 << "" << 0;
    QTest::newRow("empty text") << QString() << 0 << "" << 0;
    // The high surrogate begins many entries, but the text ends before any of them is complete, so
    // the result must be empty with length 0.
    QTest::newRow("lone high surrogate at the end") << characters(U"ab") + QChar(0xD83D) << 2 << "" << 0;
    QTest::newRow("basic plane character") << characters(U"\u2600") << 0 << "sun" << 1;
    // Both rows of this character are inserted in table order and the later one replaces the
    // earlier. emoticonByCodePoints() gives "direct-hit" instead.
    QTest::newRow("shared character: the later row") << characters(U"\U0001F3AF") << 0 << "bullseye" << 2;
}

void TestEmoticonSequenceIndex::find()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, id);
    QFETCH(int, length);
    const EmoticonMatch match = EmoticonSequenceIndex::instance().find(text, position);
    QCOMPARE(match.emoticon ? match.emoticon->id() : QString(), id);
    QCOMPARE(match.length, length);
}

void TestEmoticonSequenceIndex::walksMixedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    // The index holds characters only, so a text code such as ":-)" is not found.
    QTest::newRow("plain text") << QStringLiteral("no emoticons :-) here") << QStringList();
    QTest::newRow("adjacent emoticons") << characters(U"\U0001F600\U0001F600\u2600")
                                        << QStringList({"0:grinning-face", "2:grinning-face", "4:sun"});
    // Regional indicator pairs are no table entries.
    QTest::newRow("flags") << characters(U"go \U0001F1E9\U0001F1EA \U0001F1FA\U0001F1F8!") << QStringList();
    // The two flag characters take four units and are passed over one unit at a time, which puts
    // the hit at 4.
    QTest::newRow("flag beside an emoticon")
        << characters(U"\U0001F1EB\U0001F1F7\U0001F600") << QStringList({"4:grinning-face"});
    // A skin-tone modifier is no entry of its own: the base is found, the
    // modifier stays.
    QTest::newRow("skin tones") << characters(U"ok \U0001F44D\U0001F3FD \U0001F44B\U0001F3FF")
                                << QStringList({"3:thumbs-up", "8:wave-hand"});
    // The selector at 1 is a miss of its own and "x" stands at 2, so the heart is found at 3.
    QTest::newRow("variation selector after a basic plane character")
        << characters(U"\u263A\uFE0Fx\u2764\uFE0F") << QStringList({"0:smiling-face", "3:red-heart"});
    // The sequence is not treated as one picture: heart at 0, selector at 1 and joiner at 2 are
    // followed by a separate hit for the fire at 3.
    QTest::newRow("joiner sequence") << characters(U"\u2764\uFE0F\u200D\U0001F525")
                                     << QStringList({"0:red-heart", "3:fire"});
    QTest::newRow("keycap") << characters(U"#\uFE0F\u20E3 1\uFE0F\u20E3") << QStringList();
    QTest::newRow("emoji outside the table") << characters(U"\U0001FAE0\U0001F600") << QStringList({"2:grinning-face"});
}

void TestEmoticonSequenceIndex::walksMixedTexts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QCOMPARE(walk(EmoticonSequenceIndex::instance(), text), found);
}

// Repeats six pieces in turn until the text has at least 100000 units. One round is 60 units long
// and holds 4 emoticons. After 1666 rounds, 99960 units, three more pieces lead to 100001 units,
// and the count ends at 1666 * 4 + 1 = 6665.
QString TestEmoticonSequenceIndex::longText(int* pEmoticonCount)
{
    const QString pieces[] = {
        QStringLiteral("Hello, how can I help you today? "),
        characters(U"\U0001F600 "),
        characters(U"\U0001F1E9\U0001F1EA "),
        characters(U"\U0001F44D\U0001F3FD "),
        characters(U"\u2764\uFE0F\u200D\U0001F525 "),
        QStringLiteral(":-) (A) "),
    };
    // Runs parallel to pieces, so a change there needs the matching number here. The heart and
    // fire joined in one sequence count as two, the flag and the text codes as none.
    const int emoticonsPerPiece[] = {0, 1, 0, 1, 2, 0};
    QString text;
    int count = 0;
    for (int i = 0; text.size() < 100000; ++i) {
        text += pieces[i % 6];
        count += emoticonsPerPiece[i % 6];
    }
    *pEmoticonCount = count;
    return text;
}

void TestEmoticonSequenceIndex::walksALongTextInOnePass()
{
    int expected = 0;
    const QString text = longText(&expected);
    QVERIFY(text.size() >= 100000);
    QCOMPARE(walk(EmoticonSequenceIndex::instance(), text).size(), expected);
}

void TestEmoticonSequenceIndex::insertion()
{
    const Emoticon first(QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("first"), QString(), {});
    const Emoticon second(QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("second"), QString(), {});
    const Emoticon longer(QStringLiteral("xy"), QStringLiteral("c"), QStringLiteral("longer"), QString(), {});
    // Declared after the emoticons and so destroyed before them, as it keeps plain pointers to
    // them.
    EmoticonSequenceIndex index;
    index.insert(nullptr);
    index.insert(QStringLiteral("z"), nullptr);
    QCOMPARE(index.find(QStringLiteral("z"), 0).emoticon, nullptr);
    // The longer text goes in first, so "x" already exists as an inner node without an emoticon
    // when the next insertion gives it one.
    index.insert(&longer);
    index.insert(&first);
    index.insert(QStringLiteral("x"), &second);
    // The later emoticon of one text wins; the shortest text is found first.
    QCOMPARE(index.find(QStringLiteral("xy"), 0).emoticon, &second);
    QCOMPARE(index.find(QStringLiteral("xy"), 0).length, 1);
    QCOMPARE(index.find(QStringLiteral("ax"), 1).emoticon, &second);
    // "y" is present only below "x", and a lookup has to start at the root.
    QCOMPARE(index.find(QStringLiteral("y"), 0).emoticon, nullptr);
}

void TestEmoticonSequenceIndex::emptyIndexFindsNothing()
{
    // A new index has no root node yet, and find() must cope with that.
    const EmoticonSequenceIndex index;
    const EmoticonMatch match = index.find(characters(U"\U0001F600"), 0);
    QCOMPARE(match.emoticon, nullptr);
    QCOMPARE(match.length, 0);
}

void TestEmoticonSequenceIndex::benchmarkWalkLongText()
{
    int expected = 0;
    const QString text = longText(&expected);
    // Fetched before the measurement, so that building the shared index at the first call is not
    // timed.
    const EmoticonSequenceIndex& index = EmoticonSequenceIndex::instance();
    int found = 0;
    // Qt Test may run this block many times. Each run assigns found afresh, so the comparison
    // afterwards holds for any number of runs.
    QBENCHMARK
    {
        found = int(walk(index, text).size());
    }
    QCOMPARE(found, expected);
}

OC_TEST_GUILESS_MAIN(TestEmoticonSequenceIndex)
#include "tst_EmoticonSequenceIndex.moc"
