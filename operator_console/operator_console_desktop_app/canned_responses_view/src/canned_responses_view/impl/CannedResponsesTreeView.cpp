/*
 * Drives the canned responses tree: keyboard movement, row highlighting, hover repaints and
 * lookups by row. Expanding a title, by whatever means, emits itemExpanded, and onItemExpanded()
 * then makes the text row's widget, so code that needs the widget must expand the title first. The
 * tracking model reports mouse movement and supplies the hovered row, which drawRow() turns into
 * palette and state for the delegate. Arrow keys pass over text rows, which are entered with
 * Return or Right instead.
 */
#include "canned_responses_view/impl/CannedResponsesTreeView.h"

#include "canned_responses_view/CannedResponsesViewPhrases.h"
#include "canned_responses_view/impl/CannedResponsesTreeItems.h"
#include "canned_responses_view/impl/ContentTreeItemWidget.h"
#include "canned_responses_view/impl/TreeItemMouseWatchers.h"
#include "canned_responses_view/impl/TreeItemStyleDelegate.h"

#include "qtaux_widgets_base/common/MScrollBar.h"

#include "qtaux_gui/MPalette.h"

#include <QKeyEvent>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace canned_responses_view_impl {

CannedResponsesTreeView::CannedResponsesTreeView(ViewContext* viewContext, QWidget* parent)
    : QTreeWidget(parent)
    , m_viewContext(viewContext)
    , m_trackingModel(new TreeItemTrackingModel(this))
{
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Tab reaches the tree but a click does not focus it, so the focus stays where it was.
    setFocusPolicy(Qt::TabFocus);
    viewport()->setAutoFillBackground(false);
    setHeaderHidden(true);
    setIndentation(0);
    setRootIsDecorated(false);
    // Turns off Qt's own toggle on double click, which would otherwise add to the tree's click
    // handling.
    setExpandsOnDoubleClick(false);
    // Rows keep the order in which they were added.
    setSortingEnabled(false);
    setItemDelegate(new TreeItemStyleDelegate(this));
    m_clickWatcher = new TreeItemClickWatcher(this);
    connect(m_trackingModel, &TreeItemTrackingModel::mousePositionChanged, this,
            &CannedResponsesTreeView::onMousePositionChanged);
    connect(this, &QTreeWidget::itemExpanded, this, &CannedResponsesTreeView::onItemExpanded);
}

void CannedResponsesTreeView::updateItem(QTreeWidgetItem* item)
{
    const QModelIndex index = indexFromItem(item, 0);
    if (index.isValid())
        update(index);
}

TitleTreeItem* CannedResponsesTreeView::titleItemByCannedResponseId(const QString& cannedResponseId) const
{
    // The iterator accepts only a non-const tree, hence the cast; nothing is changed. It visits
    // collapsed rows too, so a title is found even inside a closed folder.
    for (QTreeWidgetItemIterator it(const_cast<CannedResponsesTreeView*>(this)); *it != nullptr; ++it) {
        if (AbstractTreeItemType::fromItem(*it) == AbstractTreeItemType::Title) {
            auto* title = static_cast<TitleTreeItem*>(*it);
            if (title->cannedResponse().cannedResponseId() == cannedResponseId)
                return title;
        }
    }
    return nullptr;
}

QString CannedResponsesTreeView::currentPath() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return QString();
    QTreeWidgetItem* item = selected.first();
    switch (AbstractTreeItemType::fromItem(item)) {
    case AbstractTreeItemType::Path: {
        QStringList names;
        // Climbs from the selected folder to the top, where parent() is null and fromItem() gives
        // None. For "Sales" inside "Company" the names become "Company", "Sales" and the result is
        // "Company/Sales".
        for (; AbstractTreeItemType::fromItem(item) == AbstractTreeItemType::Path; item = item->parent())
            names.prepend(item->text(0));
        return names.join(QLatin1Char('/'));
    }
    case AbstractTreeItemType::Title: {
        const CannedResponse& response = static_cast<TitleTreeItem*>(item)->cannedResponse();
        // The title itself is not part of the result; prefix and path are joined just as
        // rebuildTree() does before it splits them into folders.
        return CannedResponsesViewPhrases::ownerPrefix(response.ownerType()) + response.path();
    }
    default:
        return QString();
    }
}

QString CannedResponsesTreeView::currentCannedResponseText() const
{
    QTreeWidgetItem* item = currentItem();
    // Goes by the current row, not the selection. A current text row gives an empty string as
    // well, although it belongs to a response.
    if (AbstractTreeItemType::fromItem(item) != AbstractTreeItemType::Title)
        return QString();
    return static_cast<TitleTreeItem*>(item)->cannedResponse().text();
}

QModelIndex CannedResponsesTreeView::hoveredIndex() const
{
    return m_trackingModel->hoveredIndex();
}

