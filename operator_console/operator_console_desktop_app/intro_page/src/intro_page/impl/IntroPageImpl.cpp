/*
 * Keeps one child page that matches the network state. The constructor, state change events and
 * palette changes all lead to refresh, which reads the state from the network and picks a page
 * type; showPage then keeps a page of that type or replaces it.
 */
#include "intro_page/impl/IntroPageImpl.h"

#include "intro_page/impl/ConnectingPage.h"
#include "intro_page/impl/OnlinePage.h"
#include "intro_page/impl/SteadyOfflinePage.h"
#include "intro_page/impl/TemporaryFailureOfflinePage.h"

#include "qtaux_gui/MPalette.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"
#include "network_events/NetworkEventType.h"
#include "view_context/ViewContext.h"

#include <QVBoxLayout>

namespace intro_page_impl {

IntroPageImpl::IntroPageImpl(ViewContext* viewContext, QWidget* parent)
    : IntroPage(parent)
    , m_viewContext(viewContext)
{
    connect(m_viewContext->network(), &Network::networkEvent, this, &IntroPageImpl::onNetworkEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout must exist by now, as showPage adds the page to it.
    refresh();
    connect(MPalette::fromObject(this), &MPalette::changed, this, &IntroPageImpl::onPaletteChanged);
}

void IntroPageImpl::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
        refresh();
}

void IntroPageImpl::onPaletteChanged()
{
    // Without the release, showPage would find a page of the right type and keep the one built
    // under the old palette.
    releaseCurrentPage();
    refresh();
}

void IntroPageImpl::refresh()
{
    switch (m_viewContext->network()->networkState().value()) {
    case NetworkState::SteadyOffline:
        showSteadyOfflinePage();
        break;
    case NetworkState::TemporaryFailureOffline:
        showTemporaryFailureOfflinePage();
        break;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        showConnectingPage();
        break;
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        showOnlinePage();
        break;
    default:
        break;
    }
}

void IntroPageImpl::showSteadyOfflinePage()
{
    showPage<SteadyOfflinePage>(m_viewContext);
}

void IntroPageImpl::showTemporaryFailureOfflinePage()
{
    showPage<TemporaryFailureOfflinePage>(m_viewContext);
}

void IntroPageImpl::showConnectingPage()
{
    showPage<ConnectingPage>(m_viewContext->network());
}

void IntroPageImpl::showOnlinePage()
{
    showPage<OnlinePage>(m_viewContext);
}

template <typename Page, typename... Args>
void IntroPageImpl::showPage(Args... args)
{
    // A step from Connecting to Authenticating ends here, so the same spinner runs on. A null page
    // casts to null, and the first page gets created.
    if (qobject_cast<Page*>(m_currentPage))
        return;
    releaseCurrentPage();
    m_currentPage = new Page(args..., this);
    layout()->addWidget(m_currentPage);
}

void IntroPageImpl::releaseCurrentPage()
{
    if (!m_currentPage)
        return;
    layout()->removeWidget(m_currentPage);
    // The page remains a child widget until the deferred deletion, so it has to be hidden at once.
    m_currentPage->hide();
    m_currentPage->deleteLater();
    m_currentPage = nullptr;
}

} // namespace intro_page_impl
