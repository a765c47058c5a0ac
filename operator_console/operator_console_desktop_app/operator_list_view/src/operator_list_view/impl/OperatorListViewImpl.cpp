/*
 * Builds the operator list widget and wires its parts together: the table view first, then the
 * actions that work on it, then the tool bar that needs both. The settings section is registered
 * before the table or the options page is created. Context menu requests from the table's body and
 * header meet in one slot, which tells them apart by the sender.
 */
#include "operator_list_view/impl/OperatorListViewImpl.h"

#include "operator_list_view/impl/Actions.h"
#include "operator_list_view/impl/ContextMenu.h"
#include "operator_list_view/impl/OperatorListViewConfig.h"
#include "operator_list_view/impl/OperatorListViewOptionsPage.h"
#include "operator_list_view/impl/OperatorTableView.h"
#include "operator_list_view/impl/ToolBar.h"

#include "view_context/ViewContext.h"

#include <QHeaderView>
#include <QVBoxLayout>

using namespace operator_list_view_impl;

OperatorListView::OperatorListView(QWidget* parent)
    : QWidget(parent)
{
}

OperatorListView* OperatorListView::create(ViewContext* viewContext, QWidget* parent)
{
    return new OperatorListViewImpl(viewContext, parent);
}

OptionsPage* OperatorListView::createOptionsPage(OptionsWidget* optionsWidget)
{
    // The options page can be created before any operator list exists, so this path registers the
    // section too; the page's load reads it from the profile.
    registerOperatorListViewConfig();
    return new OperatorListViewOptionsPage(optionsWidget);
}

namespace operator_list_view_impl {

namespace operator_list_view_impl_cpp {

    // Registers the settings section before the table view reads it.
    OperatorTableView* createTableView(ViewContext* viewContext, QWidget* parent)
    {
        registerOperatorListViewConfig();
        return new OperatorTableView(viewContext->profile(), viewContext->model(), parent);
    }

} // namespace operator_list_view_impl_cpp

OperatorListViewImpl::OperatorListViewImpl(ViewContext* viewContext, QWidget* parent)
    : OperatorListView(parent)
    , m_viewContext(viewContext)
    , m_tableView(operator_list_view_impl_cpp::createTableView(viewContext, this))
{
    m_tableView->setFrameShape(QFrame::NoFrame);
    // With this policy Qt emits customContextMenuRequested instead of calling the widget's own
    // context menu handler. The header is a widget of its own and needs the policy and a
    // connection separately.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableView, &QWidget::customContextMenuRequested, this,
            &OperatorListViewImpl::onCustomContextMenuRequested);
    connect(m_tableView->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &OperatorListViewImpl::onCustomContextMenuRequested);
    // The order matters: the tool bar takes the pointer to the actions, which must be set by then.
    m_actions = new Actions(viewContext, m_tableView, this);
    m_toolBar = new ToolBar(viewContext, m_actions, m_tableView, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tableView);
}

void OperatorListViewImpl::onCustomContextMenuRequested()
{
    // sender() is only set while a signal is being delivered. A direct call would find null here
    // and open the header's menu.
    const bool forTableBody = sender() == m_tableView;
    (new ContextMenu(m_viewContext, m_actions, m_tableView, forTableBody))->popup();
}

} // namespace operator_list_view_impl
