/*
 * Shows the buttons above the visitor table and keeps them in step with the current visitor, the
 * model and the profile. Clicks do no work here but trigger the shared actions, so buttons and
 * menus behave alike. In the other direction, signals from the table, the model and the profile
 * lead to updateButtons, which works out the enabled states and the bar's visibility from scratch.
 * The freeze button has its own path, since its text and checked state must follow the table's
 * frozen state.
 */
#include "visitor_list_view/impl/ToolBar.h"

#include "visitor_list_view/impl/Actions.h"
#include "visitor_list_view/impl/ToolBarContextMenu.h"
#include "visitor_list_view/impl/VisitorListIcons.h"
#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/VisitorTableConfig.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"
#include "model_core/Model.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/Visitor.h"
#include "model_core/model_events/ModelEvent.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace visitor_list_view_impl {

// The table must have its model before the tool bar is built, because its model and selection
// model are read once, for the connections below.
ToolBar::ToolBar(VisitorTableView* tableView, ViewContext* viewContext, Actions* actions, QWidget* parent)
    : QWidget(parent)
    , m_tableView(tableView)
    , m_actions(actions)
    , m_viewContext(viewContext)
{
    const VisitorListIcons& icons = VisitorListIcons::instance();
    // Each button becomes a child of the tool bar, which owns it and finds it again below when the
    // style is set.
    const auto makeButton = [this](const SvgIcon& icon, const QString& text, const QString& toolTip) {
        auto* button = new MButton(icon, text, this);
        button->setToolTip(toolTip);
        return button;
    };
    m_generalInfoButton =
        makeButton(icons.generalInfoIcon, VisitorListPhrases::generalInfo(), VisitorListPhrases::visitorGeneralInfo());
    m_navigationsButton =
        makeButton(icons.navigationsIcon, VisitorListPhrases::navigations(), VisitorListPhrases::navigations());
    m_goToChatButton = makeButton(icons.goToChatIcon, VisitorListPhrases::goToChat(), VisitorListPhrases::goToChat());
    m_proactiveChatButton = makeButton(icons.proactiveChatIcon, VisitorListPhrases::proactiveChat(),
                                       VisitorListPhrases::proactiveChatInvitation());
    m_findButton = makeButton(Glyphs::search(), VisitorListPhrases::find(), VisitorListPhrases::find());
    m_optionsButton = makeButton(Glyphs::settings(), ViewCommonsPhrases::options(), ViewCommonsPhrases::options());
    m_freezeButton =
        makeButton(icons.freezeListIcon, VisitorListPhrases::freezeTheList(), VisitorListPhrases::freezeTheList());
    m_freezeButton->setCheckable(true);

    auto* layout = new QHBoxLayout(this);
    // The layout's minimum size becomes that of the widget, so the bar cannot be made too narrow
    // for its buttons.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(1, 1, 1, 2);
    layout->setSpacing(DpiInfo(this).scaledX(12));
    for (MButton* button : {m_generalInfoButton, m_navigationsButton, m_goToChatButton, m_proactiveChatButton,
                            m_findButton, m_freezeButton, m_optionsButton})
        layout->addWidget(button);
    // Takes up the spare width, so the buttons stay together at the start of the bar.
    layout->addStretch(1);

    // A button's enabled state and that of its action are separate: the click gets through only if
    // both are enabled.
    connect(m_generalInfoButton, &MButton::clicked, actions->generalInfoAction(), &QAction::trigger);
    connect(m_navigationsButton, &MButton::clicked, actions->navigationsAction(), &QAction::trigger);
    connect(m_goToChatButton, &MButton::clicked, actions->goToChatAction(), &QAction::trigger);
    connect(m_proactiveChatButton, &MButton::clicked, this, [this] {
        // The shared action may have been disabled by a menu for another
        // visitor; a disabled action ignores trigger.
        if (const Visitor* visitor = m_tableView->currentVisitor())
            m_actions->adjustProactiveChatAction(visitor->visitorId());
        m_actions->proactiveChatAction()->trigger();
    });
    connect(m_findButton, &MButton::clicked, actions->findAction(), &QAction::trigger);
    connect(m_optionsButton, &MButton::clicked, actions->optionsAction(), &QAction::trigger);
    // The profile is updated for other settings too; only a change in the visitor table's section
    // matters here, such as showing or hiding this bar.
    connect(viewContext->profile(), &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        if (VisitorTableConfig::getFrom(event.oldConfigSections())
            != VisitorTableConfig::getFrom(event.newConfigSections()))
            updateButtons();
    });
    // Of all the model's events only these two types refresh the buttons.
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if (type == ModelEventType::VisitorPoolUpdatedModelEvent
            || type == ModelEventType::RoomProactivePendingChangedModelEvent)
            updateButtons();
    });
    connect(m_freezeButton, &MButton::clicked, this, &ToolBar::onFreezeButtonClicked);
    // The list can also be frozen from a menu; this signal brings the table's state back to the
    // button.
    connect(tableView, &VisitorTableView::signalFreezeUnfreezeVisitorList, this, &ToolBar::showFrozen);
    // The row is enough here: moving to another cell of the same row keeps the same visitor.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ToolBar::updateButtons);
    connect(tableView->model(), &QAbstractItemModel::dataChanged, this, &ToolBar::updateButtons);
    // No signal has arrived yet, so the first state is set by hand.
    updateButtons();
    // Runs after all buttons exist; one created later would not get the light style.
    for (MButton* button : findChildren<MButton*>())
        button->setButtonStyle(MButtonStyleLight::instance());
}

