/*
 * Paints folder and title rows and reports row sizes for the tree. Each row is resolved from its
 * index to its tree item, which supplies the depth, the picture and the size hint, while colours,
 * font and text come from the style option.
 */
#include "canned_responses_view/impl/TreeItemStyleDelegate.h"

#include "canned_responses_view/impl/CannedResponsesTreeItems.h"
#include "canned_responses_view/impl/CannedResponsesTreeView.h"
#include "canned_responses_view/impl/TreeItemMetrics.h"

#include <QPainter>

namespace canned_responses_view_impl {

TreeItemStyleDelegate::TreeItemStyleDelegate(CannedResponsesTreeView* tree)
    : QStyledItemDelegate(tree)
    , m_tree(tree)
{
}

void TreeItemStyleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QTreeWidgetItem* item = m_tree->itemFromIndex(index);
    const AbstractTreeItemType::Value type = AbstractTreeItemType::fromItem(item);
    if (type != AbstractTreeItemType::Path && type != AbstractTreeItemType::Title)
        return;
    const auto* treeItem = static_cast<const AbstractTreeItem*>(item);
    const TreeItemMetrics metrics{DpiInfo(m_tree)};

    // The painter is shared by the rows, so font and pen are put back at the end.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    QRect rect = option.rect;
    // Selection wins over hovering: a selected row under the mouse keeps the selected look.
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(rect, option.palette.color(QPalette::Window));
    } else if (option.state.testFlag(QStyle::State_MouseOver)) {
        painter->fillRect(rect, option.palette.color(QPalette::Highlight));
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    }
    // With iconWidth 14, iconSpacing 8 and a left margin of 15, depth 2 starts 22 * 2 + 15 = 59
    // from the left edge. The background is filled before this, so it spans the full row.
    rect.setLeft(rect.left() + (metrics.iconWidth + metrics.iconSpacing) * treeItem->depth() + metrics.margins.left());
    rect.setRight(rect.right() - metrics.margins.right());

    const QImage image = treeItem->image();
    if (!image.isNull()) {
        // The picture's size is in device pixels: 24 x 28 at a ratio of 2 is drawn as 12 x 14, and
        // in a row 34 high it starts (34 - 14) / 2 = 10 below the top.
        const QSizeF logical = QSizeF(image.size()) / image.devicePixelRatio();
        painter->drawImage(QRectF(QPointF(rect.left(), rect.top() + (rect.height() - logical.height()) / 2.0), logical),
                           image);
        rect.setLeft(rect.left() + qRound(logical.width()) + metrics.iconSpacing);
        // Elided only after the picture and its spacing are taken off the width.
        const QString text = QFontMetrics(option.font).elidedText(option.text, option.textElideMode, rect.width());
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}

QSize TreeItemStyleDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QTreeWidgetItem* item = m_tree->itemFromIndex(index);
    return item != nullptr ? item->sizeHint(0) : QSize();
}

} // namespace canned_responses_view_impl
