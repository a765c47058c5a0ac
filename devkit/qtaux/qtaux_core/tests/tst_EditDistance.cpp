/*
 * Two functions are tested: the edit distance between two whole strings, and the search for the
 * part of a text that comes closest to a pattern. The first is run in both directions, since the
 * distance must be symmetric. The second returns the distance and also writes the matched text and
 * its position, with a null string and -1 standing for no match. A last test crosses short texts
 * with short patterns to cover matches at the start of the text.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/StringUtil.h"

class TestEditDistance : public QObject
{
    Q_OBJECT

private slots:
    void distance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("equal") << "abc"
                               << "abc" << 0;
        QTest::newRow("transposition") << "abc"
                                       << "acb" << 1;
        // Swapping to "ac" and then inserting "b" between the pair would cost 2. That is not
        // allowed, because a swapped pair may not be edited again, so the result is 3.
        QTest::newRow("transposed pair not edited again") << "ca"
                                                          << "abc" << 3;
        QTest::newRow("empty first") << ""
                                     << "abc" << 3;
        QTest::newRow("empty second") << "abcd"
                                      << "" << 4;
        QTest::newRow("kitten") << "kitten"
                                << "sitting" << 3;
        QTest::newRow("case-sensitive") << "A"
                                        << "a" << 1;
        QTest::newRow("both empty") << ""
                                    << "" << 0;
        QTest::newRow("longer second") << "ab"
                                       << "xabyz" << 3;
    }

    void distance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, distance);
        QCOMPARE(StringUtil::damerauLevenshteinDistance(a, b), distance);
        QCOMPARE(StringUtil::damerauLevenshteinDistance(b, a), distance);
    }

    void substringMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("maxDistance");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QString>("matched");
        QTest::addColumn<int>("position");
        // Replacing w by o gives "orld" at 7. "world" at 6 also costs 1 and ends at the same
        // place, but the replacement is preferred.
        QTest::newRow("first pattern char substituted") << "hello world"
                                                        << "wrld" << 2 << 1 << "orld" << 7;
        // The best distance, 1, is returned even above the limit; only the text and position
        // report that there is no match.
        QTest::newRow("beyond maxDistance") << "hello world"
                                            << "wrld" << 0 << 1 << QString() << -1;
        // "a", "axb" and "b" all cost 1. "a" ends first, so it is taken.
        QTest::newRow("leftmost end wins") << "axb"
                                           << "ab" << 2 << 1 << "a" << 0;
        QTest::newRow("exact") << "abab"
                               << "ab" << 2 << 0 << "ab" << 0;
        QTest::newRow("exact inside") << "xxabcxx"
                                      << "abc" << 5 << 0 << "abc" << 2;
        // Without a pattern the result is the length of the text, and nothing matches even though
        // 3 is all there is to compare.
        QTest::newRow("empty pattern") << "abc"
                                       << "" << 2 << 3 << QString() << -1;
        QTest::newRow("empty text") << ""
                                    << "ab" << 2 << 2 << QString() << -1;
        // Replacing one character and dropping the other costs 2, the pattern's length, which
        // still counts as a match.
        QTest::newRow("maxDistance capped at pattern length") << "zz"
                                                              << "ab" << 99 << 2 << "z" << 0;
        // Alignments that drop leading pattern characters before the text's
        // start reach column 0 of the matrix: the match starts at 0.
        QTest::newRow("leading pattern chars dropped, row left") << "c"
                                                                 << "abc" << 3 << 2 << "c" << 0;
        QTest::newRow("leading pattern char dropped, last step") << "bc"
                                                                 << "abc" << 3 << 1 << "bc" << 0;
        // Dropping b matches "a" at a cost of 1. Swapping the pair costs 1 too but ends one
        // character later, so it loses.
        QTest::newRow("transposition at the start") << "ab"
                                                    << "ba" << 2 << 1 << "a" << 0;
        QTest::newRow("longer pattern") << "hello"
                                        << "yellow" << 9 << 2 << "hello" << 0;
    }

    void substringMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(int, maxDistance);
        QFETCH(int, distance);
        QFETCH(QString, matched);
        QFETCH(int, position);
        // No row expects these two values, so they show that both outputs are written even when
        // there is no match.
        QString matchedText = "stale";
        int matchPosition = 42;
        QCOMPARE(StringUtil::damerauLevenshteinDistanceSubstringMatch(text, pattern, &matchedText, &matchPosition,
                                                                      maxDistance),
                 distance);
        QCOMPARE(matchedText, matched);
        // An empty and a null QString compare equal, so the null state needs a check of its own.
        QCOMPARE(matchedText.isNull(), matched.isNull());
        QCOMPARE(matchPosition, position);
        QCOMPARE(StringUtil::damerauLevenshteinDistanceSubstringMatch(text, pattern, nullptr, nullptr, maxDistance),
                 distance);
    }

    void matchStartsNeverBeforeTheText()
    {
        // Every pattern against short texts at the very start: no read outside
        // the matrix (checked by sanitizers) and never a negative position.
        const QStringList texts{"a", "b", "ab", "ba", "c", "bc", "cb", "abc"};
        const QStringList patterns{"abc", "cba", "bca", "ab", "ba", "aab", "bbb", "abcd"};
        for (const QString& text : texts) {
            for (const QString& pattern : patterns) {
                QString matched;
                int position = -1;
                const int d = StringUtil::damerauLevenshteinDistanceSubstringMatch(text, pattern, &matched,
                                                                                   &position, 99);
                QVERIFY(d <= pattern.size());
                // With a limit of 99 every pair has to match, even "a" against "bbb", so -1 would
                // be wrong here too.
                QVERIFY2(position >= 0, qPrintable(text + " / " + pattern));
                // The match has to be a literal piece of the text at the reported position, not a
                // piece of the pattern.
                QCOMPARE(matched, text.mid(position, matched.size()));
            }
        }
    }
};

OC_TEST_GUILESS_MAIN(TestEditDistance)
#include "tst_EditDistance.moc"
