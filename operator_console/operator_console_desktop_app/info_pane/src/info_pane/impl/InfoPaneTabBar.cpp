/*
 * Lays out four checkable buttons in a row and keeps exactly one checked. A click is turned into
 * the button's position, setCurrentIndex stores it and emits currentIndexChanged, and adjust
 * brings the checked states in line with the stored index. The pane calls the same setCurrentIndex
 * to move the bar.
 */
#include "info_pane/impl/InfoPaneTabBar.h"

#include "info_pane/impl/InfoPaneImpl.h"
#include "info_pane/impl/InfoPanePhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

#include <QHBoxLayout>
#include <QPainter>

namespace info_pane_impl {

InfoPaneTabBar::InfoPaneTabBar(InfoPaneImpl* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    const DpiInfo dpi(this);
    layout->setContentsMargins(dpi.scaledX(10), 0, dpi.scaledX(10), 0);
    // A button's place in this list is its index, so the order must match InfoPaneImpl::page().
    for (const QString& title : {InfoPaneTabBarPhrases::team(), InfoPaneTabBarPhrases::visitors(),
                                 InfoPaneTabBarPhrases::location(), InfoPaneTabBarPhrases::events()})
        layout->addWidget(new MButton(title, this));
    layout->addStretch();
    for (MButton* button : findChildren<MButton*>(Qt::FindDirectChildrenOnly)) {
        connect(button, &QAbstractButton::clicked, this, &InfoPaneTabBar::onButtonClicked);
        button->setCheckable(true);
        button->setClickOnPress(true);
    }
    for (MButton* button : findChildren<MButton*>())
        button->setButtonStyle(MButtonStyleLight::instance());
    adjust();
}

void InfoPaneTabBar::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    adjust();
    emit currentIndexChanged(index);
}

void InfoPaneTabBar::adjust()
{
    // The index counts the direct MButton children, so another such child that is not a tab would
    // shift it.
    const QList<MButton*> buttons = findChildren<MButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setChecked(i == m_currentIndex);
}

void InfoPaneTabBar::onButtonClicked()
{
    // sender() is set only during a signal's call; called directly, this finds -1 and just
    // restores the checks.
    const int position = findChildren<MButton*>(Qt::FindDirectChildrenOnly).indexOf(qobject_cast<MButton*>(sender()));
    if (position != -1)
        setCurrentIndex(position);
    // A click on the checked button has unchecked it, and setCurrentIndex returns early for the
    // same index, so the check is put back here.
    adjust();
}

void InfoPaneTabBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    PaintUtil::drawFrameEdges(MPalette::fromObject(this)->shade2(), Qt::TopEdge, &painter);
}

} // namespace info_pane_impl