void ToolBar::updateButtons()
{
    // Looked up at each call and not stored, so the tool bar holds no pointer to a visitor that
    // may go away.
    const Visitor* visitor = m_tableView->currentVisitor();
    const bool hasVisitor = visitor != nullptr;
    Model* model = m_viewContext->model();
    m_generalInfoButton->setEnabled(hasVisitor);
    m_navigationsButton->setEnabled(hasVisitor);
    // The test of hasVisitor has to come first: it keeps the null visitor from being read. The
    // same holds for the proactive chat button below.
    m_goToChatButton->setEnabled(hasVisitor
                                 && model->visitorToRoomRelations()->roomByVisitorId(visitor->visitorId()) != nullptr);
    // Without a visitor there is nothing to ask about, so the shared action keeps its state, while
    // the button itself is disabled.
    if (hasVisitor)
        m_actions->adjustProactiveChatAction(visitor->visitorId());
    m_proactiveChatButton->setEnabled(hasVisitor && model->canInviteVisitorToChat(visitor->visitorId()));
    // The connections stay in place while the bar is hidden, so a later change of the setting can
    // show it again.
    setVisible(VisitorTableConfig::getFrom(m_viewContext->profile()).showToolBar());
}

void ToolBar::onFreezeButtonClicked()
{
    // The click has already flipped the button, so checked means that the user now wants the list
    // frozen. The triggered action passes this on to the table through Actions::onActionTriggered.
    if (m_freezeButton->isChecked()) {
        m_actions->freezeListAction()->trigger();
        m_freezeButton->setText(VisitorListPhrases::unfreezeTheList());
    } else {
        m_actions->unfreezeListAction()->trigger();
        m_freezeButton->setText(VisitorListPhrases::freezeTheList());
    }
    m_freezeButton->update();
}

void ToolBar::showFrozen(bool isFrozen)
{
    // setChecked does not emit clicked, so showing the state does not trigger the freeze actions
    // again.
    m_freezeButton->setChecked(isFrozen);
    m_freezeButton->setText(isFrozen ? VisitorListPhrases::unfreezeTheList() : VisitorListPhrases::freezeTheList());
    m_freezeButton->update();
}

void ToolBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Drawn after the base class has painted, so that the line along the bottom edge lies on top.
    PaintUtil::drawFrameEdges(MPalette::fromObject(this)->shade2(), Qt::BottomEdge, &painter);
}

void ToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    // An accepted event does not travel on to the parent widget, which could otherwise answer it
    // with a menu of its own.
    event->accept();
    auto* menu = new ToolBarContextMenu(m_viewContext, this);
    menu->popup();
}

} // namespace visitor_list_view_impl
