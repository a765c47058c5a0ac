/*
 * Keeps a button's caption in step with the connection state, while the button itself stands for
 * the shared login/logout action. Every state-change event runs refresh(), which picks the
 * caption, and updateCountdownTimer(), which keeps a one-second timer only during
 * TemporaryFailureOffline. That timer calls refresh() again, so the seconds in the caption go down
 * between network events.
 */
#include "intro_page/impl/LoginButton.h"

#include "intro_page/impl/IntroPageResources.h"

#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"
#include "network_events/NetworkEventType.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/CoreActions.h"
#include "view_context/ViewContext.h"

#include <QDebug>
#include <QTimer>

namespace intro_page_impl {

LoginButton::LoginButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_network(viewContext->network())
{
    setAction(viewContext->coreActions()->loginLogoutAction(), false);
    setButtonStyle(MButtonStyleBase::instance());
    setIcon(IntroPageResources::instance().loginButtonIcon);
    connect(m_network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() != NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
            return;
        refresh();
        updateCountdownTimer();
    });
    // Events report only later changes, so the state found at construction is applied here.
    refresh();
    updateCountdownTimer();
    setFocusLater(this);
}

LoginButton::~LoginButton() = default;

void LoginButton::refresh()
{
    const NetworkState state = m_network->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
        setText(ViewCommonsPhrases::login());
        break;
    case NetworkState::TemporaryFailureOffline: {
        // A stand-in network of a test may come without diagnostics.
        NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
        // With 47 seconds left the caption is the login phrase, a space and 47.
        setText(diagnostics ? ViewCommonsPhrases::login() + QLatin1Char(' ')
                        + QString::number(diagnostics->networkStateRemainingSeconds())
                            : ViewCommonsPhrases::login());
        break;
    }
    // These four states share the cancel caption, since an attempt is under way in each of them.
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::Reconnecting:
        setText(ViewCommonsPhrases::cancelLogin());
        break;
    case NetworkState::LoggedIn:
        setText(ViewCommonsPhrases::logout());
        break;
    // An unknown state is logged and the previous caption stays.
    default:
        qCritical() << "Unhandled NetworkState:" << state.name();
        break;
    }
}

void LoginButton::updateCountdownTimer()
{
    const bool isCountingDown =
        m_network->networkState() == NetworkState(NetworkState::TemporaryFailureOffline);
    // The timer exists exactly while counting down: a repeated event in the same state neither
    // adds a second timer nor restarts the first.
    if (isCountingDown && !m_countdownTimer) {
        m_countdownTimer = new QTimer(this);
        m_countdownTimer->setInterval(1000);
        connect(m_countdownTimer, &QTimer::timeout, this, &LoginButton::refresh);
        m_countdownTimer->start();
    } else if (!isCountingDown && m_countdownTimer) {
        delete m_countdownTimer;
        // Without the reset the next failure would take the deleted timer for a running one and
        // start none.
        m_countdownTimer = nullptr;
    }
}

} // namespace intro_page_impl
