#pragma once

#include "model_core/model_entities/CannedResponse.h"

#include <QImage>
#include <QPointer>
#include <QTreeWidgetItem>

class ViewContext;

namespace canned_responses_view_impl {

class ContentTreeItem;
class ContentTreeItemWidget;

// The kind of a row of the canned responses tree, by its item type.
class AbstractTreeItemType
{
public:
    enum Value
    {
        None = 0,
        Path = QTreeWidgetItem::UserType + 1,
        Title = QTreeWidgetItem::UserType + 2,
        Content = QTreeWidgetItem::UserType + 3
    };

    // None for no item and for a plain item; an unknown type is logged.
    static Value fromItem(const QTreeWidgetItem* item);
};

// A row of the canned responses tree: a folder, a response's title, or the
// text row under a title.
class AbstractTreeItem : public QTreeWidgetItem
{
public:
    // Appended as the last child of the parent.
    AbstractTreeItem(QTreeWidgetItem* parent, AbstractTreeItemType::Value type);

    // The picture at the row's left for its state; null outside a tree.
    virtual QImage image() const = 0;
    // The number of ancestors (0 at the top level).
    int depth() const;
};

// A folder: an owner ("Company") or a segment of a response's group path.
class PathTreeItem : public AbstractTreeItem
{
public:
    explicit PathTreeItem(QTreeWidgetItem* parent);
    QImage image() const override;
};

// A response's title, with its text row as its only child.
class TitleTreeItem : public AbstractTreeItem
{
public:
    TitleTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse, QTreeWidgetItem* parent);

    const CannedResponse& cannedResponse() const { return m_cannedResponse; }
    ContentTreeItem* contentItem() const { return m_contentItem; }
    void setContentSizeHint(const QSize& size);
    QImage image() const override;

private:
    ViewContext* m_viewContext;
    CannedResponse m_cannedResponse;
    ContentTreeItem* m_contentItem;
};

// The text row of a response; its widget is made on the first expansion of
// the title.
class ContentTreeItem : public AbstractTreeItem
{
public:
    ContentTreeItem(ViewContext* viewContext, const CannedResponse& cannedResponse, QTreeWidgetItem* parent);
    // The row's widget, which the tree deletes later, forgets the row.
    ~ContentTreeItem() override;

    const CannedResponse& cannedResponse() const { return m_cannedResponse; }
    ContentTreeItemWidget* widget() const;
    // Makes the row's widget and installs it in the tree, once.
    void ensureWidget();
    QImage image() const override { return QImage(); }

private:
    ViewContext* m_viewContext;
    CannedResponse m_cannedResponse;
    QPointer<QWidget> m_widget;
};

} // namespace canned_responses_view_impl
