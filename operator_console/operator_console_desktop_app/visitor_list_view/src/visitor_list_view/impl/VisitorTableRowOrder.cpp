/*
 * Keeps record pointers in consecutive blocks, with a hash from each record to the block that
 * holds it. A position is resolved through the blocks' start values: insertions and removals mark
 * these outdated, and the next lookup that needs them recomputes them in one pass. Every edit has
 * to change block, hash and count together, because lookups by record rely on the hash and range
 * checks on the count. No empty block outlives a call, which the searches over blocks depend on.
 */
#include "visitor_list_view/impl/VisitorTableRowOrder.h"

#include "qtaux_core/prime/Assertion.h"

namespace visitor_list_view_impl {

namespace visitor_table_row_order_cpp {

    // A block is split in two when it grows to twice this.
    constexpr std::size_t kBlockSize = 256;

} // namespace visitor_table_row_order_cpp

VisitorTableRowOrder::VisitorTableRowOrder() = default;
VisitorTableRowOrder::~VisitorTableRowOrder() = default;

void VisitorTableRowOrder::updateStarts() const
{
    if (!m_startsOutdated)
        return;
    int start = 0;
    for (const std::unique_ptr<Block>& block : m_blocks) {
        block->start = start;
        start += static_cast<int>(block->rows.size());
    }
    m_startsOutdated = false;
}

// Finds the last block that starts at or before position. With starts 0, 256 and 400, position 300
// ends the search at the third block, so the result is 1. The binary search needs ascending,
// current starts.
int VisitorTableRowOrder::blockIndexAt(int position) const
{
    updateStarts();
    const auto after = std::partition_point(m_blocks.cbegin(), m_blocks.cend(),
                                            [position](const std::unique_ptr<Block>& b) { return b->start <= position; });
    return static_cast<int>(after - m_blocks.cbegin()) - 1;
}

VisitorTableRowOrder::Row VisitorTableRowOrder::at(int position) const
{
    OC_ASSERT(0 <= position && position < m_count);
    const Block* block = m_blocks.at(blockIndexAt(position)).get();
    return block->rows.at(position - block->start);
}

int VisitorTableRowOrder::positionOf(Row row) const
{
    const Block* block = m_blockOfRow.value(row);
    if (block == nullptr)
        return -1;
    updateStarts();
    // The hash has already narrowed the search to one block, so this scan passes at most 511 rows.
    const auto found = std::find(block->rows.cbegin(), block->rows.cend(), row);
    return block->start + static_cast<int>(found - block->rows.cbegin());
}

void VisitorTableRowOrder::insert(int position, Row row)
{
    using namespace visitor_table_row_order_cpp;
    OC_ASSERT(0 <= position && position <= m_count && !contains(row));
    if (m_blocks.empty())
        m_blocks.push_back(std::make_unique<Block>());
    updateStarts();
    // At the end, the row goes into the last block.
    const int blockIndex = position == m_count ? static_cast<int>(m_blocks.size()) - 1 : blockIndexAt(position);
    Block* block = m_blocks.at(blockIndex).get();
    block->rows.insert(block->rows.begin() + (position - block->start), row);
    m_blockOfRow.insert(row, block);
    ++m_count;
    m_startsOutdated = true;
    if (block->rows.size() >= 2 * kBlockSize)
        split(blockIndex);
}

void VisitorTableRowOrder::split(int blockIndex)
{
    using namespace visitor_table_row_order_cpp;
    Block* block = m_blocks.at(blockIndex).get();
    auto next = std::make_unique<Block>();
    next->rows.assign(block->rows.begin() + kBlockSize, block->rows.end());
    block->rows.resize(kBlockSize);
    // Only the moved rows need new hash entries. The block that is split keeps its address, even
    // when the vector of unique pointers shifts.
    for (Row moved : next->rows)
        m_blockOfRow.insert(moved, next.get());
    m_blocks.insert(m_blocks.begin() + blockIndex + 1, std::move(next));
}

void VisitorTableRowOrder::remove(Row row)
{
    const auto found = m_blockOfRow.constFind(row);
    if (found == m_blockOfRow.constEnd())
        return;
    // Taken before the erase, which invalidates the iterator.
    Block* block = found.value();
    m_blockOfRow.erase(found);
    block->rows.erase(std::find(block->rows.begin(), block->rows.end(), row));
    --m_count;
    m_startsOutdated = true;
    // An empty block has to go, since lowerBound reads the last row of the blocks it searches.
    if (block->rows.empty()) {
        m_blocks.erase(std::find_if(m_blocks.begin(), m_blocks.end(),
                                    [block](const std::unique_ptr<Block>& b) { return b.get() == block; }));
    }
}

void VisitorTableRowOrder::assign(const std::vector<Row>& rows)
{
    using namespace visitor_table_row_order_cpp;
    clear();
    m_blockOfRow.reserve(static_cast<qsizetype>(rows.size()));
    // 600 rows give blocks of 256, 256 and 88, each with room to grow before it is split.
    for (std::size_t first = 0; first < rows.size(); first += kBlockSize) {
        auto block = std::make_unique<Block>();
        block->rows.assign(rows.begin() + first, rows.begin() + std::min(rows.size(), first + kBlockSize));
        for (Row row : block->rows)
            m_blockOfRow.insert(row, block.get());
        m_blocks.push_back(std::move(block));
    }
    m_count = static_cast<int>(rows.size());
    m_startsOutdated = true;
}

void VisitorTableRowOrder::clear()
{
    m_blocks.clear();
    m_blockOfRow.clear();
    m_count = 0;
    m_startsOutdated = false;
}

} // namespace visitor_list_view_impl
