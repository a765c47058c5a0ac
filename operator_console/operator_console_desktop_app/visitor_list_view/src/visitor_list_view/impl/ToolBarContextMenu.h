#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class QAction;
class ViewContext;

namespace visitor_list_view_impl {

// The tool bar's own menu: "Tool Bar" hides the tool bar, "Options..." opens
// the visitor list's options page.
class ToolBarContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ToolBarContextMenu(ViewContext* viewContext, QWidget* parent);

    QAction* toolBarAction() const { return m_toolBarAction; }
    QAction* optionsAction() const { return m_optionsAction; }

public slots:
    void onMenuTriggered(QAction* action);

private:
    ViewContext* m_viewContext;
    QAction* m_toolBarAction;
    QAction* m_optionsAction;
};

} // namespace visitor_list_view_impl
