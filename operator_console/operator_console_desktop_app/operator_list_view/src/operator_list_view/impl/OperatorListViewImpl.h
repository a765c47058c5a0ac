#pragma once

#include "operator_list_view/OperatorListView.h"

namespace operator_list_view_impl {

class Actions;
class OperatorTableView;
class ToolBar;

// The operator list: its tool bar above the operator table, and the
// context menus of the table's body and header.
class OperatorListViewImpl : public OperatorListView
{
    Q_OBJECT

public:
    OperatorListViewImpl(ViewContext* viewContext, QWidget* parent);

    OperatorTableView* tableView() const { return m_tableView; }
    Actions* actions() const { return m_actions; }
    ToolBar* toolBar() const { return m_toolBar; }

private:
    void onCustomContextMenuRequested();

    ViewContext* m_viewContext;
    OperatorTableView* m_tableView;
    Actions* m_actions;
    ToolBar* m_toolBar;
};

} // namespace operator_list_view_impl
