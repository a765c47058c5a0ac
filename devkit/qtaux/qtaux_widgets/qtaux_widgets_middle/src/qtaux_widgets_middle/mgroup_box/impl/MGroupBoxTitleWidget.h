#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QWidget>

class MCheckBox;
class MGroupBox;
class MLabel;

// The title line of an MGroupBox: an optional icon in a square at the left,
// the elided title and a toggle switch (hidden and checked at first).
class MGroupBoxTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MGroupBoxTitleWidget(MGroupBox* groupBox);

    void setIcon(const SvgIcon& icon);
    const SvgIcon& icon() const { return m_icon; }
    MLabel* titleLabel() const { return m_titleLabel; }
    MCheckBox* toggle() const { return m_toggle; }

    // Where the icon is drawn for the current height.
    QRect iconRect() const;

signals:
    void toggled(bool isChecked);

public slots:
    void updateTitleLabelColor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMargins();

    SvgIcon m_icon;
    MLabel* m_titleLabel;
    MCheckBox* m_toggle;
};
