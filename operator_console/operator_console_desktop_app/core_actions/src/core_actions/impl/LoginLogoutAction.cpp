/*
 * Provides one action that logs in, cancels a login or logs out, depending on the network state.
 * Network events keep its text in step with the state, and a click goes through onTriggered(),
 * which checks in order for a closing window, a critical update and a running connection before it
 * opens the login dialog. The ViewContext supplies the network, the profile and the main window,
 * and must outlive the action.
 */
#include "core_actions/impl/LoginLogoutAction.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/PaletteMessageBox.h"
#include "core_actions/impl/CoreActionsPhrases.h"
#include "core_actions/impl/OperatorLoginDialog.h"
#include "core_actions/impl/ServicePages.h"
#include "live_update/LiveUpdate.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"
#include "qtaux_widgets_base/widget_util/GoingWindow.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDebug>
#include <QMessageBox>
#include <QWidget>

namespace core_actions_impl {

LoginLogoutAction::LoginLogoutAction(ViewContext* viewContext, QObject* parent)
    : QAction(parent)
    , m_viewContext(viewContext)
{
    setText(createActionText());
    setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    // A QAction's shortcut works only once the action is added to a widget, so without this line
    // Ctrl+Shift+L would depend on some menu or toolbar holding the action. The main window must
    // therefore exist before this constructor runs.
    m_viewContext->mainWindowWidget()->addAction(this);
    connect(m_viewContext->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
            setText(createActionText());
    });
    connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

// Maps the state to the text for the next click. onTriggered() decides by isOffline() instead, so
// a new state has to be placed consistently in both, or the text would promise something other
// than what the click does.
QString LoginLogoutAction::createActionText() const
{
    const NetworkState state = m_viewContext->network()->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return ViewCommonsPhrases::login();
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::Reconnecting:
        return ViewCommonsPhrases::cancelLogin();
    case NetworkState::LoggedIn:
        return ViewCommonsPhrases::logout();
    }
    // Reached only by a state without a case above; the action then has an empty text and the log
    // names the state.
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
    return QString();
}

void LoginLogoutAction::onTriggered()
{
    // A window on its way out (closed, its profile renamed, a language
    // restart) logs out by itself: neither a box nor the login dialog
    // opens over it, nor is it shown again.
    if (GoingWindow::isGoing(m_viewContext->mainWindowWidget()))
        return;
    // This comes before the network check, so once a critical update is detected a click leads to
    // the box and the update check in any network state, and neither logs in nor out.
    if (LiveUpdate::instance()->isCriticalUpdateDetected()) {
        showObsoleteVersionBox();
        LiveUpdate::instance()->checkForUpdate();
        return;
    }
    Network* network = m_viewContext->network();
    // Covers both a finished login and one still under way: logout() also serves as the cancel.
    if (!network->networkState().isOffline()) {
        network->logout();
        return;
    }
    QWidget* mainWindow = m_viewContext->mainWindowWidget();
    // A local copy lets the lambda below capture the context alone and not depend on this action.
    ViewContext* viewContext = m_viewContext;
    // The key combines this class's name with the profile name, so login dialogs of different
    // profiles have different keys.
    const ToolWidgetKey key(StringUtil::fullClassNameFromFullMethodName(
                                QStringLiteral("core_actions_impl::LoginLogoutAction::onTriggered")),
                            m_viewContext->profile()->profileName(), QString());
    ToolWidget::popup([viewContext] { return new OperatorLoginDialog(viewContext); }, mainWindow, key);
    WidgetUtil::showAndActivate(mainWindow);
}

void LoginLogoutAction::showObsoleteVersionBox()
{
    // Static, so the address is worked out on the first call and kept until the program ends; the
    // message around it is built anew each time.
    static const QString chatAppsPage = ServicePages::chatAppsPageUrl().toString();
    const QString text = QStringLiteral("<b>") + CoreActionsPhrases::versionIsObsolete()
        + QStringLiteral("</b><br><br><br>") + CoreActionsPhrases::downloadLatestVersion()
        + QStringLiteral("<br>&nbsp;") + CoreActionsPhrases::useHelpMenu() + QStringLiteral("<br>&nbsp;")
        + CoreActionsPhrases::useMainToolBarButton() + QStringLiteral("<br>&nbsp;")
        + CoreActionsPhrases::visitChatAppsPage() + QStringLiteral(" <a href='") + chatAppsPage
        + QStringLiteral("'>") + chatAppsPage + QStringLiteral("</a>.");
    PaletteMessageBox::exec(QMessageBox::Information, ViewCommonsPhrases::information(), text,
                            m_viewContext->mainWindowWidget());
}

} // namespace core_actions_impl
