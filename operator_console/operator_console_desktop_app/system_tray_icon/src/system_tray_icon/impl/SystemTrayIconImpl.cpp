/*
 * Keeps one window's tray icon in step with its network, model, profile and displayed presence.
 * Signals from these lead to adjust, which rebuilds picture and tool tip from the present state
 * instead of applying the event's own data. Visitor events are first thinned out by comparing
 * counts, and while a login is under way the icon also listens to TwinkTimer so that it blinks.
 * The icon keeps a bare pointer to the view context, which must therefore outlive it.
 */
#include "system_tray_icon/impl/SystemTrayIconImpl.h"

#include "system_tray_icon/impl/ContextMenu.h"
#include "system_tray_icon/impl/IconDrawer.h"
#include "system_tray_icon/impl/SystemTrayIconPhrases.h"
#include "system_tray_icon/impl/TwinkTimer.h"

#include "view_commons/MyDisplayPresenceStatusWatcher.h"
#include "view_context/MainWindowActions.h"
#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "config/LoginConfig.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"

#include "qtaux_gui/MPalette.h"

#include <QAction>
#include <QStringList>

namespace system_tray_icon_impl {

SystemTrayIconImpl::SystemTrayIconImpl(ViewContext* viewContext, QObject* parent)
    : SystemTrayIcon(parent)
    , m_viewContext(viewContext)
{
    auto* menu = new ContextMenu(viewContext);
    // The icon's parent is the main window, whose look the menu follows.
    MPalette::attach(MPalette::fromObject(parent), menu);
    // setContextMenu does not take ownership, which is why the destructor deletes the menu.
    setContextMenu(menu);
    connect(this, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Context is the request for the menu, which Qt opens itself; any other reason, even
        // Unknown, triggers the show/hide action.
        if (reason != QSystemTrayIcon::Context)
            m_viewContext->mainWindowActions()->showHideMainWindowAction()->trigger();
    });
    connect(viewContext->network(), &Network::networkEvent, this, &SystemTrayIconImpl::onNetworkEvent);
    connect(viewContext->model(), &Model::modelEvent, this, &SystemTrayIconImpl::onModelEvent);
    // The tool tip shows the logins and the picture depends on the visitor count option, both read
    // from the profile.
    connect(viewContext->profile(), &Profile::profileUpdated, this, &SystemTrayIconImpl::adjust);
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
            &SystemTrayIconImpl::adjust);
    // The first picture is set before show, so the icon does not appear without one.
    adjust();
    show();
}

SystemTrayIconImpl::~SystemTrayIconImpl()
{
    // The menu has no parent widget; it lives as long as the icon.
    delete contextMenu();
}

void SystemTrayIconImpl::adjust()
{
    const IconDrawer drawer(m_viewContext);
    setIcon(drawer.icon());
    setToolTip(toolTip());
}

QString SystemTrayIconImpl::toolTip() const
{
    const LoginConfig& login = LoginConfig::getFrom(m_viewContext->profile());
    QString statusLine = SystemTrayIconPhrases::status() + QLatin1Char(' ')
        + MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status().displayName();
    // Taken from the network's flag and not from its state, so the suffix can stand beside an
    // offline status until the flag is cleared.
    if (m_viewContext->network()->isSslSecured())
        statusLine += QLatin1Char(' ') + SystemTrayIconPhrases::secured();
    return QStringList{
        QStringLiteral("Quorvane Console ") + Config::instance()->applicationVersion().toMajorMinorPatchString(),
        SystemTrayIconPhrases::accountName() + QLatin1Char(' ') + login.companyLogin(),
        SystemTrayIconPhrases::operatorLogin() + QLatin1Char(' ') + login.operatorLogin(),
        statusLine,
    }
        .join(QStringLiteral("\r\n"));
}

void SystemTrayIconImpl::onNetworkEvent(const NetworkEvent& event)
{
    const int type = event.type().value();
    // A channel change matters for the diagnostic note, which IconDrawer derives from the HTTP
    // channel's state. It has no bearing on blinking, hence the second check after adjust.
    if (type != NetworkEventType::NetworkStateChangedNetworkEvent
        && type != NetworkEventType::ChannelStateChangedNetworkEvent)
        return;
    adjust();
    if (type != NetworkEventType::NetworkStateChangedNetworkEvent)
        return;
    const int state = m_viewContext->network()->networkState().value();
    const bool isConnecting = state == NetworkState::GettingChatWebConfig || state == NetworkState::Connecting
        || state == NetworkState::Authenticating;
    // The flag keeps it to one connection across the steps of a login: going from
    // GettingChatWebConfig to Connecting connects nothing again, since a second connection would
    // run adjust twice per tick.
    if (isConnecting && !m_isTwinkConnected) {
        connect(TwinkTimer::instance(), &TwinkTimer::timeout, this, &SystemTrayIconImpl::adjust);
        m_isTwinkConnected = true;
    } else if (!isConnecting && m_isTwinkConnected) {
        // The clock needs no stop call here; it stops itself at a tick that finds no listener.
        disconnect(TwinkTimer::instance(), &TwinkTimer::timeout, this, &SystemTrayIconImpl::adjust);
        m_isTwinkConnected = false;
    }
}

void SystemTrayIconImpl::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::MyOperatorPresenceStatusChangedModelEvent:
    case ModelEventType::VisitorMonitoringChangedModelEvent:
        adjust();
        break;
    case ModelEventType::VisitorPoolUpdatedModelEvent:
        // While the server sends its whole visitor list, the number is drawn
        // once, when the list is complete, not for every visitor on the way.
        if (!m_viewContext->model()->visitorPool()->isLoading())
            onVisitorCountMayHaveChanged();
        break;
    case ModelEventType::VisitorPoolLoadingFinishedModelEvent:
        onVisitorCountMayHaveChanged();
        break;
    default:
        break;
    }
}

void SystemTrayIconImpl::onVisitorCountMayHaveChanged()
{
    const int count = m_viewContext->model()->visitorPool()->onSiteVisitorCount();
    if (count == m_onSiteVisitorCount)
        return;
    // Stored even when the number is not shown: going from 2 to 3 with the option off records 3
    // and draws nothing. The drawn number comes from the pool through IconDrawer, not from this
    // field.
    m_onSiteVisitorCount = count;
    if (!GeneralConfig::getFrom(m_viewContext->profile()).showNumberOfVisitorsInSystemTrayIcon())
        return;
    adjust();
}

} // namespace system_tray_icon_impl
