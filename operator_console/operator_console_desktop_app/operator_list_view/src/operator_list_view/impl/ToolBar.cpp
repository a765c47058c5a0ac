/*
 * Lays out the four buttons above the operator table and keeps them in step with the selection,
 * the current room and the profile. Call, mail and options are driven by the shared actions, while
 * the invite button is bound by hand to a room id and an operator number. Each update method is
 * connected to its signal and also called once in the constructor, because the signals report
 * later changes only.
 */
#include "operator_list_view/impl/ToolBar.h"

#include "operator_list_view/InviteOperatorButton.h"
#include "operator_list_view/OperatorListViewIcons.h"
#include "operator_list_view/impl/Actions.h"
#include "operator_list_view/impl/CallToOperatorAction.h"
#include "operator_list_view/impl/ContextMenu.h"
#include "operator_list_view/impl/MailToOperatorAction.h"
#include "operator_list_view/impl/OperatorListViewConfig.h"
#include "operator_list_view/impl/OperatorTableView.h"
#include "operator_list_view/impl/PrivateRoom.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"
#include "model_core/Room.h"
#include "model_core/model_entities/Operator.h"
#include "view_context/ViewContext.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPainter>

namespace operator_list_view_impl {

ToolBar::ToolBar(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_actions(actions)
    , m_tableView(tableView)
{
    const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
    const auto followingButton = [this](const SvgIcon& icon, QAction* action) {
        auto* button = new MButton(icon, this);
        button->setAction(action, true);
        return button;
    };
    m_callButton = followingButton(icons.call, actions->callAction());
    m_inviteButton = new InviteOperatorButton(viewContext, this);
    m_inviteButton->setIcon(icons.invite);
    m_mailButton = followingButton(icons.mailTo, actions->mailAction());
    m_optionsButton = followingButton(icons.options, actions->optionsAction());

    connect(viewContext, &ViewContext::currentRoomChanged, this, &ToolBar::rebindInviteButton);
    // This selection model belongs to the table's current model. The view sets its model in its
    // own constructor, so it exists here; a later setModel() on the view would replace it and
    // leave this connection on the old one.
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ToolBar::rebindInviteButton);
    rebindInviteButton();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 2);
    layout->setSpacing(DpiInfo(this).scaledX(12));
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    for (QWidget* button : {static_cast<QWidget*>(m_callButton), static_cast<QWidget*>(m_inviteButton),
                            static_cast<QWidget*>(m_mailButton), static_cast<QWidget*>(m_optionsButton)})
        layout->addWidget(button);
    layout->addStretch(1);

    // Without this policy the widget wouldn't emit customContextMenuRequested.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this] {
        (new ToolBarContextMenu(m_viewContext->profile(), m_actions, this))->popup();
    });
    // The action's changed signal stands in for selection and room changes: whenever the action
    // updates itself, the icon is worked out again.
    connect(actions->callAction(), &QAction::changed, this, &ToolBar::updateCallIcon);
    updateCallIcon();
    // Reaches the buttons that exist as descendants by now, so a button created further down would
    // miss the style.
    for (MButton* button : findChildren<MButton*>())
        button->setButtonStyle(MButtonStyleLight::instance());
    connect(viewContext->profile(), &Profile::profileUpdated, this, &ToolBar::updateVisibility);
    updateVisibility();
}

void ToolBar::rebindInviteButton()
{
    const Operator* op = m_tableView->selectedOperator();
    // -1 stands for no selected operator.
    m_inviteButton->bind(m_viewContext->currentRoomId(), op != nullptr ? op->operatorNumber() : -1);
}

void ToolBar::updateCallIcon()
{
    const Room* room = privateRoomWith(m_viewContext->model(), m_tableView->selectedOperator());
    // The switch icon needs a private room that isn't the current one. With private room 30 and no
    // current room it is shown; once room 30 is current, the call icon returns.
    const bool switches = room != nullptr && room != m_viewContext->currentRoom();
    const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
    m_callButton->setIcon(switches ? icons.switchToRoom : icons.call);
}

void ToolBar::updateVisibility()
{
    // Runs on every profile update without comparing sections, since setting the same visibility
    // again changes nothing.
    setVisible(OperatorListViewConfig::getFrom(m_viewContext->profile()).showToolBar());
}

void ToolBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    PaintUtil::drawFrameEdges(MPalette::fromObject(this)->shade2(), Qt::BottomEdge, &painter);
}

} // namespace operator_list_view_impl
