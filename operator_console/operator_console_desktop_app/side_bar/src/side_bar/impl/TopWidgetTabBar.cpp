/*
 * Keeps two exclusive tab buttons in step with the current room and with what the model knows
 * about its visitor. Room changes and a handful of model events lead to updateTabs(), which
 * enables or checks the buttons and then emits tabChanged. Clicks emit the same signal directly,
 * so a listener needs one connection and reads the result through the two query methods.
 */
#include "side_bar/impl/TopWidgetTabBar.h"

#include "side_bar/impl/SideBarPhrases.h"
#include "side_bar/impl/TopWidgetButtonStyle.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/ModelEvent.h"
#include "view_context/ViewContext.h"

#include <QHBoxLayout>
#include <QLabel>

namespace side_bar_impl {

TopWidgetTabBar::TopWidgetTabBar(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_visitorDetailsButton(nullptr)
    , m_navigationsButton(nullptr)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* group = new QWidget(this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(0);
    m_visitorDetailsButton = new MButton(SideBarPhrases::visitorDetails(), group);
    m_navigationsButton = new MButton(SideBarPhrases::navigations(), group);
    for (MButton* button : {m_visitorDetailsButton, m_navigationsButton}) {
        button->setButtonStyle(TopWidgetButtonStyle::instance());
        button->setCheckable(true);
        // Auto-exclusive buttons exclude each other among siblings, so both need the same parent,
        // here the group widget.
        button->setAutoExclusive(true);
        button->setChecked(false);
        // The clicked signal comes from the operator and not from setChecked(), so changes made in
        // code are announced by updateTabs() itself.
        connect(button, &MButton::clicked, this, &TopWidgetTabBar::tabChanged);
    }
    auto* separator = new QLabel(QStringLiteral("|"), group);
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    groupLayout->addWidget(m_visitorDetailsButton, 0, Qt::AlignRight);
    groupLayout->addWidget(separator);
    groupLayout->addWidget(m_navigationsButton, 0, Qt::AlignLeft);
    layout->addWidget(group, 0, Qt::AlignCenter);

    connect(m_viewContext, &ViewContext::currentRoomChanged, this, &TopWidgetTabBar::updateTabs);
    connect(m_viewContext->model(), &Model::modelEvent, this, &TopWidgetTabBar::onModelEvent);
    updateTabs();
}

bool TopWidgetTabBar::isVisitorDetailsTabActive() const
{
    // A disabled button keeps its check mark, so both states count. Without a room neither tab is
    // active, yet the choice is remembered: with navigations checked, closing the room and opening
    // one with a known visitor brings navigations back.
    return m_visitorDetailsButton->isEnabled() && m_visitorDetailsButton->isChecked();
}

bool TopWidgetTabBar::isNavigationsTabActive() const
{
    return m_navigationsButton->isEnabled() && m_navigationsButton->isChecked();
}

void TopWidgetTabBar::updateTabs()
{
    if (Room* room = m_viewContext->currentRoom()) {
        m_visitorDetailsButton->setEnabled(true);
        // The lookup doubles as the test for a known visitor. It is repeated on each call because
        // the answer can change while the room stays the same.
        if (m_viewContext->model()->visitorToRoomRelations()->visitorByRoomId(room->roomId())) {
            m_navigationsButton->setEnabled(true);
            // A room met first with a known visitor still gets its tabs.
            if (!m_visitorDetailsButton->isChecked() && !m_navigationsButton->isChecked())
                m_visitorDetailsButton->setChecked(true);
        } else {
            m_navigationsButton->setEnabled(false);
            // Checking the details button first makes the exclusive pair release navigations. In
            // the other order, unchecking navigations while it is the checked one would be
            // ignored.
            m_visitorDetailsButton->setChecked(true);
            m_navigationsButton->setChecked(false);
        }
    } else {
        // Check marks are left alone here, so that the next room can start from the last choice.
        m_visitorDetailsButton->setEnabled(false);
        m_navigationsButton->setEnabled(false);
    }
    // Emitted even if no button changed, because the room behind an unchanged tab may be another
    // one and TopWidget has to pass on its visitor.
    emit tabChanged();
}

void TopWidgetTabBar::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    // These events can change whether the current room's visitor is known. They are not filtered
    // by room, since updateTabs() looks the current room up again anyway; other events are
    // ignored.
    case ModelEventType::VisitorPoolUpdatedModelEvent:
    case ModelEventType::VisitorPoolLoadingFinishedModelEvent:
    case ModelEventType::VisitorMonitoringChangedModelEvent:
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
    case ModelEventType::VisitorPoolClearedModelEvent:
        updateTabs();
        break;
    default:
        break;
    }
}

} // namespace side_bar_impl
