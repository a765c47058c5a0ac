/*
 * Lays out the title label and the toggle in a row and paints the icon itself, in space kept free
 * by the layout's left margin. That margin depends on the icon and on the height, so it is renewed
 * whenever either changes. Toggle changes are passed on through the widget's own toggled signal.
 */
#include "qtaux_widgets_middle/mgroup_box/impl/MGroupBoxTitleWidget.h"

#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QHBoxLayout>
#include <QPainter>

MGroupBoxTitleWidget::MGroupBoxTitleWidget(MGroupBox* groupBox)
    : QWidget(groupBox)
    , m_titleLabel(new MLabel(this))
    , m_toggle(new MCheckBox(this))
{
    m_titleLabel->setElided(true);
    QFont font = m_titleLabel->font();
    FontUtil::stepFontSize(1, &font);
    font.setWeight(QFont::Bold);
    m_titleLabel->setFont(font);

    connect(MPalette::fromObject(this), &MPalette::changed, this, &MGroupBoxTitleWidget::updateTitleLabelColor);
    // The signal reports later palette changes, so the first colour is set by hand.
    updateTitleLabelColor();

    m_toggle->setMode(MCheckBox::ToggleSwitch);
    m_toggle->hide();
    // Done before the toggle is connected below, so this starting state is not announced as a
    // change.
    m_toggle->setChecked(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleLabel);
    layout->addStretch(0);
    layout->addWidget(m_toggle);

    connect(m_toggle, &MCheckBox::toggled, this, &MGroupBoxTitleWidget::toggled);
}

void MGroupBoxTitleWidget::setIcon(const SvgIcon& icon)
{
    m_icon = icon;
    updateMargins();
    update();
}

void MGroupBoxTitleWidget::updateTitleLabelColor()
{
    m_titleLabel->setTextColor(MPalette::fromObject(this)->accentText());
}

QRect MGroupBoxTitleWidget::iconRect() const
{
    // A height of 24 gives a side of 19 (19.2 rounded) and a top offset of 2.
    const int side = qRound(height() * 0.8);
    return QRect(0, (height() - side) / 2, side, side);
}

void MGroupBoxTitleWidget::paintEvent(QPaintEvent*)
{
    if (m_icon.isNull())
        return;
    const QRect rect = iconRect();
    const qreal ratio = devicePixelRatioF();
    // Rendered in device pixels and then tagged with the ratio, so it stays sharp: a 19 wide rect
    // at ratio 2 gives a 38 pixel image drawn 19 wide.
    QImage image = m_icon.toImage(QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)),
                                  Qt::IgnoreAspectRatio);
    image.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(rect.topLeft(), image);
}

void MGroupBoxTitleWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateMargins();
}

void MGroupBoxTitleWidget::updateMargins()
{
    // The icon takes 0.8 of this square, and the rest is the gap before the title.
    layout()->setContentsMargins(m_icon.isNull() ? 0 : height(), 0, 0, 0);
}
