#pragma once

#include "network_profile/ChatWebConfig.h"

#include <QObject>

class NetworkProfileDiagnostics;
class NetworkProfileNeeds;

namespace network_profile_impl {
class NetworkProfileImpl;
}

// Tells the network core which chat web to talk to: once started it polls the
// dispatch servers, chooses a chat web from their answer and re-checks chat
// webs that failed, and reports changes through NetworkProfileNeeds.
class NetworkProfile : public QObject
{
    Q_OBJECT
public:
    NetworkProfile(NetworkProfileNeeds *needs, QObject *parent = nullptr);

    // Starts from nothing, replacing any earlier poll and selection.
    void start();
    void stop();
    // The null config while stopped or before the first selection.
    ChatWebConfig selectedChatWebConfig() const;
    // Marks the selected chat web as bad and selects again.
    void discardSelectedChatWeb();
    NetworkProfileDiagnostics *diagnostics() const;

    network_profile_impl::NetworkProfileImpl *impl() const { return m_impl; }

private:
    network_profile_impl::NetworkProfileImpl *m_impl;
};
