#include "visitor_list_view/impl/UniformRowHeaderView.h"

namespace visitor_list_view_impl {

UniformRowHeaderView::UniformRowHeaderView(QWidget* parent)
    : QHeaderView(Qt::Vertical, parent)
{
}

void UniformRowHeaderView::setModel(QAbstractItemModel* newModel)
{
    disconnect(m_rowsRemoved);
    QHeaderView::setModel(newModel);
    if (newModel == nullptr)
        return;
    // Only when Qt's own removal handler is found is it replaced.
    if (disconnect(newModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
                   SLOT(_q_sectionsRemoved(QModelIndex, int, int))))
        m_rowsRemoved = connect(newModel, &QAbstractItemModel::rowsRemoved, this, &UniformRowHeaderView::onRowsRemoved);
}

void UniformRowHeaderView::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    const int newCount = model()->rowCount(rootIndex());
    if (parent != rootIndex() || sectionsMoved() || hiddenSectionCount() > 0 || count() != newCount + last - first + 1) {
        QMetaObject::invokeMethod(this, "_q_sectionsRemoved", Qt::DirectConnection, Q_ARG(QModelIndex, parent),
                                  Q_ARG(int, first), Q_ARG(int, last));
        return;
    }
    if (newCount == 0)
        initializeSections();
    else
        initializeSections(newCount - 1, newCount - 1);
}

} // namespace visitor_list_view_impl
