/*
 * Keeps a vertical header in step with its model by comparing section and row counts instead of
 * tracking which rows changed. setModel swaps Qt's row and layout handlers for the ones here, and
 * each of these picks a path: fitToRowCount while isUniform holds, otherwise Qt's own handler.
 */
#include "visitor_list_view/impl/UniformRowHeaderView.h"

#include <algorithm>

namespace visitor_list_view_impl {

UniformRowHeaderView::UniformRowHeaderView(QWidget* parent)
    : QHeaderView(Qt::Vertical, parent)
{
}

void UniformRowHeaderView::setModel(QAbstractItemModel* newModel)
{
    // Drops the links to the former model first; otherwise its signals would still resize this
    // header.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    // The base class makes its connections in this call, so the disconnects below can find them
    // only afterwards.
    QHeaderView::setModel(newModel);
    if (newModel == nullptr)
        return;
    // Qt's handlers are replaced only where they are found, and all of them
    // or none: ours call them back for headers that are not uniform.
    if (disconnect(newModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
                   SLOT(sectionsInserted(QModelIndex, int, int))))
        m_connections.append(
            connect(newModel, &QAbstractItemModel::rowsInserted, this, &UniformRowHeaderView::onRowsInserted));
    const bool removalFound = disconnect(newModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
                                         SLOT(_q_sectionsRemoved(QModelIndex, int, int)));
    if (removalFound)
        m_connections.append(
            connect(newModel, &QAbstractItemModel::rowsRemoved, this, &UniformRowHeaderView::onRowsRemoved));
    const bool aboutFound = disconnect(
        newModel, SIGNAL(layoutAboutToBeChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)),
        this, SLOT(_q_sectionsAboutToBeChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)));
    if (!aboutFound)
        return;
    if (!disconnect(newModel,
                    SIGNAL(layoutChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)), this,
                    SLOT(_q_sectionsChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)))) {
        // Qt's two layout slots work as a pair, the first noting state that the second uses. With
        // only the first one found, it is connected again and Qt keeps both.
        connect(newModel, SIGNAL(layoutAboutToBeChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)),
                this, SLOT(_q_sectionsAboutToBeChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)));
        return;
    }
    m_connections.append(connect(newModel, &QAbstractItemModel::layoutAboutToBeChanged, this,
                                 &UniformRowHeaderView::onLayoutAboutToBeChanged));
    m_connections.append(
        connect(newModel, &QAbstractItemModel::layoutChanged, this, &UniformRowHeaderView::onLayoutChanged));
}

bool UniformRowHeaderView::isUniform() const
{
    // Section heights are not checked; equal heights are a condition the table has to meet.
    return !sectionsMoved() && hiddenSectionCount() == 0;
}

void UniformRowHeaderView::fitToRowCount()
{
    const int rows = model()->rowCount(rootIndex());
    // With 10 sections, 13 rows give the range 10 to 12, which appends three; 7 rows give 6 to 6,
    // which cuts the header after section 6. No rows would give -1 to -1, so that case uses the
    // overload that reads the count from the model.
    if (rows == 0)
        initializeSections();
    else if (rows != count())
        initializeSections(std::min(count(), rows - 1), rows - 1);
    viewport()->update();
}

void UniformRowHeaderView::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent != rootIndex() || !isUniform()) {
        sectionsInserted(parent, first, last);
        return;
    }
    fitToRowCount();
}

void UniformRowHeaderView::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent != rootIndex() || !isUniform()) {
        // The slot is private to QHeaderView, so it is called by name, directly, before this
        // handler returns.
        QMetaObject::invokeMethod(this, "_q_sectionsRemoved", Qt::DirectConnection, Q_ARG(QModelIndex, parent),
                                  Q_ARG(int, first), Q_ARG(int, last));
        return;
    }
    fitToRowCount();
}

void UniformRowHeaderView::onLayoutAboutToBeChanged(const QList<QPersistentModelIndex>& parents,
                                                    QAbstractItemModel::LayoutChangeHint hint)
{
    // Remembered until onLayoutChanged, so that both halves of one layout change take the same
    // path even if isUniform changes in between.
    m_layoutChangeByQt = !isUniform();
    if (m_layoutChangeByQt)
        QMetaObject::invokeMethod(this, "_q_sectionsAboutToBeChanged", Qt::DirectConnection,
                                  Q_ARG(QList<QPersistentModelIndex>, parents),
                                  Q_ARG(QAbstractItemModel::LayoutChangeHint, hint));
}

void UniformRowHeaderView::onLayoutChanged(const QList<QPersistentModelIndex>& parents,
                                           QAbstractItemModel::LayoutChangeHint hint)
{
    if (m_layoutChangeByQt) {
        QMetaObject::invokeMethod(this, "_q_sectionsChanged", Qt::DirectConnection,
                                  Q_ARG(QList<QPersistentModelIndex>, parents),
                                  Q_ARG(QAbstractItemModel::LayoutChangeHint, hint));
        return;
    }
    fitToRowCount();
}

} // namespace visitor_list_view_impl
