#pragma once

#include <QStringView>
#include <Qt>

#include <array>
#include <vector>

namespace visitor_list_view_impl {

// The order of many items by their sort keys, found without reaching into
// the items for every comparison: each key is read once into a compact
// array, which is sorted instead. A key is a rank, compared first, then
// either a text, compared by UTF-16 code units with a text before the longer
// ones it begins, or 16 bytes, compared as unsigned numbers. Texts are
// compared eleven units at a time after the units all of them share; only
// items still equal then read their next units.
class VisitorTableSortKeys
{
public:
    explicit VisitorTableSortKeys(int count);
    ~VisitorTableSortKeys();

    // The item's key: its rank (below 65536), then text, which must outlive
    // the order call.
    // Keys are read while they are set, so set them in the order in which
    // they lie in memory.
    void setKey(int item, quint64 rank, QStringView text);
    // The item's key: its rank, then bytes. Keys of one order are all texts
    // or all bytes.
    void setKey(int item, quint64 rank, const std::array<quint8, 16>& bytes);

    // The items by their keys, rising or falling; items with equal keys keep
    // their own order either way.
    std::vector<int> order(Qt::SortOrder sortOrder);

private:
    struct Entry
    {
        // Byte keys: the rank. Text keys: the rank in the top 16 bits, then
        // the first three packed units.
        quint64 head = 0;
        quint64 high = 0;
        quint64 low = 0;
        quint32 item = 0;
        // 0 for a text that ends before the packed units begin (an empty one),
        // else 1 + the text's units left from there, at most kPackedUnits + 1:
        // more than that means the text goes on beyond the packed units.
        quint32 rest = 0;
    };

    // Entries [first, last) whose texts share their first offset units.
    struct Run
    {
        std::size_t first = 0;
        std::size_t last = 0;
        qsizetype offset = 0;
    };

    void sortEntries(std::size_t first, std::size_t last, Qt::SortOrder sortOrder);
    // Sorts a run's entries by their texts from its offset on, after the
    // shared units they have from there on; the runs of entries still equal,
    // whose texts go on beyond the packed units, are added to work.
    void sortTexts(const Run& run, qsizetype shared, Qt::SortOrder sortOrder, std::vector<Run>* work);
    // The number of units the run's texts share from its offset on.
    qsizetype sharedUnits(const Run& run) const;
    void pack(Entry* entry, qsizetype offset) const;

    std::vector<Entry> m_entries;
    std::vector<QStringView> m_texts;
    // The units all non-empty texts set so far share (-1 before the first),
    // and the first of them.
    qsizetype m_sharedUnits = -1;
    QStringView m_firstText;
    bool m_byText = true;
};

} // namespace visitor_list_view_impl
