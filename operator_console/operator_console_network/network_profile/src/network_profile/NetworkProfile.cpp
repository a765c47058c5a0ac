/*
 * Forwards the public interface to NetworkProfileImpl, which keeps that class out of the public
 * header.
 */
#include "network_profile/NetworkProfile.h"

#include "network_profile/impl/NetworkProfileDiagnosticsImpl.h"
#include "network_profile/impl/NetworkProfileImpl.h"

NetworkProfile::NetworkProfile(NetworkProfileNeeds *needs, QObject *parent)
    : QObject(parent)
    , m_impl(new network_profile_impl::NetworkProfileImpl(needs, this))
{
}

void NetworkProfile::start()
{
    m_impl->start();
}

void NetworkProfile::stop()
{
    m_impl->stop();
}

ChatWebConfig NetworkProfile::selectedChatWebConfig() const
{
    return m_impl->selectedChatWebConfig();
}

void NetworkProfile::discardSelectedChatWeb()
{
    // The id is read from the current selection at the time of the call; with nothing selected the
    // config is null and an empty id is passed on.
    m_impl->discardChatWeb(selectedChatWebConfig().chatWebId());
}

NetworkProfileDiagnostics *NetworkProfile::diagnostics() const
{
    return m_impl->diagnostics();
}
