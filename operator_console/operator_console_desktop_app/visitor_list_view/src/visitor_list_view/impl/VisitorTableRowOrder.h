#pragma once

#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

namespace visitor_list_view_impl {

struct VisitorTableModelRowData;

// The rows the sorting proxy shows, in their shown order, kept in blocks of a
// few hundred: a row is inserted, removed or found by position or by record
// in time that hardly grows with the rows, instead of moving or renumbering
// every row behind it.
class VisitorTableRowOrder
{
public:
    using Row = const VisitorTableModelRowData*;

    VisitorTableRowOrder();
    ~VisitorTableRowOrder();

    int count() const { return m_count; }
    bool contains(Row row) const { return m_blockOfRow.contains(row); }
    Row at(int position) const;
    // -1 when the row is not in the order.
    int positionOf(Row row) const;
    // The first position whose row does not come before row; before(a, b)
    // must be a strict total order that the rows in the order follow.
    template <typename Before>
    int lowerBound(Row row, const Before& before) const;

    void insert(int position, Row row);
    void remove(Row row);
    // Replaces the order by rows, which are in their shown order.
    void assign(const std::vector<Row>& rows);
    void clear();

private:
    struct Block
    {
        std::vector<Row> rows;
        int start = 0;
    };

    void updateStarts() const;
    int blockIndexAt(int position) const;
    void split(int blockIndex);

    std::vector<std::unique_ptr<Block>> m_blocks;
    QHash<Row, Block*> m_blockOfRow;
    int m_count = 0;
    // The blocks' starts are brought up to date when next asked for.
    mutable bool m_startsOutdated = false;
};

template <typename Before>
int VisitorTableRowOrder::lowerBound(Row row, const Before& before) const
{
    updateStarts();
    const auto block = std::partition_point(m_blocks.cbegin(), m_blocks.cend(),
                                            [&](const std::unique_ptr<Block>& b) { return before(b->rows.back(), row); });
    if (block == m_blocks.cend())
        return m_count;
    const std::vector<Row>& rows = (*block)->rows;
    const auto found = std::partition_point(rows.cbegin(), rows.cend(), [&](Row r) { return before(r, row); });
    return (*block)->start + static_cast<int>(found - rows.cbegin());
}

} // namespace visitor_list_view_impl
