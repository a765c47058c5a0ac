#include "visitor_list_view/impl/VisitorTableSortHead.h"

namespace visitor_list_view_impl {

namespace visitor_table_sort_head_cpp {

// The first count UTF-16 units of text, each in 16 bits from the top, padded
// with zeros: numbers that order as the texts' first units do, a text before
// the longer texts it begins.
quint64 leadingUnits(const QString& text, int count)
{
    quint64 head = 0;
    for (int i = 0; i < count; ++i)
        head = (head << 16) | (i < text.size() ? text.at(i).unicode() : 0u);
    return head;
}

} // namespace visitor_table_sort_head_cpp

int chatStatusRank(VisitorChatStatus status)
{
    static const int ranks[] = {0, 3, 2, 1};
    const int value = status.value();
    return value >= 0 && value < 4 ? ranks[value] : 0;
}

quint64 VisitorTableSortHead::of(const VisitorTableModelRowData& row, int column)
{
    using namespace visitor_table_sort_head_cpp;
    if (column < 0 || column >= VisitorTableColumn::ColumnsCount)
        return 0;
    const QString& text = row.m_texts[column];
    switch (column) {
    case VisitorTableColumn::IpAddressColumn:
        return 0;
    case VisitorTableColumn::ChatStatusColumn:
        return quint64(chatStatusRank(row.m_chatStatus));
    case VisitorTableColumn::HitsColumn:
        // Shorter numbers first, then by their digits.
        return (quint64(qMin<qsizetype>(text.size(), 0xffff)) << 48) | leadingUnits(text, 3);
    default:
        return leadingUnits(text, 4);
    }
}

bool VisitorTableSortHead::isWholeKey(int column)
{
    return column == VisitorTableColumn::ChatStatusColumn;
}

} // namespace visitor_list_view_impl
