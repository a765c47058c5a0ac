/*
 * Declares the concrete holder of the core actions: the constructor fills one pointer per action,
 * and the overridden getters return those pointers unchanged for as long as the object lives.
 */
#pragma once

#include "core_actions/AbstractCoreActions.h"

namespace core_actions_impl {

class CoreActionsImpl : public AbstractCoreActions
{
public:
    CoreActionsImpl(ViewContext* viewContext, QObject* parent);

    QAction* setPresenceStatusToOnlineAction() override { return m_onlineAction; }
    QAction* setPresenceStatusToAwayAction() override { return m_awayAction; }
    QAction* sendErrorReportAction() override { return m_sendErrorReportAction; }
    QAction* checkForNewVersionAction() override { return m_checkForNewVersionAction; }
    QAction* toggleDarkModeAction() override { return m_toggleDarkModeAction; }
    QAction* networkDiagnosticsAction() override { return m_networkDiagnosticsAction; }
    QAction* loginLogoutAction() override { return m_loginLogoutAction; }
    QAction* forceLogoutAction() override { return m_forceLogoutAction; }

private:
    // The initializer list sets the two presence actions at once and the others to null until the
    // constructor body creates them. The getters hand out these pointers without giving up
    // ownership, so callers must not delete them.
    QAction* m_onlineAction;
    QAction* m_awayAction;
    QAction* m_sendErrorReportAction;
    QAction* m_checkForNewVersionAction;
    QAction* m_toggleDarkModeAction;
    QAction* m_networkDiagnosticsAction;
    QAction* m_loginLogoutAction;
    QAction* m_forceLogoutAction;
};

} // namespace core_actions_impl
