/*
 * Fills a context menu for the visitor table from the shared actions. The constructor first hands
 * its column to those actions, then adds the commands for the visitor when there is a row, and
 * last those for the list and the column. Since the actions are shared, the latest menu built
 * decides what column they act on.
 */
#include "visitor_list_view/impl/ContextMenu.h"

#include "visitor_list_view/impl/Actions.h"
#include "visitor_list_view/impl/VisitorTableColumn.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "model_core/model_entities/Visitor.h"

#include <QDebug>
#include <QHeaderView>

namespace visitor_list_view_impl {

// Without a row, as for a header section, the menu leaves out the visitor commands.
ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, int column, VisitorTableView* tableView)
    : ContextMenu(viewContext, actions, -1, column, tableView)
{
}

ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, int row, int column, VisitorTableView* tableView)
    : ContextMenuBase(tableView)
    , m_viewContext(viewContext)
    , m_actions(actions)
    , m_tableView(tableView)
    , m_row(row)
    , m_column(column)
{
    // The shared sort, resize and hide actions learn their column only from here, so it has to be
    // set before the user can choose one.
    m_actions->setColumn(column);
    if (row != -1)
        addVisitorsActions();
    addCommonActions();
}

void ContextMenu::addVisitorsActions()
{
    const QModelIndex index = m_tableView->model()->index(m_row, m_column);
    // A cell that the model does not have adds nothing here; the common commands still follow.
    if (!index.isValid())
        return;
    addAction(m_actions->copyTextAction());
    if (m_column == VisitorTableColumn::IspColumn || m_column == VisitorTableColumn::CurrentPageColumn
        || m_column == VisitorTableColumn::ReferrerColumn) {
        addAction(m_actions->copyLinkLocationAction());
        addSeparator();
        addAction(m_actions->openLinkInDefaultBrowserAction());
    }
    addSeparator();
    const Visitor* visitor = m_tableView->visitorAt(index);
    // The copy and link commands stay in the menu; only those that need the visitor are left out.
    if (visitor == nullptr) {
        qCritical() << "Visitor is nullptr";
        return;
    }
    addAction(m_actions->generalInfoAction());
    addAction(m_actions->navigationsAction());
    addAction(m_actions->goToChatAction());
    addAction(m_actions->proactiveChatAction());
    // The state may stem from another visitor's menu, so it is worked out anew for this row.
    m_actions->adjustProactiveChatAction(visitor->visitorId());
    addSeparator();
}

void ContextMenu::addCommonActions()
{
    addAction(m_actions->findAction());
    addSeparator();
    if (m_column != -1) {
        const QHeaderView* header = m_tableView->horizontalHeader();
        // Offers the order that would change something: with column 3 sorted ascending, its menu
        // offers descending, while column 5 still offers ascending.
        const bool sortedAscending =
            header->sortIndicatorSection() == m_column && header->sortIndicatorOrder() == Qt::AscendingOrder;
        addAction(sortedAscending ? m_actions->descendingOrderAction() : m_actions->ascendingOrderAction());
        addAction(m_actions->resizeColumnToContentsAction());
        addAction(m_actions->hideColumnAction());
        addSeparator();
    }
    addAction(m_tableView->isVisitorListFrozen() ? m_actions->unfreezeListAction() : m_actions->freezeListAction());
    addSeparator();
    addAction(m_actions->optionsAction());
}

} // namespace visitor_list_view_impl
