#pragma once

#include <QTreeWidget>

class ViewContext;

namespace canned_responses_view_impl {

class TitleTreeItem;
class TreeItemClickWatcher;
class TreeItemTrackingModel;

// The tree of canned responses: no header, branch lines or indentation; its
// delegate paints folder and title rows with the current and the hovered
// row highlighted, and text rows show only their widget. A click toggles a
// row 100 ms later; a quick double click on a title sends the response.
class CannedResponsesTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    CannedResponsesTreeView(ViewContext* viewContext, QWidget* parent);

    using QAbstractItemView::scheduleDelayedItemsLayout;
    using QTreeWidget::indexFromItem;
    using QTreeWidget::itemFromIndex;

    // Repaints the item's row.
    void updateItem(QTreeWidgetItem* item);
    TitleTreeItem* titleItemByCannedResponseId(const QString& cannedResponseId) const;
    // The owner folder and group path of the first selected row.
    QString currentPath() const;
    // The text of the current row when it is a title, else empty.
    QString currentCannedResponseText() const;
    // The row under the mouse cursor.
    QModelIndex hoveredIndex() const;
    TreeItemClickWatcher* clickWatcher() const { return m_clickWatcher; }

signals:
    void insertCannedResponseTextRequested(const QString& text);
    void sendCannedResponseTextRequested(const QString& text);
    void copyCannedResponseTextRequested(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private slots:
    void onMousePositionChanged(const QPoint& prev, const QPoint& current);
    void onItemExpanded(QTreeWidgetItem* item);

private:
    ViewContext* m_viewContext;
    TreeItemTrackingModel* m_trackingModel;
    TreeItemClickWatcher* m_clickWatcher;
};

} // namespace canned_responses_view_impl
