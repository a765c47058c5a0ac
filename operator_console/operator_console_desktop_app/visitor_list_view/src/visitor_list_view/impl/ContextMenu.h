#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class ViewContext;

namespace visitor_list_view_impl {

class Actions;
class VisitorTableView;

// The menu of a cell or a header section of the visitor table, filled with
// the shared actions for that cell or column; -1 means no row or column.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ContextMenu(ViewContext* viewContext, Actions* actions, int column, VisitorTableView* tableView);
    ContextMenu(ViewContext* viewContext, Actions* actions, int row, int column, VisitorTableView* tableView);

private:
    void addVisitorsActions();
    void addCommonActions();

    ViewContext* m_viewContext;
    Actions* m_actions;
    VisitorTableView* m_tableView;
    int m_row;
    int m_column;
};

} // namespace visitor_list_view_impl
