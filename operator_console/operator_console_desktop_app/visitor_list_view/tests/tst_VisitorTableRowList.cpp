/*
 * Drives a VisitorTableRowList and a std::vector of the same row pointers through the same random
 * appends and removals, and compares the two along the way. Rows join at the end with rising
 * sequence numbers and leave in runs that start at random places. sameAs() reads the list by
 * iteration, by blocks with their cell keys, and by lookup in both directions. Removed rows are
 * remembered, so that a finished run can check that the list no longer finds them.
 */
#include "visitor_list_view/impl/TextSearchKey.h"
#include "visitor_list_view/impl/VisitorTableModelRowData.h"
#include "visitor_list_view/impl/VisitorTableRowList.h"

#include "OcTest.h"

#include <QTest>

#include <deque>
#include <random>
#include <vector>

using namespace visitor_list_view_impl;

// The table's row list against a plain list, through runs of rows that
// leave from anywhere, across blocks, and blocks emptied and joined.
class TestVisitorTableRowList : public QObject
{
    Q_OBJECT

private:
    using Row = VisitorTableModelRowData*;

    static bool sameAs(const VisitorTableRowList& list, const std::vector<Row>& expected)
    {
        if (list.count() != static_cast<int>(expected.size()) || list.isEmpty() != expected.empty())
            return false;
        std::vector<Row> iterated;
        for (Row row : list)
            iterated.push_back(row);
        if (iterated != expected)
            return false;
        // Each row's cell keys stay beside it.
        std::vector<Row> keyed;
        bool keysInStep = true;
        list.forEachBlock([&](std::span<const VisitorTableRowList::Entry> entries,
                              std::span<const VisitorTableRowList::CellKeys> keys) {
            // The sizes are compared before a key is read: a block with fewer keys than entries
            // stops the loop instead of being indexed past its keys.
            keysInStep = keysInStep && entries.size() == keys.size();
            for (std::size_t i = 0; keysInStep && i < entries.size(); ++i) {
                keyed.push_back(entries[i].row);
                keysInStep = keys[i][0] == TextSearchKey::of(entries[i].row->m_texts[0]);
            }
        });
        if (!keysInStep || keyed != expected)
            return false;
        // at() and positionOf() have to be inverse: the row at place i must itself report place i.
        for (int i = 0; i < list.count(); ++i) {
            if (list.at(i) != expected.at(static_cast<std::size_t>(i)) || list.positionOf(expected.at(i)) != i)
                return false;
        }
        return true;
    }

private slots:
    void followsAPlainList_data()
    {
        QTest::addColumn<int>("prefilled");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("appendPercent");
        QTest::addColumn<int>("longestRun");
        QTest::newRow("growing, single rows leave") << 0 << 4000 << 80 << 1;
        QTest::newRow("shrinking by single rows") << 3000 << 4000 << 20 << 1;
        QTest::newRow("balanced, short runs") << 2000 << 4000 << 50 << 8;
        QTest::newRow("runs across blocks") << 3000 << 600 << 50 << 1200;
    }

    void followsAPlainList()
    {
        QFETCH(int, prefilled);
        QFETCH(int, steps);
        QFETCH(int, appendPercent);
        QFETCH(int, longestRun);
        std::mt19937 random(45);
        // A deque does not move its elements when it grows at the end, so the pointers held by
        // list, expected and gone stay valid.
        std::deque<VisitorTableModelRowData> records;
        quint64 sequence = 0;
        VisitorTableRowList list;
        std::vector<Row> expected;
        std::vector<Row> gone;
        // Negative steps are the prefill, which appends without comparing: 3000 prefilled rows
        // take steps -3000 to -1, and the random mix begins at step 0.
        for (int step = -prefilled; step < steps; ++step) {
            if (expected.empty() || step < 0 || int(random() % 100) < appendPercent) {
                VisitorTableModelRowData& record = records.emplace_back();
                // Arrival numbers rise, with gaps where rows were never added.
                sequence += 1 + random() % 3;
                record.m_sequence = sequence;
                record.m_texts[0] = QStringLiteral("row %1").arg(sequence);
                list.append(&record);
                expected.push_back(&record);
            } else {
                const int first = static_cast<int>(random() % expected.size());
                // The run must end inside the list: with 10 rows, first 7 and longestRun 8, the
                // limit is min(8, 3), so 1 to 3 rows leave.
                const int count =
                    1 + static_cast<int>(random() % std::min<std::size_t>(longestRun, expected.size() - first));
                list.remove(first, count);
                gone.insert(gone.end(), expected.begin() + first, expected.begin() + first + count);
                expected.erase(expected.begin() + first, expected.begin() + first + count);
            }
            if (step >= 0 && step % 10 == 0)
                QVERIFY(sameAs(list, expected));
        }
        QVERIFY(sameAs(list, expected));
        for (Row row : gone)
            QCOMPARE(list.positionOf(row), -1);

        // Emptied, from the front, and filled again.
        list.remove(0, list.count());
        QVERIFY(sameAs(list, {}));
        // expected was not cleared with the list, so its first row is one that has just left; if
        // it holds none, a row removed earlier is looked up instead.
        QCOMPARE(list.positionOf(expected.empty() ? gone.front() : expected.front()), -1);
        VisitorTableModelRowData& last = records.emplace_back();
        last.m_sequence = sequence + 1;
        list.append(&last);
        QVERIFY(sameAs(list, {&last}));
    }
};

OC_TEST_MAIN(TestVisitorTableRowList)
#include "tst_VisitorTableRowList.moc"
