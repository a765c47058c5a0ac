#pragma once

#include <QObject>

class QAction;

// The actions of one main window, shared by its menus, tool bars and tray
// menu. Each getter returns the same action on every call, owned by the
// implementing object (a child of the main window).
class MainWindowActions : public QObject
{
public:
    explicit MainWindowActions(QObject* parent)
        : QObject(parent)
    {
    }

    virtual QAction* closeAction() = 0;
    virtual QAction* toggleMenuBarAction() = 0;
    virtual QAction* toggleSideBarAction() = 0;
    virtual QAction* toggleStatusBarAction() = 0;
    virtual QAction* toggleSplitModeAction() = 0;
    virtual QAction* showCannedResponsesAction() = 0;
    virtual QAction* showAccessRestrictionsAction() = 0;
    virtual QAction* showFileTransferManagerAction() = 0;
    virtual QAction* optionsAction() = 0;
    virtual QAction* aboutAction() = 0;
    virtual QAction* showHideMainWindowAction() = 0;
    virtual QAction* mainMenuAction() = 0;
};
