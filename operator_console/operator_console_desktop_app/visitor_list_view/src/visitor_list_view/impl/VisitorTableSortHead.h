#pragma once

#include "visitor_list_view/impl/VisitorTableModelRowData.h"

#include <QtGlobal>

namespace visitor_list_view_impl {

// Where a chat status sorts: in a chat, then waiting, then ended, then none.
int chatStatusRank(VisitorChatStatus status);

// The leading part of a row's sort key for a column, as one number: when two
// rows' heads differ they are in that order, whatever the rest of their keys;
// equal heads leave the order to the full comparison. Sorting a large list
// compares heads held side by side instead of reaching into rows spread over
// memory for most comparisons.
class VisitorTableSortHead
{
public:
    static quint64 of(const VisitorTableModelRowData& row, int column);
    // Whether equal heads mean equal keys for the column (no full comparison needed).
    static bool isWholeKey(int column);
};

} // namespace visitor_list_view_impl
