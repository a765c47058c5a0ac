#pragma once

#include <QSortFilterProxyModel>

namespace event_list_view_impl {

// Sorts the time column by time (to the second), the text column by text.
class CustomSortFilterProxyModel : public QSortFilterProxyModel
{
public:
    explicit CustomSortFilterProxyModel(QObject* parent);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace event_list_view_impl
