#pragma once

#include <QObject>

class QAction;

// The core actions of one main window: presence, error report, new version,
// dark mode, network diagnostics, login and logout. Each getter returns the
// same action on every call, owned by the implementing object, which the main
// window makes with the window's ViewContext as parent.
class CoreActions : public QObject
{
public:
    explicit CoreActions(QObject* parent)
        : QObject(parent)
    {
    }

    virtual QAction* setPresenceStatusToOnlineAction() = 0;
    virtual QAction* setPresenceStatusToAwayAction() = 0;
    virtual QAction* sendErrorReportAction() = 0;
    virtual QAction* checkForNewVersionAction() = 0;
    virtual QAction* toggleDarkModeAction() = 0;
    virtual QAction* networkDiagnosticsAction() = 0;
    virtual QAction* loginLogoutAction() = 0;
    virtual QAction* forceLogoutAction() = 0;
};
