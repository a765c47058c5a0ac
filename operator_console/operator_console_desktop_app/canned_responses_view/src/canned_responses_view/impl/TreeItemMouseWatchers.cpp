/*
 * Watches the mouse over a tree for two purposes. One watcher filters the viewport's move and
 * leave events and reports the previous and the present position until the view is destroyed. The
 * other holds a clicked row back behind a single-shot timer, so that a double click in the
 * meantime can cancel the toggle and ask for sending instead. Both are children of the view they
 * watch.
 */
#include "canned_responses_view/impl/TreeItemMouseWatchers.h"

#include "canned_responses_view/impl/CannedResponsesTreeItems.h"
#include "canned_responses_view/impl/CannedResponsesTreeView.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QTreeWidget>

namespace canned_responses_view_impl {

TreeItemTrackingModel::TreeItemTrackingModel(QAbstractItemView* view)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
{
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
    // The view announces its end before it deletes its viewport, which still
    // sends events on its way out: from then on nothing is watched.
    connect(view, &QObject::destroyed, this, &TreeItemTrackingModel::stopWatching);
}

QModelIndex TreeItemTrackingModel::hoveredIndex() const
{
    if (m_view == nullptr)
        return QModelIndex();
    return m_view->indexAt(m_viewport->mapFromGlobal(QCursor::pos()));
}

bool TreeItemTrackingModel::eventFilter(QObject* watched, QEvent* event)
{
    if (m_view != nullptr && watched == m_viewport) {
        if (event->type() == QEvent::MouseMove) {
            // The last position is kept in global coordinates and mapped only now, so it fits the
            // viewport's present place on the screen.
            const QPoint prev = m_viewport->mapFromGlobal(m_lastGlobalPosition);
            m_lastGlobalPosition = QCursor::pos();
            emit mousePositionChanged(prev, m_viewport->mapFromGlobal(m_lastGlobalPosition));
        } else if (event->type() == QEvent::Leave) {
            const QPoint prev = m_viewport->mapFromGlobal(m_lastGlobalPosition);
            m_lastGlobalPosition = QPoint();
            emit mousePositionChanged(prev, QPoint());
        }
    }
    return QObject::eventFilter(watched, event);
}

void TreeItemTrackingModel::stopWatching()
{
    if (m_view == nullptr)
        return;
    m_viewport->removeEventFilter(this);
    m_view = nullptr;
}

TreeItemClickWatcher::TreeItemClickWatcher(QTreeWidget* tree)
    : QObject(tree)
    , m_tree(tree)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TreeItemClickWatcher::onTimeout);
    connect(tree, &QTreeWidget::itemClicked, this, &TreeItemClickWatcher::onItemClicked);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &TreeItemClickWatcher::onItemDoubleClicked);
}

void TreeItemClickWatcher::onItemClicked(QTreeWidgetItem* item)
{
    auto* tree = static_cast<CannedResponsesTreeView*>(m_tree);
    // The persistent index turns invalid if the row is removed before the timer fires, where an
    // item pointer would dangle.
    m_index = tree->indexFromItem(item);
    m_timer->start(100);
}

void TreeItemClickWatcher::onTimeout()
{
    if (!m_index.isValid())
        return;
    QTreeWidgetItem* item = static_cast<CannedResponsesTreeView*>(m_tree)->itemFromIndex(m_index);
    if (item != nullptr)
        item->setExpanded(!item->isExpanded());
}

void TreeItemClickWatcher::onItemDoubleClicked(QTreeWidgetItem* item)
{
    // A folder's timer keeps running from the first click, so a double click toggles it once.
    if (AbstractTreeItemType::fromItem(item) != AbstractTreeItemType::Title)
        return;
    if (!m_timer->isActive()) {
        onItemClicked(item);
        return;
    }
    // Stopped before the emit, so the title is not toggled as well. Nothing of this object is used
    // after the emit, since a receiver may run a dialog during which the tree is destroyed.
    m_timer->stop();
    emit static_cast<CannedResponsesTreeView*>(m_tree)->sendCannedResponseTextRequested(
        static_cast<TitleTreeItem*>(item)->cannedResponse().text());
}

} // namespace canned_responses_view_impl
