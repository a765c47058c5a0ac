#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class Profile;
class ViewContext;

namespace operator_list_view_impl {

class Actions;
class OperatorTableView;

// The menu of the table body (call, invite and mail first) or of its
// header: the sort order not shown, resize, hide, options.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ContextMenu(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, bool forTableBody);
};

// The tool bar's own menu: "Toolbar" hides the tool bar, "Options" opens
// the operator list's options page.
class ToolBarContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ToolBarContextMenu(Profile* profile, Actions* actions, QWidget* parent);

    QAction* toolbarAction() const { return m_toolbarAction; }

private:
    void onMenuTriggered(QAction* action);

    Profile* m_profile;
    QAction* m_toolbarAction;
};

} // namespace operator_list_view_impl