// Return opens a title and moves the focus into its text; on other rows, or when the tree itself
// lacks the focus, it toggles the row. Key_Return is the main key only, as the keypad sends
// Key_Enter.
void CannedResponsesTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        QTreeWidgetItem* item = currentItem();
        if (AbstractTreeItemType::fromItem(item) == AbstractTreeItemType::Title && hasFocus()) {
            auto* title = static_cast<TitleTreeItem*>(item);
            expandItem(title);
            // The widget can be looked up right away because expandItem() has already run
            // onItemExpanded().
            if (QWidget* widget = itemWidget(title->contentItem(), 0)) {
                widget->setFocus(Qt::TabFocusReason);
                setCurrentIndex(indexFromItem(title->contentItem()));
            }
        } else if (item != nullptr) {
            item->setExpanded(!item->isExpanded());
        }
    }
    // The base class gets the key in every case, also after it was handled above.
    QTreeWidget::keyPressEvent(event);
}

// Lets the base class choose the next row and steps in only when that is a text row. An invalid
// result means that the cursor does not move.
QModelIndex CannedResponsesTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTreeWidget::moveCursor(cursorAction, modifiers);
    QTreeWidgetItem* item = itemFromIndex(next);
    if (AbstractTreeItemType::fromItem(item) != AbstractTreeItemType::Content)
        return next;
    if (cursorAction == MoveUp || cursorAction == MoveDown) {
        // Skip the text row: step once more from it.
        const QModelIndex from = currentIndex();
        // The base class steps from the current row, so the text row becomes current for a moment;
        // NoUpdate leaves the selection alone. With title A open above title B, Down from A first
        // gives A's text row and then B.
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        const QModelIndex further = QTreeWidget::moveCursor(cursorAction, modifiers);
        if (AbstractTreeItemType::fromItem(itemFromIndex(further)) != AbstractTreeItemType::Content)
            return further;
        // Nothing beyond the text row: the cursor stays where it was.
        selectionModel()->setCurrentIndex(from, QItemSelectionModel::NoUpdate);
        return QModelIndex();
    }
    // Right on an open title enters its text: the widget takes the focus and the text row becomes
    // the current one.
    if (cursorAction == MoveRight) {
        if (QWidget* widget = itemWidget(item, 0)) {
            widget->setFocus(Qt::TabFocusReason);
            return next;
        }
    }
    // Other moves that would land on a text row, such as End when the last title is open, are
    // dropped.
    return QModelIndex();
}

// Replaces the base painting entirely, so no branch area is drawn. The row's look is passed to the
// delegate through the state flags, palette and text of a copied option.
void CannedResponsesTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    const MPalette* palette = MPalette::fromObject(this);
    opt.palette = palette->qPalette();
    // The current row is tested first, so it keeps the accent colour while the mouse is over it.
    if (index == selectionModel()->currentIndex()) {
        opt.state |= QStyle::State_Selected;
        opt.palette.setColor(QPalette::Window, palette->accent());
        opt.palette.setColor(QPalette::Text, Qt::white);
    } else if (index == hoveredIndex()) {
        opt.state |= QStyle::State_MouseOver;
        // A thin veil over the background: white at 32/255, about 13 percent, on dark and black at
        // 16/255, about 6 percent, on light.
        opt.palette.setColor(QPalette::Highlight, palette->isDark() ? QColor(255, 255, 255, 32) : QColor(0, 0, 0, 16));
        opt.palette.setColor(QPalette::HighlightedText, palette->text0());
    } else {
        // The incoming option may carry Qt's own selected or hover state, which need not agree
        // with the two tests above.
        opt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    }
    QTreeWidgetItem* item = itemFromIndex(index);
    switch (AbstractTreeItemType::fromItem(item)) {
    case AbstractTreeItemType::Path:
        opt.text = item->text(0);
        break;
    case AbstractTreeItemType::Title:
        opt.text = static_cast<TitleTreeItem*>(item)->cannedResponse().title();
        break;
    default:
        break;
    }
    itemDelegateForIndex(index)->paint(painter, opt, index);
}

void CannedResponsesTreeView::onMousePositionChanged(const QPoint& prev, const QPoint& current)
{
    QTreeWidgetItem* before = itemAt(prev);
    QTreeWidgetItem* now = itemAt(current);
    // Movement within one row changes no highlight. Otherwise both rows need a repaint, the old
    // one to lose it and the new one to gain it; either is null where there is no row.
    if (before == now)
        return;
    if (before != nullptr)
        updateItem(before);
    if (now != nullptr)
        updateItem(now);
}

void CannedResponsesTreeView::onItemExpanded(QTreeWidgetItem* item)
{
    if (AbstractTreeItemType::fromItem(item) == AbstractTreeItemType::Title)
        static_cast<TitleTreeItem*>(item)->contentItem()->ensureWidget();
}

} // namespace canned_responses_view_impl
