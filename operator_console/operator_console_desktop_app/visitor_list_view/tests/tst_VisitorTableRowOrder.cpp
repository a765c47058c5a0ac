/*
 * Checks VisitorTableRowOrder, which keeps rows in sorted order, against a sorted std::vector.
 * Both start from the same assigned rows, then take the same random inserts and removals. The
 * order does not compare rows on insert: the caller asks lowerBound() for the place and hands it
 * to insert(), so the two calls belong together with no change in between. Removal goes by the row
 * itself.
 */
#include "visitor_list_view/impl/VisitorTableModelRowData.h"
#include "visitor_list_view/impl/VisitorTableRowOrder.h"

#include "OcTest.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

using namespace visitor_list_view_impl;

// The shown order's blocks against a plain list, through enough rows to
// split blocks and to empty them again.
class TestVisitorTableRowOrder : public QObject
{
    Q_OBJECT

private:
    using Row = VisitorTableRowOrder::Row;

    static bool before(Row a, Row b)
    {
        // The sequence settles equal offsets and is unique, so no two rows compare equal and a row
        // has exactly one right place. That lets the places found in both lists be compared
        // directly.
        if (a->m_localTimeOffsetSecs != b->m_localTimeOffsetSecs)
            return a->m_localTimeOffsetSecs < b->m_localTimeOffsetSecs;
        return a->m_sequence < b->m_sequence;
    }

    static bool sameAs(const VisitorTableRowOrder& order, const std::vector<Row>& expected)
    {
        if (order.count() != static_cast<int>(expected.size()))
            return false;
        for (int i = 0; i < order.count(); ++i) {
            if (order.at(i) != expected.at(i) || order.positionOf(expected.at(i)) != i)
                return false;
        }
        return true;
    }

private slots:
    void followsAPlainList_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("insertPercent");
        QTest::addColumn<int>("assigned");
        QTest::newRow("growing") << 3000 << 80 << 0;
        QTest::newRow("shrinking from assigned blocks") << 2000 << 30 << 1500;
        QTest::newRow("balanced, few keys") << 4000 << 50 << 300;
    }

    void followsAPlainList()
    {
        QFETCH(int, steps);
        QFETCH(int, insertPercent);
        QFETCH(int, assigned);
        std::mt19937 random(45);
        std::deque<VisitorTableModelRowData> rows;
        quint64 sequence = 0;
        const auto newRow = [&] {
            VisitorTableModelRowData& row = rows.emplace_back();
            row.m_sequence = sequence++;
            // There are just 40 offsets, 0 to 39, so 300 rows share each one about seven times and
            // the sequence often has to decide.
            row.m_localTimeOffsetSecs = static_cast<int>(random() % 40);
            return static_cast<Row>(&row);
        };

        VisitorTableRowOrder order;
        std::vector<Row> expected;
        for (int i = 0; i < assigned; ++i)
            expected.push_back(newRow());
        std::sort(expected.begin(), expected.end(), before);
        order.assign(expected);
        QVERIFY(sameAs(order, expected));

        for (int step = 0; step < steps; ++step) {
            if (expected.empty() || int(random() % 100) < insertPercent) {
                const Row row = newRow();
                const int position =
                    static_cast<int>(std::lower_bound(expected.begin(), expected.end(), row, before) - expected.begin());
                // Asked before the insert, while both lists still hold the same rows.
                QCOMPARE(order.lowerBound(row, before), position);
                order.insert(position, row);
                expected.insert(expected.begin() + position, row);
            } else {
                const Row row = expected.at(random() % expected.size());
                // No position is passed, so the order has to find the row's place by itself;
                // afterwards both lookups must deny the row.
                order.remove(row);
                expected.erase(std::find(expected.begin(), expected.end(), row));
                QVERIFY(!order.contains(row));
                QCOMPARE(order.positionOf(row), -1);
            }
            // The comparison walks all rows and looks each one up again, so it is made once in 250
            // steps.
            if (step % 250 == 0)
                QVERIFY(sameAs(order, expected));
        }
        QVERIFY(sameAs(order, expected));

        // Emptied and filled again.
        for (Row row : std::vector<Row>(expected))
            order.remove(row);
        QCOMPARE(order.count(), 0);
        const Row last = newRow();
        QCOMPARE(order.lowerBound(last, before), 0);
        order.insert(0, last);
        QCOMPARE(order.at(0), last);
    }
};

OC_TEST_MAIN(TestVisitorTableRowOrder)
#include "tst_VisitorTableRowOrder.moc"
