/*
 * Creates the operator list's commands and carries out the plain ones. Five actions made by
 * createAction() share one slot, which tells them apart by sender and applies them to the table or
 * opens the options. Call and mail are classes of their own and do not pass through that slot.
 */
#include "operator_list_view/impl/Actions.h"

#include "operator_list_view/impl/CallToOperatorAction.h"
#include "operator_list_view/impl/MailToOperatorAction.h"
#include "operator_list_view/impl/OperatorListViewPhrases.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include "application_config_core/Profile.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QDebug>

namespace operator_list_view_impl {

// This string is a key, not a text for the user, so it is not translated.
QString optionsPageName()
{
    return QStringLiteral("operator_list_view_impl::OperatorListViewOptionsPage");
}

Actions::Actions(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
    , m_callAction(new CallToOperatorAction(viewContext, tableView, this))
    , m_mailAction(new MailToOperatorAction(tableView, this))
    , m_ascendingOrderAction(createAction(OperatorListViewPhrases::ascendingOrder()))
    , m_descendingOrderAction(createAction(OperatorListViewPhrases::descendingOrder()))
    , m_resizeColumnToContentsAction(createAction(OperatorListViewPhrases::resizeColumnToContents()))
    , m_hideColumnAction(createAction(OperatorListViewPhrases::hideColumn()))
    , m_optionsAction(createAction(ViewCommonsPhrases::options()))
{
}

QAction* Actions::createAction(const QString& text)
{
    // The action belongs to this object, which is already usable as a parent while the member list
    // is still being initialised.
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
    return action;
}

void Actions::onActionTriggered()
{
    // sender() is valid just while a signal is being delivered. A direct call would find null
    // here, match no action and end in the critical message.
    const QObject* action = sender();
    // Read when the action fires, so the column is that of the latest context menu even though the
    // actions are shared.
    const int column = m_tableView->contextMenuColumn();
    if (action == m_ascendingOrderAction)
        m_tableView->sortByColumn(column, Qt::AscendingOrder);
    else if (action == m_descendingOrderAction)
        m_tableView->sortByColumn(column, Qt::DescendingOrder);
    else if (action == m_resizeColumnToContentsAction)
        m_tableView->resizeColumnToContents(column);
    else if (action == m_hideColumnAction)
        m_tableView->hideTableColumn(column);
    else if (action == m_optionsAction)
        m_viewContext->profile()->showOptionsWidget(optionsPageName());
    else
        qCritical() << "Unhandled QAction";
}

} // namespace operator_list_view_impl
