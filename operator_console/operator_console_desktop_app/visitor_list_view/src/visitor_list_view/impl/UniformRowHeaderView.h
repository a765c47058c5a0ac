#pragma once

#include <QHeaderView>
#include <QList>

namespace visitor_list_view_impl {

// The vertical header of a table whose rows all have the default height and
// are never hidden or moved: when rows come or leave or the rows' layout
// changes, it only adds or drops sections at its end, which leaves the same
// sections. Qt's own header walks or moves every section on each such change,
// which made each departure or moved row cost as much as the whole list.
// While a section is hidden or moved, Qt's own handling runs.
class UniformRowHeaderView : public QHeaderView
{
public:
    explicit UniformRowHeaderView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

private:
    bool isUniform() const;
    void fitToRowCount();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onLayoutAboutToBeChanged(const QList<QPersistentModelIndex>& parents, QAbstractItemModel::LayoutChangeHint hint);
    void onLayoutChanged(const QList<QPersistentModelIndex>& parents, QAbstractItemModel::LayoutChangeHint hint);

    QList<QMetaObject::Connection> m_connections;
    bool m_layoutChangeByQt = false;
};

} // namespace visitor_list_view_impl
