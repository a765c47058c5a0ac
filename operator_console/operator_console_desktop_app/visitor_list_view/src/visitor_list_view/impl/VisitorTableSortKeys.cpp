#include "visitor_list_view/impl/VisitorTableSortKeys.h"

#include "qtaux_core/prime/Assertion.h"

#include <algorithm>

namespace visitor_list_view_impl {

namespace visitor_table_sort_keys_cpp {

    // The text units held in an entry: three below the rank in head, four in
    // high and four in low.
    constexpr qsizetype kPackedUnits = 11;
    // Where a text key's rank lies in head; the bits below hold units.
    constexpr int kRankShift = 48;
    constexpr quint64 kRankBits = ~quint64(0) << kRankShift;

    // The texts lie all over memory: each is asked for this many entries ahead
    // of its use, so that several are on their way at once.
    constexpr std::size_t kAhead = 8;

    template <typename Entry, bool Falling>
    struct EntryBefore
    {
        bool operator()(const Entry& a, const Entry& b) const
        {
            if (a.head != b.head)
                return Falling ? a.head > b.head : a.head < b.head;
            if (a.high != b.high)
                return Falling ? a.high > b.high : a.high < b.high;
            if (a.low != b.low)
                return Falling ? a.low > b.low : a.low < b.low;
            if (a.rest != b.rest)
                return Falling ? a.rest > b.rest : a.rest < b.rest;
            return a.item < b.item;
        }
    };

    template <typename Entry>
    bool sameKey(const Entry& a, const Entry& b)
    {
        return a.head == b.head && a.high == b.high && a.low == b.low && a.rest == b.rest;
    }

    qsizetype sharedStart(QStringView a, QStringView b, qsizetype limit)
    {
        limit = std::min({limit, a.size(), b.size()});
        qsizetype same = 0;
        while (same < limit && a[same] == b[same])
            ++same;
        return same;
    }

    quint64 bigEndian(const quint8* bytes)
    {
        quint64 value = 0;
        for (int i = 0; i < 8; ++i)
            value = value << 8 | bytes[i];
        return value;
    }

} // namespace visitor_table_sort_keys_cpp

VisitorTableSortKeys::VisitorTableSortKeys(int count)
    : m_entries(static_cast<std::size_t>(count))
    , m_texts(static_cast<std::size_t>(count))
{
    for (std::size_t item = 0; item < m_entries.size(); ++item)
        m_entries[item].item = static_cast<quint32>(item);
}

VisitorTableSortKeys::~VisitorTableSortKeys() = default;

void VisitorTableSortKeys::setKey(int item, quint64 rank, QStringView text)
{
    using namespace visitor_table_sort_keys_cpp;
    OC_ASSERT(m_byText);
    OC_ASSERT(rank < (quint64(1) << (64 - kRankShift)));
    m_entries.at(static_cast<std::size_t>(item)).head = rank << kRankShift;
    m_texts.at(static_cast<std::size_t>(item)) = text;
    // Empty texts share nothing, but they come first anyway: the units the
    // other texts share are still skipped (a column with a few empty cells
    // would otherwise have all its texts read again and again).
    if (text.isEmpty())
        return;
    if (m_sharedUnits < 0) {
        m_firstText = text;
        m_sharedUnits = text.size();
    } else {
        m_sharedUnits = sharedStart(m_firstText, text, m_sharedUnits);
    }
}

void VisitorTableSortKeys::setKey(int item, quint64 rank, const std::array<quint8, 16>& bytes)
{
    using namespace visitor_table_sort_keys_cpp;
    m_byText = false;
    Entry& entry = m_entries.at(static_cast<std::size_t>(item));
    entry.head = rank;
    entry.high = bigEndian(bytes.data());
    entry.low = bigEndian(bytes.data() + 8);
}

std::vector<int> VisitorTableSortKeys::order(Qt::SortOrder sortOrder)
{
    if (m_byText) {
        std::vector<Run> work;
        if (m_entries.size() > 1)
            // Texts left unset are empty.
            sortTexts({0, m_entries.size(), 0}, std::max<qsizetype>(m_sharedUnits, 0), sortOrder, &work);
        while (!work.empty()) {
            const Run run = work.back();
            work.pop_back();
            sortTexts(run, sharedUnits(run), sortOrder, &work);
        }
    } else {
        sortEntries(0, m_entries.size(), sortOrder);
    }
    std::vector<int> items;
    items.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        items.push_back(static_cast<int>(entry.item));
    return items;
}

void VisitorTableSortKeys::sortEntries(std::size_t first, std::size_t last, Qt::SortOrder sortOrder)
{
    using namespace visitor_table_sort_keys_cpp;
    const auto begin = m_entries.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = m_entries.begin() + static_cast<std::ptrdiff_t>(last);
    if (sortOrder == Qt::AscendingOrder)
        std::sort(begin, end, EntryBefore<Entry, false>());
    else
        std::sort(begin, end, EntryBefore<Entry, true>());
}

void VisitorTableSortKeys::sortTexts(const Run& run, qsizetype shared, Qt::SortOrder sortOrder,
                                     std::vector<Run>* work)
{
    using namespace visitor_table_sort_keys_cpp;
    const qsizetype offset = run.offset + shared;
    for (std::size_t i = run.first; i < run.last; ++i) {
        if (i + kAhead < run.last)
            __builtin_prefetch(m_texts[m_entries[i + kAhead].item].data() + offset);
        pack(&m_entries[i], offset);
    }
    sortEntries(run.first, run.last, sortOrder);
    for (std::size_t first = run.first; first < run.last;) {
        std::size_t last = first + 1;
        while (last < run.last && sameKey(m_entries[first], m_entries[last]))
            ++last;
        if (last - first > 1 && m_entries[first].rest > kPackedUnits + 1)
            work->push_back({first, last, offset + kPackedUnits});
        first = last;
    }
}

qsizetype VisitorTableSortKeys::sharedUnits(const Run& run) const
{
    using namespace visitor_table_sort_keys_cpp;
    const QStringView model = m_texts[m_entries[run.first].item].sliced(run.offset);
    qsizetype shared = model.size();
    for (std::size_t i = run.first + 1; i < run.last && shared > 0; ++i) {
        if (i + kAhead < run.last)
            __builtin_prefetch(m_texts[m_entries[i + kAhead].item].data() + run.offset);
        shared = sharedStart(model, m_texts[m_entries[i].item].sliced(run.offset), shared);
    }
    return shared;
}

void VisitorTableSortKeys::pack(Entry* entry, qsizetype offset) const
{
    using namespace visitor_table_sort_keys_cpp;
    const QStringView text = m_texts[entry->item];
    const qsizetype left = text.size() - offset;
    if (left < 0) {
        // Only an empty text ends before the shared units: it goes first.
        entry->head &= kRankBits;
        entry->high = 0;
        entry->low = 0;
        entry->rest = 0;
        return;
    }
    quint64 words[3] = {0, 0, 0};
    for (qsizetype i = 0; i < kPackedUnits; ++i) {
        const quint64 unit = i < left ? text[offset + i].unicode() : 0;
        // Units 0-2 go to the first word, 3-6 to the second, 7-10 to the third.
        quint64& word = words[(i + 1) / 4];
        word = word << 16 | unit;
    }
    entry->head = (entry->head & kRankBits) | words[0];
    entry->high = words[1];
    entry->low = words[2];
    entry->rest = static_cast<quint32>(std::min(left, kPackedUnits + 1) + 1);
}

} // namespace visitor_list_view_impl
