#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>

class QAbstractItemView;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace canned_responses_view_impl {

// Reports the mouse moving over the rows of an item view, and leaving it,
// so that the rows it left and entered can be repainted.
class TreeItemTrackingModel : public QObject
{
    Q_OBJECT

public:
    explicit TreeItemTrackingModel(QAbstractItemView* view);

    // The view's index under the mouse cursor.
    QModelIndex hoveredIndex() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Both in viewport coordinates.
    void mousePositionChanged(const QPoint& prev, const QPoint& current);

private:
    // Once the view is being destroyed: leaves its viewport alone.
    void stopWatching();

    // Null once the view is being destroyed.
    QAbstractItemView* m_view;
    // The view's viewport when the model was made, which it watches.
    QWidget* m_viewport;
    QPoint m_lastGlobalPosition;
};

// Turns a click on a row into toggling it 100 ms later, and a double click
// on a title whose first click is younger than that into sending it.
class TreeItemClickWatcher : public QObject
{
public:
    explicit TreeItemClickWatcher(QTreeWidget* tree);

    QTimer* timer() const { return m_timer; }
    // Toggles the row clicked last, when it still exists.
    void onTimeout();

private:
    void onItemClicked(QTreeWidgetItem* item);
    void onItemDoubleClicked(QTreeWidgetItem* item);

    QTreeWidget* m_tree;
    QPersistentModelIndex m_index;
    QTimer* m_timer;
};

} // namespace canned_responses_view_impl
