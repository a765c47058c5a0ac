/*
 * Implements the rows of the canned responses tree and the small state pictures that go with them.
 * A title row creates its text row as a child at once, but the text row's widget waits until
 * ensureWidget() is called with the row inside a tree. Folder and title pictures come from static
 * caches shared by all rows, one entry per combination of states, which cachedTreeImage() fills on
 * demand.
 */
#include "canned_responses_view/impl/CannedResponsesTreeItems.h"

#include "canned_responses_view/impl/CannedResponsesIcons.h"
#include "canned_responses_view/impl/ContentTreeItemWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"

#include <QDebug>
#include <QTreeWidget>

#include <array>

namespace canned_responses_view_impl {

namespace canned_responses_tree_items_cpp {

    // The picture of an item in its state, rendered into the cache entry when
    // the entry is missing or of another size. The white drawings take the
    // palette's grey where they would not stand out (light and not selected,
    // dark and selected).
    QImage cachedTreeImage(QImage* entry, const SvgIcon& icon, const QSize& dipSize, bool isDark, bool isSelected,
                           const QTreeWidget* tree)
    {
        const DpiInfo dpi(tree);
        const double ratio = tree->devicePixelRatioF();
        // Scaled by DPI first and by the device ratio second: if the DPI step leaves 6x6 as it is,
        // a ratio of 1.5 gives 9x9 pixels.
        const QSize pixelSize = (QSizeF(dpi.scaled(dipSize)) * ratio).toSize();
        if (entry->isNull() || entry->size() != pixelSize) {
            *entry = icon.toImage(pixelSize, Qt::IgnoreAspectRatio);
            // Equal flags are exactly the two cases that need grey: light and not selected, or
            // dark and selected.
            if (isDark == isSelected)
                *entry = HslFilter(0, 0, 0, MPalette::fromObject(tree)->gray3()).apply(*entry);
        }
        // Set on a cache hit too, since only the pixel size is compared above and the same size
        // can come from another ratio.
        entry->setDevicePixelRatio(ratio);
        return *entry;
    }

} // namespace canned_responses_tree_items_cpp

AbstractTreeItemType::Value AbstractTreeItemType::fromItem(const QTreeWidgetItem* item)
{
    if (item == nullptr)
        return None;
    switch (item->type()) {
    // 0 is the type Qt gives a plain QTreeWidgetItem, so it is not logged as unknown.
    case 0:
        return None;
    case Path:
    case Title:
    case Content:
        return static_cast<Value>(item->type());
    default:
        qCritical().noquote() << "Unhandled AbstractTreeItemType:" << item->type();
        return None;
    }
}

AbstractTreeItem::AbstractTreeItem(QTreeWidgetItem* parent, AbstractTreeItemType::Value type)
    : QTreeWidgetItem(parent, type)
{
}

int AbstractTreeItem::depth() const
{
    int depth = 0;
    for (const QTreeWidgetItem* p = parent(); p != nullptr; p = p->parent())
        ++depth;
    return depth;
}

PathTreeItem::PathTreeItem(QTreeWidgetItem* parent)
    : AbstractTreeItem(parent, AbstractTreeItemType::Path)
{
}

QImage PathTreeItem::image() const
{
    using namespace canned_responses_tree_items_cpp;
    const QTreeWidget* tree = treeWidget();
    if (tree == nullptr)
        return QImage();
    static std::array<QImage, 8> cache;
    const bool dark = MPalette::fromObject(tree)->isDark();
    const bool selected = isSelected();
    const bool expanded = isExpanded();
    const CannedResponsesIcons& icons = CannedResponsesIcons::instance();
    // The three flags form the index: expanded, light and selected is 4 + 0 + 1 = 5. Each picture
    // has its own size, as the open triangle is wide and the closed one tall.
    return cachedTreeImage(&cache[4 * expanded + 2 * dark + selected], expanded ? icons.treeExpanded : icons.treeExpand,
                           expanded ? QSize(14, 12) : QSize(12, 14), dark, selected, tree);
}

TitleTreeItem::TitleTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse, QTreeWidgetItem* parent)
    : AbstractTreeItem(parent, AbstractTreeItemType::Title)
    , m_viewContext(viewContext)
    , m_cannedResponse(cannedResponse)
{
    setText(0, cannedResponse.title());
    setToolTip(0, PlainToolTip::wrapped(cannedResponse.title()));
    // Passing this as parent makes the text row child 0 of the title, which also owns and deletes
    // it.
    m_contentItem = new ContentTreeItem(viewContext, cannedResponse, this);
}

void TitleTreeItem::setContentSizeHint(const QSize& size)
{
    m_contentItem->setSizeHint(0, size);
}

QImage TitleTreeItem::image() const
{
    using namespace canned_responses_tree_items_cpp;
    const QTreeWidget* tree = treeWidget();
    if (tree == nullptr)
        return QImage();
    static std::array<QImage, 4> cache;
    const bool dark = MPalette::fromObject(tree)->isDark();
    const bool selected = isSelected();
    // Same scheme with two flags: dark and not selected is entry 2.
    return cachedTreeImage(&cache[2 * dark + selected], CannedResponsesIcons::instance().treeElement, QSize(6, 6), dark,
                           selected, tree);
}

ContentTreeItem::ContentTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse,
                                 QTreeWidgetItem* parent)
    : AbstractTreeItem(parent, AbstractTreeItemType::Content)
    , m_viewContext(viewContext)
    , m_cannedResponse(cannedResponse)
{
}

ContentTreeItem::~ContentTreeItem()
{
    // Null when no widget was made or when it has already been destroyed, as m_widget is a
    // QPointer.
    if (ContentTreeItemWidget* row = widget())
        row->forgetItem();
}

ContentTreeItemWidget* ContentTreeItem::widget() const
{
    // The cast holds because ensureWidget() is the only place that sets m_widget.
    return static_cast<ContentTreeItemWidget*>(m_widget.data());
}

void ContentTreeItem::ensureWidget()
{
    QTreeWidget* tree = treeWidget();
    // Outside a tree nothing is made, and a later call can still do it. This matters because
    // rebuildTree() creates the rows before they join the tree.
    if (!m_widget.isNull() || tree == nullptr)
        return;
    auto* widget = new ContentTreeItemWidget(m_viewContext, m_cannedResponse, this);
    m_widget = widget;
    // The tree takes ownership of the widget here; this item keeps only the guarded pointer.
    tree->setItemWidget(this, 0, widget);
}

} // namespace canned_responses_view_impl
