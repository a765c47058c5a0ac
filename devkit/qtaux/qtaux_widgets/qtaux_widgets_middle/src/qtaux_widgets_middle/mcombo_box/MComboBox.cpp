/*
 * Dresses a QComboBox with its own scroll bars and item delegate.
 */
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"

#include "qtaux_widgets_middle/mcombo_box/impl/MComboBoxDelegate.h"

#include "qtaux_widgets_base/common/MScrollBar.h"

#include <QAbstractItemView>

MComboBox::MComboBox(QWidget* parent)
    : QComboBox(parent)
{
    QAbstractItemView* list = view();
    list->setVerticalScrollBar(new MScrollBar(Qt::Vertical, list));
    list->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, list));
    // Passed twice: as the source of palette and frame setting, and as the owner that deletes the
    // delegate.
    setItemDelegate(new MComboBoxDelegate(this, this));
}

void MComboBox::setItemFocusFrameVisible(bool isVisible)
{
    if (m_isItemFocusFrameVisible == isVisible)
        return;
    m_isItemFocusFrameVisible = isVisible;
    // The delegate reads the flag while painting, so an open list needs a repaint.
    view()->viewport()->update();
    update();
}
