/*
 * Gives the popup list plain Qt scroll bars and a custom item delegate, and repaints when the item
 * focus frame is switched.
 */
#include "MComboBox.h"

#include "MComboBoxDelegate.h"

#include <QAbstractItemView>
#include <QScrollBar>

MComboBox::MComboBox(QWidget* parent)
    : QComboBox(parent)
{
    QAbstractItemView* list = view();
    list->setVerticalScrollBar(new QScrollBar(Qt::Vertical, list));
    list->setHorizontalScrollBar(new QScrollBar(Qt::Horizontal, list));
    setItemDelegate(new MComboBoxDelegate(this, this));
}

void MComboBox::setItemFocusFrameVisible(bool isVisible)
{
    if (m_isItemFocusFrameVisible == isVisible)
        return;
    m_isItemFocusFrameVisible = isVisible;
    // Updating the box alone would not repaint the list's viewport.
    view()->viewport()->update();
    update();
}
