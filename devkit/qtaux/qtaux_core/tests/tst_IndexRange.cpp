/*
 * Checks a half-open index range: the start belongs to it, the end does not. A default-built range
 * is null, a state of its own beside ordinary empty ranges, and intersecting and shifting are
 * checked for how they treat it.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/IndexRange.h"

// Needed to carry ranges through the test table's columns. It must stand at global scope, before
// the first use there.
Q_DECLARE_METATYPE(IndexRange)

class TestIndexRange : public QObject
{
    Q_OBJECT

private slots:
    void nullRange()
    {
        const IndexRange null;
        QVERIFY(null.isNull());
        QCOMPARE(null.length(), 0);
        QVERIFY(null.isEmpty());
        QVERIFY(!null.contains(0));
        QVERIFY(!null.contains(-1));
        QCOMPARE(null.toString(), QString("IndexRange[m_startIndex=0, m_endIndex=0]"));
        // Null and (0, 0) print alike and both have length 0, yet they differ in comparison.
        QVERIFY(null != IndexRange(0, 0));
        QVERIFY(IndexRange(0, 0).isEmpty());
        QCOMPARE(null, IndexRange());
    }

    void bounds()
    {
        const IndexRange r(2, 5);
        QVERIFY(!r.isNull());
        QCOMPARE(r.length(), 3);
        QVERIFY(r.contains(2) && r.contains(3) && r.contains(4));
        QVERIFY(!r.contains(1) && !r.contains(5));
        QCOMPARE(r.toString(), QString("IndexRange[m_startIndex=2, m_endIndex=5]"));
        // Reversed bounds are kept, not swapped. The length is 2 - 5 = -3, so the range is not
        // empty although it contains no index.
        const IndexRange reversed(5, 2);
        QCOMPARE(reversed.length(), -3);
        QVERIFY(!reversed.isEmpty());
        for (int i = 0; i < 7; ++i)
            QVERIFY(!reversed.contains(i));
    }

    void intersected_data()
    {
        QTest::addColumn<IndexRange>("other");
        QTest::addColumn<IndexRange>("expected");
        QTest::newRow("overlap") << IndexRange(4, 9) << IndexRange(4, 5);
        // Meeting only at 5 leaves nothing in common, and the result is null, not the empty range
        // (5, 5).
        QTest::newRow("touching") << IndexRange(5, 9) << IndexRange();
        QTest::newRow("enclosing") << IndexRange(0, 10) << IndexRange(2, 5);
        QTest::newRow("inside") << IndexRange(3, 4) << IndexRange(3, 4);
        QTest::newRow("empty inside") << IndexRange(3, 3) << IndexRange();
        QTest::newRow("disjoint") << IndexRange(7, 9) << IndexRange();
        QTest::newRow("null") << IndexRange() << IndexRange();
    }

    void intersected()
    {
        QFETCH(IndexRange, other);
        QFETCH(IndexRange, expected);
        QCOMPARE(IndexRange(2, 5).intersected(other), expected);
        // The order of the two ranges must not matter.
        QCOMPARE(other.intersected(IndexRange(2, 5)), expected);
    }

    void shifts()
    {
        QCOMPARE(IndexRange(2, 5).shiftedRight(3), IndexRange(5, 8));
        QCOMPARE(IndexRange(2, 5).shiftedLeft(3), IndexRange(-1, 2));
        // A null range shifts as if it were (0, 0) and comes out as an ordinary empty range.
        QCOMPARE(IndexRange().shiftedRight(1), IndexRange(1, 1));
        QCOMPARE(IndexRange().shiftedLeft(1), IndexRange(-1, -1));
    }
};

OC_TEST_GUILESS_MAIN(TestIndexRange)
#include "tst_IndexRange.moc"
