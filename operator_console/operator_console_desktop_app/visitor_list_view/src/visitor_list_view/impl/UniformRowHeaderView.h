#pragma once

#include <QHeaderView>

namespace visitor_list_view_impl {

// The vertical header of a table whose rows all have the default height and
// are never hidden or moved: when rows leave, it drops sections at its end,
// which leaves the same sections. Qt's own header renumbers every section
// behind the removed ones, which made each departure cost as much as the
// whole list. Headers with hidden or moved sections take Qt's own way.
class UniformRowHeaderView : public QHeaderView
{
public:
    explicit UniformRowHeaderView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

private:
    void onRowsRemoved(const QModelIndex& parent, int first, int last);

    QMetaObject::Connection m_rowsRemoved;
};

} // namespace visitor_list_view_impl
