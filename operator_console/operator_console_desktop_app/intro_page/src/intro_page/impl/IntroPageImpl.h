#pragma once

#include "intro_page/IntroPage.h"

class NetworkEvent;

namespace intro_page_impl {

class IntroPageImpl : public IntroPage
{
public:
    IntroPageImpl(ViewContext* viewContext, QWidget* parent);

    // The state page shown now; null only before the first one.
    QWidget* currentPage() const { return m_currentPage; }

private:
    void onNetworkEvent(const NetworkEvent& event);
    void onPaletteChanged();
    void refresh();
    void showSteadyOfflinePage();
    void showTemporaryFailureOfflinePage();
    void showConnectingPage();
    void showOnlinePage();
    template <typename Page, typename... Args>
    void showPage(Args... args);
    // Takes the current page off the screen; it is deleted at the next turn
    // of the event loop, since one of its own handlers (the login button's
    // click, a command link) may be what changed the state.
    void releaseCurrentPage();

    ViewContext* m_viewContext;
    QWidget* m_currentPage = nullptr;
};

} // namespace intro_page_impl
