#pragma once

#include "view_context/MainWindowActions.h"

namespace main_window_impl {

class MainWindowImpl;

// The window actions of one main window, shared by its menus, tool bar and
// tray menu; a child of the window. It also gives the window the online/away
// shortcut and the application's Profile Manager shortcut.
class MainWindowActionsImpl : public MainWindowActions
{
public:
    explicit MainWindowActionsImpl(MainWindowImpl* mainWindow);

    QAction* closeAction() override { return m_closeAction; }
    QAction* toggleMenuBarAction() override { return m_toggleMenuBarAction; }
    QAction* toggleSideBarAction() override { return m_toggleSideBarAction; }
    QAction* toggleStatusBarAction() override { return m_toggleStatusBarAction; }
    QAction* toggleSplitModeAction() override { return m_toggleSplitModeAction; }
    QAction* showCannedResponsesAction() override { return m_showCannedResponsesAction; }
    QAction* showAccessRestrictionsAction() override { return m_showAccessRestrictionsAction; }
    QAction* showFileTransferManagerAction() override { return m_showFileTransferManagerAction; }
    QAction* optionsAction() override { return m_optionsAction; }
    QAction* aboutAction() override { return m_aboutAction; }
    QAction* showHideMainWindowAction() override { return m_showHideMainWindowAction; }
    QAction* mainMenuAction() override { return m_mainMenuAction; }

private:
    MainWindowImpl* m_mainWindow;
    QAction* m_showHideMainWindowAction;
    QAction* m_closeAction;
    QAction* m_toggleMenuBarAction;
    QAction* m_toggleStatusBarAction;
    QAction* m_toggleSideBarAction;
    QAction* m_toggleSplitModeAction;
    QAction* m_showCannedResponsesAction;
    QAction* m_showAccessRestrictionsAction;
    QAction* m_showFileTransferManagerAction;
    QAction* m_optionsAction;
    QAction* m_aboutAction;
    QAction* m_mainMenuAction;
};

} // namespace main_window_impl
