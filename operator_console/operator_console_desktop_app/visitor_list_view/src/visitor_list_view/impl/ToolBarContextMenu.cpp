/*
 * Builds a two-entry context menu and carries out the chosen entry on the view context's profile.
 * The constructor routes QMenu's triggered signal to onMenuTriggered, which tells the entries
 * apart by comparing action pointers.
 */
#include "visitor_list_view/impl/ToolBarContextMenu.h"

#include "visitor_list_view/impl/OptionsPageName.h"
#include "visitor_list_view/impl/VisitorListPhrases.h"

#include "application_config_core/Profile.h"
#include "config/VisitorTableConfig.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

namespace visitor_list_view_impl {

ToolBarContextMenu::ToolBarContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
    , m_viewContext(viewContext)
    , m_toolBarAction(addAction(VisitorListPhrases::toolBar()))
{
    m_toolBarAction->setCheckable(true);
    // Starts checked, so choosing the entry means switching the tool bar off.
    m_toolBarAction->setChecked(true);
    addSeparator();
    m_optionsAction = addAction(ViewCommonsPhrases::optionsEllipsis());
    connect(this, &QMenu::triggered, this, &ToolBarContextMenu::onMenuTriggered);
}

void ToolBarContextMenu::onMenuTriggered(QAction* action)
{
    if (action == m_toolBarAction) {
        // Starts from the profile's current settings, so that only the tool bar flag differs when
        // they are saved.
        VisitorTableConfig config = VisitorTableConfig::getFrom(m_viewContext->profile());
        config.setShowToolBar(false);
        config.saveTo(m_viewContext->profile());
    } else if (action == m_optionsAction) {
        m_viewContext->profile()->showOptionsWidget(optionsPageName());
    }
}

} // namespace visitor_list_view_impl
