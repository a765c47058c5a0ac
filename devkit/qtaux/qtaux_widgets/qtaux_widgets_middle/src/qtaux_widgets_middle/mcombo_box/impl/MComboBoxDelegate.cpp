/*
 * Paints list items with a palette fetched at paint time, so a changed MPalette shows at the next
 * repaint. The base class does the drawing and calls back into drawFocus for the frame.
 */
#include "qtaux_widgets_middle/mcombo_box/impl/MComboBoxDelegate.h"

#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"

#include "qtaux_gui/MPalette.h"

#include <QStyleOptionViewItem>

MComboBoxDelegate::MComboBoxDelegate(MComboBox* comboBox, QObject* parent)
    : QItemDelegate(parent)
    , m_comboBox(comboBox)
{
}

void MComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option arrives const, so the palette is replaced in a copy.
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    QItemDelegate::paint(painter, copy, index);
}

void MComboBoxDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const
{
    if (m_comboBox->isItemFocusFrameVisible())
        QItemDelegate::drawFocus(painter, option, rect);
}

// Replaces the palette alone; rectangle, state and font stay as the view set them.
void MComboBoxDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex&) const
{
    option->palette = MPalette::fromObject(m_comboBox)->qPalette();
}
