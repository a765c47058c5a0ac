/*
 * Builds the set of QAction objects that the application offers as its core actions and hands it
 * out through the AbstractCoreActions interface. AbstractCoreActions::create() is the entry point:
 * it returns a CoreActionsImpl, whose constructor makes the actions and passes itself to them as
 * parent. Most of the actions wire up their own behaviour from the ViewContext; the update check
 * is a plain QAction connected here.
 */
#include "core_actions/impl/CoreActionsImpl.h"

#include "core_actions/impl/CoreActionsPhrases.h"
#include "core_actions/impl/ForceLogoutAction.h"
#include "core_actions/impl/LoginLogoutAction.h"
#include "core_actions/impl/NetworkDiagnosticsAction.h"
#include "core_actions/impl/PresenceStatusAction.h"
#include "core_actions/impl/SendErrorReportAction.h"
#include "core_actions/impl/ToggleDarkModeAction.h"
#include "live_update/LiveUpdate.h"
#include "view_context/ViewContext.h"

#include <QActionGroup>

namespace core_actions_impl {

CoreActionsImpl::CoreActionsImpl(ViewContext* viewContext, QObject* parent)
    : AbstractCoreActions(parent)
    , m_onlineAction(new SetPresenceStatusToOnlineAction(viewContext, this))
    , m_awayAction(new SetPresenceStatusToAwayAction(viewContext, this))
    , m_sendErrorReportAction(nullptr)
    , m_checkForNewVersionAction(nullptr)
    , m_toggleDarkModeAction(nullptr)
    , m_networkDiagnosticsAction(nullptr)
    , m_loginLogoutAction(nullptr)
    , m_forceLogoutAction(nullptr)
{
    // A QActionGroup is exclusive by default, so checking one of the two presence actions unchecks
    // the other.
    auto* presenceGroup = new QActionGroup(this);
    presenceGroup->addAction(m_onlineAction);
    presenceGroup->addAction(m_awayAction);
    m_sendErrorReportAction = new SendErrorReportAction(viewContext, this);
    m_checkForNewVersionAction = new QAction(CoreActionsPhrases::checkForNewVersion(), this);
    // The lambda captures nothing and asks for the LiveUpdate instance at each click; passing this
    // as context ends the connection with this object.
    connect(m_checkForNewVersionAction, &QAction::triggered, this, [] { LiveUpdate::instance()->checkForUpdate(); });
    m_toggleDarkModeAction = new ToggleDarkModeAction(viewContext->profile(), this);
    m_networkDiagnosticsAction = new NetworkDiagnosticsAction(viewContext, this);
    m_loginLogoutAction = new LoginLogoutAction(viewContext, this);
    m_forceLogoutAction = new ForceLogoutAction(viewContext, this);
}

} // namespace core_actions_impl

CoreActions* AbstractCoreActions::create(ViewContext* viewContext, QObject* parent)
{
    // The caller gets a raw pointer, so a null parent leaves it to the caller to delete the
    // object.
    return new core_actions_impl::CoreActionsImpl(viewContext, parent);
}
