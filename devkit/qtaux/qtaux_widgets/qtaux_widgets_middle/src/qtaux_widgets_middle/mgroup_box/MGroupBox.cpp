/*
 * Builds a box whose title line is placed by hand instead of by the layout, so the top content
 * margin keeps the layout's area clear of it. State lives in the title widget's label and toggle:
 * setters and getters forward there, and a toggle change comes back through its toggled signal to
 * adjust(), which enables or disables the contents.
 */
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include "qtaux_widgets_middle/mgroup_box/impl/MGroupBoxTitleWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QResizeEvent>

MGroupBox::MGroupBox(QWidget* parent)
    : MGroupBox(QString(), parent)
{
}

MGroupBox::MGroupBox(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_titleWidget(new MGroupBoxTitleWidget(this))
{
    m_titleWidget->titleLabel()->setText(title);
    QMargins margins = DpiInfo(this).scaled(QMargins(0, 2, 0, 0));
    margins.setTop(margins.top() + m_titleWidget->sizeHint().height());
    setContentsMargins(margins);
    // Slots run in the order they were connected, so the children are already enabled or disabled
    // when outside receivers hear toggled.
    connect(m_titleWidget, &MGroupBoxTitleWidget::toggled, this, &MGroupBox::adjust);
    connect(m_titleWidget, &MGroupBoxTitleWidget::toggled, this, &MGroupBox::toggled);
}

void MGroupBox::setTitle(const QString& title)
{
    m_titleWidget->titleLabel()->setText(title);
}

QString MGroupBox::title() const
{
    return m_titleWidget->titleLabel()->text();
}

void MGroupBox::setIcon(const SvgIcon& icon)
{
    m_titleWidget->setIcon(icon);
}

void MGroupBox::setCheckable(bool isCheckable)
{
    m_titleWidget->toggle()->setVisible(isCheckable);
    // The shown toggle may make the title line taller than at the last resize.
    placeTitleWidget();
    adjust();
}

bool MGroupBox::isCheckable() const
{
    return m_titleWidget->toggle()->isVisible();
}

void MGroupBox::setChecked(bool isChecked)
{
    m_titleWidget->toggle()->setChecked(isChecked);
}

bool MGroupBox::isChecked() const
{
    return m_titleWidget->toggle()->isChecked();
}

void MGroupBox::adjust()
{
    const bool enabled = isChecked();
    // Direct children are enough, as Qt passes the disabled state down to their descendants. The
    // title widget is left out, or an unchecked box would disable the very toggle that checks it
    // again.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != m_titleWidget)
            child->setEnabled(enabled);
    }
}

QSize MGroupBox::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    // The layout knows nothing of the title line, so its width is compared here.
    return QSize(qMax(base.width(), m_titleWidget->sizeHint().width()), base.height());
}

void MGroupBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTitleWidget();
}

void MGroupBox::placeTitleWidget()
{
    m_titleWidget->setGeometry(0, 0, width(), m_titleWidget->sizeHint().height());
}
