#pragma once

#include <QStyledItemDelegate>

// Draws table cells in the program's look: the palette of the view, one
// translucent blue selection, no focus frame, no word wrap, and the model's
// foreground and background colours where it gives them. Cell tool tips
// show their text as plain text (PlainToolTip): names, titles and addresses
// in the tables come from visitors and the server, and a text of any length
// is cut to what the widest cell shows before it is laid out.
class StyledItemDelegate : public QStyledItemDelegate
{
public:
    explicit StyledItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Draws a whole cell by itself: background, selection, the icon 1 px from the
// left and one elided line of text 3 px after it.
class CustomDrawItemDelegate : public StyledItemDelegate
{
public:
    explicit CustomDrawItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
