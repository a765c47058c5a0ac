#pragma once

#include <QItemDelegate>

class MComboBox;
class QStyleOptionViewItem;

// Paints the items of an MComboBox's list with the palette that governs the
// combo box, and its focus frame only while the combo box asks for one.
class MComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    MComboBoxDelegate(MComboBox* comboBox, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;
    virtual void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const;

private:
    MComboBox* m_comboBox;
};
