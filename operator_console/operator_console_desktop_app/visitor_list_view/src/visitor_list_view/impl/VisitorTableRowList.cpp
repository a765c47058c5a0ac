/*
 * Stores the rows in a vector of blocks, each with its entries and their search keys side by side.
 * A lookup by position searches the blocks' start positions, and one by record searches the
 * blocks' last sequence numbers and then the entries. Removal only marks the starts as outdated,
 * and the next lookup that needs them recounts them. A changed cell text reaches the keys only
 * through updateKey() or updateKeys(), so callers must follow a text change with one of them.
 */
#include "visitor_list_view/impl/VisitorTableRowList.h"

#include "visitor_list_view/impl/VisitorTableModelRowData.h"

#include "visitor_list_view/impl/TextSearchKey.h"

#include "qtaux_core/prime/Assertion.h"

#include <algorithm>

namespace visitor_list_view_impl {

namespace visitor_table_row_list_cpp {

    // Rows go into a new block when the last one holds this many; neighbouring
    // blocks that fit into one together are joined.
    constexpr std::size_t kRowsPerBlock = 512;

    VisitorTableRowList::CellKeys keysOf(const VisitorTableModelRowData* row)
    {
        VisitorTableRowList::CellKeys keys;
        for (std::size_t column = 0; column < keys.size(); ++column)
            keys[column] = TextSearchKey::of(row->m_texts[column]);
        return keys;
    }

} // namespace visitor_table_row_list_cpp

VisitorTableRowList::VisitorTableRowList() = default;
VisitorTableRowList::~VisitorTableRowList() = default;

// Runs in const lookups yet writes the mutable starts, so even lookups must not run at the same
// time on several threads.
void VisitorTableRowList::updateStarts() const
{
    if (!m_startsOutdated)
        return;
    int start = 0;
    for (const Block& block : m_blocks) {
        block.start = start;
        start += static_cast<int>(block.entries.size());
    }
    m_startsOutdated = false;
}

std::size_t VisitorTableRowList::blockIndexAt(int position) const
{
    updateStarts();
    // Finds the first block that starts after the position; the one before it holds the row. With
    // starts 0, 512 and 900, position 600 finds index 2 and so gives block 1. The list must not be
    // empty, or the subtraction would wrap.
    const auto after = std::partition_point(m_blocks.cbegin(), m_blocks.cend(),
                                            [position](const Block& block) { return block.start <= position; });
    return static_cast<std::size_t>(after - m_blocks.cbegin()) - 1;
}

std::pair<std::size_t, std::size_t> VisitorTableRowList::placeOf(int position) const
{
    OC_ASSERT(0 <= position && position < m_count);
    const std::size_t index = blockIndexAt(position);
    return {index, static_cast<std::size_t>(position - m_blocks[index].start)};
}

VisitorTableModelRowData* VisitorTableRowList::at(int position) const
{
    const auto [block, entry] = placeOf(position);
    return m_blocks[block].entries[entry].row;
}

void VisitorTableRowList::updateKey(int position, int column)
{
    const auto [block, entry] = placeOf(position);
    Block& b = m_blocks[block];
    b.keys[entry][static_cast<std::size_t>(column)] = TextSearchKey::of(b.entries[entry].row->m_texts[column]);
}

void VisitorTableRowList::updateKeys(int position)
{
    using namespace visitor_table_row_list_cpp;
    const auto [block, entry] = placeOf(position);
    Block& b = m_blocks[block];
    b.keys[entry] = keysOf(b.entries[entry].row);
}

// Reads the record's sequence, so the record must still exist. The final pointer comparison
// rejects another record that carries the same number.
int VisitorTableRowList::positionOf(const VisitorTableModelRowData* row) const
{
    const quint64 sequence = row->m_sequence;
    const auto block = std::partition_point(m_blocks.cbegin(), m_blocks.cend(),
                                            [sequence](const Block& b) { return b.last < sequence; });
    if (block == m_blocks.cend())
        return -1;
    const auto found = std::partition_point(block->entries.cbegin(), block->entries.cend(),
                                            [sequence](const Entry& entry) { return entry.sequence < sequence; });
    if (found == block->entries.cend() || found->row != row)
        return -1;
    updateStarts();
    return block->start + static_cast<int>(found - block->entries.cbegin());
}

void VisitorTableRowList::append(VisitorTableModelRowData* row)
{
    using namespace visitor_table_row_list_cpp;
    // Both binary searches in positionOf() rely on strictly rising sequences; gaps are harmless.
    OC_ASSERT(m_blocks.empty() || m_blocks.back().last < row->m_sequence);
    if (m_blocks.empty() || m_blocks.back().entries.size() >= kRowsPerBlock) {
        Block block;
        // The new row's position is the current count, so starts that are up to date remain so.
        block.start = m_count;
        block.entries.reserve(kRowsPerBlock);
        block.keys.reserve(kRowsPerBlock);
        m_blocks.push_back(std::move(block));
    }
    Block& block = m_blocks.back();
    block.entries.push_back({row->m_sequence, row});
    block.keys.push_back(keysOf(row));
    block.last = row->m_sequence;
    ++m_count;
}

void VisitorTableRowList::remove(int first, int count)
{
    OC_ASSERT(0 <= first && 0 <= count && first + count <= m_count);
    if (count == 0)
        return;
    // Looked up before the count and the flag change, while the starts still match the blocks.
    const std::size_t firstIndex = blockIndexAt(first);
    std::size_t index = firstIndex;
    int offset = first - m_blocks[index].start;
    m_count -= count;
    m_startsOutdated = true;
    while (count > 0) {
        Block& block = m_blocks[index];
        // With blocks of 512 and 300 rows, remove(500, 100) takes 12 rows from the first and 88
        // from the front of the second.
        const int taken = std::min(count, static_cast<int>(block.entries.size()) - offset);
        block.entries.erase(block.entries.begin() + offset, block.entries.begin() + offset + taken);
        block.keys.erase(block.keys.begin() + offset, block.keys.begin() + offset + taken);
        count -= taken;
        offset = 0;
        if (block.entries.empty()) {
            // The next block moves into this index, so the index is not raised.
            m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            block.last = block.entries.back().sequence;
            ++index;
        }
    }
    // The blocks around the gap stay from shrinking to a few rows each.
    joinWithNext(firstIndex);
    // The earlier pair comes second, since joining it first would shift the block at firstIndex.
    if (firstIndex > 0)
        joinWithNext(firstIndex - 1);
}

// Leaves the starts to the caller: remove() has already marked them outdated. Blocks of 200 and
// 312 rows are joined, as they make exactly 512.
void VisitorTableRowList::joinWithNext(std::size_t index)
{
    using namespace visitor_table_row_list_cpp;
    if (index + 1 >= m_blocks.size()
        || m_blocks[index].entries.size() + m_blocks[index + 1].entries.size() > kRowsPerBlock)
        return;
    Block& block = m_blocks[index];
    const Block& next = m_blocks[index + 1];
    block.entries.insert(block.entries.end(), next.entries.begin(), next.entries.end());
    block.keys.insert(block.keys.end(), next.keys.begin(), next.keys.end());
    // Taken over before the erase destroys the neighbour; positionOf() picks blocks by this value.
    m_blocks[index].last = m_blocks[index + 1].last;
    m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(index + 1));
}

// Drops the entries but deletes no records. Without blocks there are no starts to recount.
void VisitorTableRowList::clear()
{
    m_blocks.clear();
    m_count = 0;
    m_startsOutdated = false;
}

} // namespace visitor_list_view_impl
