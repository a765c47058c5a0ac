#pragma once

#include <QSortFilterProxyModel>

class Visitor;

namespace visitor_list_view_impl {

// Sorts and filters the visitor table: addresses by value, hits as numbers,
// the chat status by rank, everything else by the cached cell texts; hides
// visitors not in a chat while the settings ask for that.
class VisitorTableSortFilterModel : public QSortFilterProxyModel
{
public:
    explicit VisitorTableSortFilterModel(QObject* parent);

    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const override;

    // Never null: the shared empty visitor (and a log line) when the source
    // row has none.
    const Visitor* visitorAt(const QModelIndex& sourceIndex) const;
};

} // namespace visitor_list_view_impl
