/*
 * Sorts column 0 by the time parsed back from its displayed text, and other columns by the base
 * class's comparison; times with the same text compare equal.
 */
#include "impl/CustomSortFilterProxyModel.h"

#include "impl/EventsTableModel.h"

#include <QDateTime>
#include <QLocale>

namespace event_list_view_impl {

CustomSortFilterProxyModel::CustomSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool CustomSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != 0 || right.column() != 0)
        return QSortFilterProxyModel::lessThan(left, right);
    // The C locale reads English month names whatever the system's language.
    const QLocale posix = QLocale::c();
    const QDateTime leftTime = posix.toDateTime(sourceModel()->data(left, Qt::DisplayRole).toString(), dateTimeFormat());
    const QDateTime rightTime =
        posix.toDateTime(sourceModel()->data(right, Qt::DisplayRole).toString(), dateTimeFormat());
    return leftTime < rightTime;
}

} // namespace event_list_view_impl
