/*
 * Builds a row from an icon and a label, keeps it in step with its action and runs the action on a
 * click. Each change of the action leads to adjust(), which sets state, visibility and tool tip;
 * layOut() runs only at construction and on a new alignment. A click goes from the watcher to
 * onClicked(), which lets receivers of an MAction cancel before it triggers. The action may vanish
 * at any time, so each of these steps tests the pointer first.
 */
#include "qtaux_widgets_middle/action_widget/impl/ActionWidget.h"

#include "qtaux_widgets_middle/action_widget/impl/ActionWidgetParts.h"

#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

#include "qtaux_gui/DpiInfo.h"

#include <QAction>
#include <QBoxLayout>

ActionWidget::ActionWidget(QAction* action, QWidget* parent)
    : QWidget(parent)
    , m_action(action)
    , m_icon(new action_widget_impl::ActionWidgetIcon(action, this))
    , m_label(new action_widget_impl::ActionWidgetLabel(action, this))
{
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHoverHighlightEnabled(true);
    watcher->setPressHighlightEnabled(true);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &ActionWidget::onClicked);
    setCursor(Qt::PointingHandCursor);
    // Deferred, so a row whose action dies during its own click is not destroyed while that click
    // is still being handled.
    connect(action, &QObject::destroyed, this, &QObject::deleteLater);
    connect(action, &QAction::changed, this, &ActionWidget::adjust);
    layOut();
    adjust();
}

void ActionWidget::setContentAlignment(Qt::Alignment alignment)
{
    if (alignment == m_contentAlignment)
        return;
    m_contentAlignment = alignment;
    layOut();
    adjust();
}

void ActionWidget::layOut()
{
    if (!m_action)
        return;
    // A widget takes a new layout only once the old one is gone. Icon and label survive this, as
    // they are children of the row.
    delete layout();
    const DpiInfo dpi(this);
    setMinimumWidth(dpi.scaledX(96));
    if (m_action->isSeparator()) {
        setFixedHeight(dpi.scaledY(4));
        return;
    }
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(m_contentAlignment);
    layout->setContentsMargins(dpi.scaled(QMargins(10, 10, 16, 10)));
    layout->setSpacing(dpi.scaledX(8));
    layout->addWidget(m_icon);
    layout->addWidget(m_label);
}

void ActionWidget::adjust()
{
    if (!m_action)
        return;
    const bool separator = m_action->isSeparator();
    setEnabled(m_action->isEnabled() && !separator);
    setVisible(m_action->isVisible());
    // A centred row drops the empty icon so that the text sits in the middle; other rows keep its
    // space, which lines their texts up.
    const bool noImage = m_icon->image().isNull() && m_contentAlignment.testFlag(Qt::AlignHCenter);
    m_icon->setVisible(!separator && !noImage);
    m_label->setVisible(!separator);
    if (m_action->toolTip() != m_action->text())
        setToolTip(PlainToolTip::ofAction(m_action));
    update();
}

void ActionWidget::onClicked()
{
    // The action clicked runs unless a receiver cancels it, whatever a
    // receiver below does to the row: it may delete the row or the action.
    const QPointer<QAction> action = m_action;
    if (!action || !action->isEnabled())
        return;
    const QPointer<ActionWidget> self(this);
    if (auto* mAction = qobject_cast<MAction*>(action.data())) {
        bool cancelTrigger = false;
        emit mAction->clicked(&cancelTrigger);
        if (cancelTrigger || !action)
            return;
    }
    // The menu that hides on this may take the row with it; the action still
    // runs.
    if (self)
        emit beforeActionTrigger();
    if (action)
        action->trigger();
}
