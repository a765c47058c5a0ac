/*
 * Assembles two menus, mostly from the shared actions, so those entries keep the state they have
 * elsewhere. The table's menu serves body and header, with the operator commands added for the
 * body; the tool bar's menu adds an entry of its own that hides the bar through the saved
 * configuration.
 */
#include "operator_list_view/impl/ContextMenu.h"

#include "operator_list_view/impl/Actions.h"
#include "operator_list_view/impl/CallToOperatorAction.h"
#include "operator_list_view/impl/MailToOperatorAction.h"
#include "operator_list_view/impl/OperatorListViewConfig.h"
#include "operator_list_view/impl/OperatorListViewPhrases.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include "model_core/model_entities/Operator.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include <QHeaderView>

namespace operator_list_view_impl {

ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, bool forTableBody)
    : ContextMenuBase(tableView)
{
    if (forTableBody) {
        addAction(actions->callAction());
        const Operator* op = tableView->selectedOperator();
        // The invite action is created for this menu and has it as parent, so it goes when the
        // menu does. With no operator selected, -1 stands in for the operator number.
        addAction(viewContext->roomActions(viewContext->currentRoomId())
                      ->createInviteOperatorToRoomAction(op != nullptr ? op->operatorNumber() : -1, this));
        addAction(actions->mailAction());
    }
    // For the header this comes first in the menu, where QMenu by default does not show a
    // separator.
    addSeparator();
    const bool descending = tableView->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder;
    // Offers the order not in use: with a descending indicator the entry is the ascending one.
    addAction(descending ? actions->ascendingOrderAction() : actions->descendingOrderAction());
    addAction(actions->resizeColumnToContentsAction());
    addAction(actions->hideColumnAction());
    addSeparator();
    addAction(actions->optionsAction());
}

ToolBarContextMenu::ToolBarContextMenu(Profile* profile, Actions* actions, QWidget* parent)
    : ContextMenuBase(parent)
    , m_profile(profile)
    , m_toolbarAction(addAction(OperatorListViewPhrases::toolbar()))
{
    m_toolbarAction->setCheckable(true);
    // Starts checked, so triggering the entry always means switching the tool bar off.
    m_toolbarAction->setChecked(true);
    addSeparator();
    addAction(actions->optionsAction());
    connect(this, &QMenu::triggered, this, &ToolBarContextMenu::onMenuTriggered);
}

void ToolBarContextMenu::onMenuTriggered(QAction* action)
{
    // The menu's signal also reports the options action, which is handled by Actions.
    if (action != m_toolbarAction)
        return;
    // Reads the whole configuration, changes one setting and saves it, so the other settings keep
    // their values.
    OperatorListViewConfig config = OperatorListViewConfig::getFrom(m_profile);
    config.setShowToolBar(false);
    config.saveTo(m_profile);
}

} // namespace operator_list_view_impl
