/*
 * Stacks one tile per state and passes each history on to all of them. The tiles are found as
 * direct children of the box, in the order they were created, so no separate list has to be kept.
 */
#include "network_gui/impl/StateMachineView.h"

#include "network_gui/impl/StateWidget.h"

#include <QVBoxLayout>

namespace network_gui_impl {

StateMachineView::StateMachineView(const QString& machineName, QWidget* parent)
    : QGroupBox(QLatin1Char(' ') + machineName + QLatin1Char(' '), parent)
{
}

QList<StateWidget*> StateMachineView::stateWidgets() const
{
    return findChildren<StateWidget*>(Qt::FindDirectChildrenOnly);
}

void StateMachineView::addState(int stateValue, const QString& stateName)
{
    const QList<StateWidget*> existing = stateWidgets();
    // A widget can have only one layout, so the old one goes first; the tiles survive as children
    // of the box. Rebuilding keeps the stretch below the last tile.
    delete layout();
    auto* newLayout = new QVBoxLayout(this);
    for (StateWidget* widget : existing)
        newLayout->addWidget(widget);
    auto* widget = new StateWidget(stateValue, stateName, this);
    connect(widget, &StateWidget::clicked, this, &StateMachineView::stateClicked);
    newLayout->addWidget(widget);
    newLayout->addStretch();
}

void StateMachineView::setHistory(const QList<int>& history, int remainingSeconds)
{
    const QList<StateWidget*> widgets = stateWidgets();
    for (StateWidget* widget : widgets)
        widget->setHistory(history, remainingSeconds);
}

} // namespace network_gui_impl
