#pragma once

#include "visitor_list_view/impl/VisitorTableColumn.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace visitor_list_view_impl {

struct VisitorTableModelRowData;

// The visitor table's rows in arrival order, by rising m_sequence, kept in
// blocks of a few hundred: a row is found by position or by record, and rows
// leave from anywhere, in time that hardly grows with the rows, instead of
// moving every row behind the ones that leave. The list does not own its
// records. Beside each row it keeps its cells' TextSearchKey values, one
// block's after the other's, so that a search reads them in one stream and
// only the records of rows that may match.
class VisitorTableRowList
{
public:
    struct Entry
    {
        quint64 sequence = 0;
        VisitorTableModelRowData* row = nullptr;
    };
    using CellKeys = std::array<quint64, VisitorTableColumn::ColumnsCount>;

private:
    struct Block
    {
        std::vector<Entry> entries;
        // In step with entries.
        std::vector<CellKeys> keys;
        mutable int start = 0;
        // The sequence of the block's last row.
        quint64 last = 0;
    };

public:
    // The rows in their order.
    class const_iterator
    {
    public:
        const_iterator(const std::vector<Block>* blocks, std::size_t block, std::size_t entry)
            : m_blocks(blocks)
            , m_block(block)
            , m_entry(entry)
        {
        }
        VisitorTableModelRowData* operator*() const { return (*m_blocks)[m_block].entries[m_entry].row; }
        const_iterator& operator++()
        {
            if (++m_entry == (*m_blocks)[m_block].entries.size()) {
                ++m_block;
                m_entry = 0;
            }
            return *this;
        }
        bool operator==(const const_iterator& other) const
        {
            return m_block == other.m_block && m_entry == other.m_entry;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        const std::vector<Block>* m_blocks;
        std::size_t m_block;
        std::size_t m_entry;
    };

    VisitorTableRowList();
    ~VisitorTableRowList();

    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    VisitorTableModelRowData* at(int position) const;
    // -1 when the record is not in the list.
    int positionOf(const VisitorTableModelRowData* row) const;
    const_iterator begin() const { return const_iterator(&m_blocks, 0, 0); }
    const_iterator end() const { return const_iterator(&m_blocks, m_blocks.size(), 0); }

    // Calls visit(entries, keys) for each block of rows in order.
    template <typename Visit>
    void forEachBlock(const Visit& visit)
    {
        for (Block& block : m_blocks)
            visit(std::span<const Entry>(block.entries), std::span<CellKeys>(block.keys));
    }
    template <typename Visit>
    void forEachBlock(const Visit& visit) const
    {
        for (const Block& block : m_blocks)
            visit(std::span<const Entry>(block.entries), std::span<const CellKeys>(block.keys));
    }

    // Adds a row whose m_sequence is above those of all rows in the list.
    void append(VisitorTableModelRowData* row);
    // Takes up the text of a cell, or of all cells of a row, that changed.
    void updateKey(int position, int column);
    void updateKeys(int position);
    // Takes the rows at positions first .. first + count - 1 out of the list.
    void remove(int first, int count);
    void clear();

private:
    void updateStarts() const;
    std::size_t blockIndexAt(int position) const;
    // The block that holds the row at position, and the row's index in it.
    std::pair<std::size_t, std::size_t> placeOf(int position) const;
    // Joins the block at index with its next neighbour when both fit into one.
    void joinWithNext(std::size_t index);

    std::vector<Block> m_blocks;
    int m_count = 0;
    // The blocks' starts are brought up to date when next asked for.
    mutable bool m_startsOutdated = false;
};

} // namespace visitor_list_view_impl
