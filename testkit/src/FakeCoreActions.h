#pragma once

#include "view_context/CoreActions.h"

#include <QAction>

// Core actions that are eight plain actions, for tests of views that show or
// trigger them; tests watch their triggers. Users link view_context.
class FakeCoreActions : public CoreActions
{
public:
    explicit FakeCoreActions(QObject* parent)
        : CoreActions(parent)
    {
        for (QAction*& action : m_actions)
            action = new QAction(this);
    }
    QAction* setPresenceStatusToOnlineAction() override { return m_actions[0]; }
    QAction* setPresenceStatusToAwayAction() override { return m_actions[1]; }
    QAction* sendErrorReportAction() override { return m_actions[2]; }
    QAction* checkForNewVersionAction() override { return m_actions[3]; }
    QAction* toggleDarkModeAction() override { return m_actions[4]; }
    QAction* networkDiagnosticsAction() override { return m_actions[5]; }
    QAction* loginLogoutAction() override { return m_actions[6]; }
    QAction* forceLogoutAction() override { return m_actions[7]; }

private:
    QAction* m_actions[8] = {};
};
