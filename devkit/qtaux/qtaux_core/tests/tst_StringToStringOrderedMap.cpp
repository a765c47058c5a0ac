/*
 * Checks a string map that remembers the order of first insertion. It is filled pair by pair or
 * from a whole list, and both ways must give the same result. Lookups report a hit by their return
 * value and deliver through out parameters.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/StringToStringOrderedMap.h"

class TestStringToStringOrderedMap : public QObject
{
    Q_OBJECT

private slots:
    void insertKeepsOrderAndReplacesInPlace()
    {
        StringToStringOrderedMap map;
        map.insert("b", "1");
        map.insert("a", "2");
        // Replaces the value of "b" where it stands, at index 0, instead of moving the key to the
        // end.
        map.insert("b", "3");
        QCOMPARE(map.size(), 2);
        QString key, value;
        QVERIFY(map.at(0, key, value));
        QCOMPARE(key, QString("b"));
        QCOMPARE(value, QString("3"));
        QVERIFY(map.at(1, key, value));
        QCOMPARE(key, QString("a"));
    }

    void builtFromPairsAsInsertWouldBuildIt()
    {
        // Both "b" and "a" occur twice: the place comes from the first occurrence, the value from
        // the last. The key "c" keeps its empty value.
        const QList<StringToStringOrderedMap::Pair> pairs{{"b", "1"}, {"a", "2"}, {"b", "3"}, {"c", ""}, {"a", "4"}};
        StringToStringOrderedMap inserted;
        for (const StringToStringOrderedMap::Pair& pair : pairs)
            inserted.insert(pair.first, pair.second);
        const StringToStringOrderedMap built(pairs);
        QCOMPARE(built.pairs(), inserted.pairs());
        QCOMPARE(built.toString(), QString("StringToStringOrderedMap[b=3, a=4, c=]"));
    }

    void lookupsMissLeaveOutParametersUntouched()
    {
        StringToStringOrderedMap map;
        map.insert("Key", "v");
        // Recognisable start values, so that any write during a failed lookup shows. "key" misses
        // because keys are case-sensitive.
        QString key = "k0", value = "v0";
        QVERIFY(!map.find("key", value));
        QVERIFY(!map.at(1, key, value));
        QVERIFY(!map.at(-1, key, value));
        QCOMPARE(key, QString("k0"));
        QCOMPARE(value, QString("v0"));
        QVERIFY(map.find("Key", value));
        QCOMPARE(value, QString("v"));
    }

    void equalityNeedsSamePairsInSameOrder()
    {
        StringToStringOrderedMap a, b;
        a.insert("x", "1");
        a.insert("y", "2");
        b.insert("y", "2");
        b.insert("x", "1");
        QVERIFY(a != b);
        StringToStringOrderedMap c = a;
        QVERIFY(c == a);
        // Changing the copy must not reach the original, so the two differ from here on.
        c.insert("x", "9");
        QVERIFY(c != a);
        QCOMPARE(a.size(), 2);
    }
};

OC_TEST_GUILESS_MAIN(TestStringToStringOrderedMap)
#include "tst_StringToStringOrderedMap.moc"
