/*
 * Keeps the records sorted by message id and their top edges as running sums of the heights.
 * Changes only lower m_dirtyFrom, the first entry of m_tops that may be out of date; top(),
 * totalHeight() and indexAtY() have sumUp() repair the rest before they read.
 */
#include "text_message_pane/impl/TextMessageRecords.h"

#include "qtaux_core/prime/Saturating.h"

#include <algorithm>

namespace text_message_pane_impl {

bool TextMessageRecords::isGrouped(const TextMessageWidgetData& previous, const TextMessageWidgetData& data)
{
    // Exactly 60000 ms still groups, 60001 does not.
    return previous.m_messageAuthorId == data.m_messageAuthorId
        && Saturating::sub(data.m_createdUtcMillis, previous.m_createdUtcMillis) <= 60000;
}

int TextMessageRecords::lowerBound(qint64 textMessageId) const
{
    const auto it = std::lower_bound(m_records.begin(), m_records.end(), textMessageId,
                                     [](const Record& record, qint64 id) { return record.m_data.m_textMessageId < id; });
    return int(it - m_records.begin());
}

int TextMessageRecords::indexOf(qint64 textMessageId) const
{
    const int index = lowerBound(textMessageId);
    return index < count() && at(index).m_data.m_textMessageId == textMessageId ? index : -1;
}

// The index is taken as given: it must come from lowerBound(), or the binary searches stop
// working.
void TextMessageRecords::insert(int index, Record record)
{
    m_records.insert(m_records.begin() + index, std::move(record));
    m_dirtyFrom = qMin(m_dirtyFrom, index);
}

void TextMessageRecords::remove(int index)
{
    m_records.erase(m_records.begin() + index);
    m_dirtyFrom = qMin(m_dirtyFrom, index);
}

void TextMessageRecords::clear()
{
    m_records.clear();
    m_dirtyFrom = 0;
}

bool TextMessageRecords::setNickNameVisible(int index, bool visible)
{
    Record& record = at(index);
    if (record.m_nickNameVisible == visible)
        return false;
    record.m_nickNameVisible = visible;
    // The nickname line changes the height; the old one stays as an estimate until the next
    // measurement.
    record.m_heightKnown = false;
    return true;
}

bool TextMessageRecords::regroupAround(int index)
{
    bool changed = false;
    // A flag depends only on the record and the one above it, so a change at index reaches index +
    // 1 at most.
    for (int i = qMax(0, index); i <= index + 1 && i < count(); ++i)
        changed |= setNickNameVisible(i, i == 0 || !isGrouped(at(i - 1).m_data, at(i).m_data));
    return changed;
}

void TextMessageRecords::regroupAll()
{
    for (int i = 0; i < count(); ++i)
        setNickNameVisible(i, i == 0 || !isGrouped(at(i - 1).m_data, at(i).m_data));
}

void TextMessageRecords::setHeight(int index, int height, bool known)
{
    Record& record = at(index);
    record.m_heightKnown = known;
    if (record.m_height == height)
        return;
    record.m_height = height;
    // A record's own top does not depend on its height, only those below do.
    m_dirtyFrom = qMin(m_dirtyFrom, index + 1);
}

void TextMessageRecords::sumUp() const
{
    const int n = count();
    if (m_dirtyFrom > n && int(m_tops.size()) == n + 1)
        return;
    m_tops.resize(size_t(n) + 1);
    // Heights 10, 20, 30 give the tops 0, 10, 30, 60, the last being the total. Setting the second
    // height to 25 marks entry 2, and only 35 and 65 are computed again.
    int from = qMin(m_dirtyFrom, n);
    if (from == 0) {
        m_tops[0] = 0;
        from = 1;
    }
    for (int i = from; i <= n; ++i)
        m_tops[size_t(i)] = m_tops[size_t(i) - 1] + m_records[size_t(i) - 1].m_height;
    m_dirtyFrom = n + 1;
}

int TextMessageRecords::top(int index) const
{
    sumUp();
    return m_tops[size_t(index)];
}

int TextMessageRecords::totalHeight() const
{
    sumUp();
    return m_tops.back();
}

int TextMessageRecords::indexAtY(int y) const
{
    if (m_records.empty())
        return -1;
    sumUp();
    // The total is left out of the search. With tops 0, 10, 30, y = 10 finds the 30 and so yields
    // record 1; a negative y is raised to 0.
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end() - 1, y);
    return qBound(0, int(it - m_tops.begin()) - 1, count() - 1);
}

} // namespace text_message_pane_impl
