/*
 * Builds the actions of one main window in its constructor and wires those whose effect is a plain
 * call: close, about and the main menu. The toggles and dialog openers are handed the view context
 * or the window, and none of their behaviour is set up here. The window must already hold its view
 * context, with a profile in it, because the constructor reads both.
 */
#include "main_window/impl/MainWindowActionsImpl.h"

#include "main_window/impl/AboutDialog.h"
#include "main_window/impl/MainWindowActionClasses.h"
#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/MainWindowPhrases.h"

#include "main_menu/MainContextMenu.h"

#include "global_actions/GlobalActions.h"
#include "options_gui_kit/OptionsAction.h"
#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"

namespace main_window_impl {

MainWindowActionsImpl::MainWindowActionsImpl(MainWindowImpl* mainWindow)
    : MainWindowActions(mainWindow)
    , m_mainWindow(mainWindow)
{
    ViewContext* viewContext = mainWindow->viewContext();
    m_showHideMainWindowAction = new ShowHideMainWindowAction(viewContext, this);
    m_closeAction = new QAction(MainWindowPhrases::close(), this);
    m_toggleMenuBarAction = new ToggleMenuBarAction(viewContext, this);
    m_toggleStatusBarAction = new ToggleStatusBarAction(viewContext, this);
    m_toggleSideBarAction = new ToggleSideBarAction(viewContext, this);
    m_toggleSplitModeAction = new ToggleSplitModeAction(viewContext, this);
    m_showCannedResponsesAction = new ShowCannedResponsesAction(mainWindow, this);
    m_showAccessRestrictionsAction = new ShowAccessRestrictionsAction(viewContext, this);
    m_showFileTransferManagerAction = new ShowFileTransferManagerAction(mainWindow, this);
    m_optionsAction = new OptionsAction(viewContext->profile()->profileName(), this);
    m_aboutAction = new QAction(MainWindowPhrases::aboutOperatorConsole(), this);
    m_mainMenuAction = new QAction(MainWindowPhrases::mainMenu(), this);

    // Goes straight to the gentle deletion, not through closeEvent(), so the hideWhenClose()
    // setting cannot turn this action into mere hiding. With mainWindow as context object, the
    // connection ends when the window is destroyed.
    connect(m_closeAction, &QAction::triggered, mainWindow, [mainWindow] { mainWindow->startGentleDeletion(); });

    // On macOS Qt moves an action with this role into the application menu.
    m_aboutAction->setMenuRole(QAction::AboutRole);
    connect(m_aboutAction, &QAction::triggered, mainWindow, [mainWindow] { AboutDialog::popup(mainWindow); });

    new ToggleOnlineAwayStateAction(viewContext, this);

    connect(m_mainMenuAction, &QAction::triggered, mainWindow, [mainWindow] {
        auto* menu = new MainContextMenu(mainWindow->viewContext(), mainWindow);
        menu->popup();
    });

    // QWidget::addAction() takes no ownership, so deleting this window does not delete the shared
    // action.
    mainWindow->addAction(viewContext->globalActions()->profileManagerAction());
}

} // namespace main_window_impl
