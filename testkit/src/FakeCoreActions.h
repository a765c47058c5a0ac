/*
 * Supplies a CoreActions set whose getters return ready-made actions, created with the object and
 * owned by it. No action has a handler here, so a trigger changes no presence, login or colour
 * mode; it just emits the signal that a test can watch.
 */
#pragma once

#include "view_context/CoreActions.h"

#include <QAction>

// Core actions that are plain actions carrying their names as texts, for
// tests of views that show, place or trigger them; tests watch their
// triggers. Users link view_context.
class FakeCoreActions : public CoreActions
{
public:
    explicit FakeCoreActions(QObject* parent)
        : CoreActions(parent)
    {
    }
    // Each getter returns the same pointer every time, so a test may connect before or after the
    // view has placed the action.
    QAction* setPresenceStatusToOnlineAction() override { return m_online; }
    QAction* setPresenceStatusToAwayAction() override { return m_away; }
    QAction* sendErrorReportAction() override { return m_errorReport; }
    QAction* checkForNewVersionAction() override { return m_newVersion; }
    QAction* toggleDarkModeAction() override { return m_darkMode; }
    QAction* networkDiagnosticsAction() override { return m_diagnostics; }
    QAction* loginLogoutAction() override { return m_loginLogout; }
    QAction* forceLogoutAction() override { return m_forceLogout; }

    QAction* m_online = new QAction(QStringLiteral("Online"), this);
    QAction* m_away = new QAction(QStringLiteral("Away"), this);
    QAction* m_errorReport = new QAction(QStringLiteral("Send Error Report"), this);
    QAction* m_newVersion = new QAction(QStringLiteral("Check for New Version"), this);
    QAction* m_darkMode = new QAction(QStringLiteral("Dark Mode"), this);
    QAction* m_diagnostics = new QAction(QStringLiteral("Network Diagnostics"), this);
    // The text stays "Login" whatever the login state, since nothing here updates it.
    QAction* m_loginLogout = new QAction(QStringLiteral("Login"), this);
    QAction* m_forceLogout = new QAction(QStringLiteral("Logout on all devices"), this);
};
