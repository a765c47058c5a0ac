#include "event_list_view/impl/CustomSortFilterProxyModel.h"

#include "event_list_view/impl/EventsTableModel.h"

namespace event_list_view_impl {

CustomSortFilterProxyModel::CustomSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool CustomSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != 0 || right.column() != 0)
        return QSortFilterProxyModel::lessThan(left, right);
    // The time to the second, as the column shows it: events of one second
    // compare equal and keep their list order. Read as a number, not parsed
    // back from the text: a full list is sorted again at every new event.
    return sourceModel()->data(left, EventsTableModel::CreatedSecondsRole).toLongLong()
        < sourceModel()->data(right, EventsTableModel::CreatedSecondsRole).toLongLong();
}

} // namespace event_list_view_impl
