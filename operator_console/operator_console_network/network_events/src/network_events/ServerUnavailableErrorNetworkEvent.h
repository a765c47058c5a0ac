/*
 * Carries the account name, the explanation and a URL for more information from the network to its
 * listeners, which reach them by casting the base event once its type matches.
 */
#pragma once

#include "network_events/NetworkEvent.h"

// The dispatch servers answered that the service is unavailable for the
// account; carries their explanation.
class ServerUnavailableErrorNetworkEvent : public NetworkEvent
{
public:
    // networkEventCast compares this number with the event's stored type before it casts.
    static constexpr int eventType = NetworkEventType::ServerUnavailableErrorNetworkEvent;

    // All three parameters are strings, so a swapped pair compiles unnoticed; the order is
    // account, explanation, URL.
    ServerUnavailableErrorNetworkEvent(const QString& accountName, const QString& explanation,
                                       const QString& moreInfoUrl)
        : NetworkEvent(eventType)
        , m_accountName(accountName)
        , m_explanation(explanation)
        , m_moreInfoUrl(moreInfoUrl)
    {
    }

    const QString& accountName() const { return m_accountName; }
    const QString& explanation() const { return m_explanation; }
    const QString& moreInfoUrl() const { return m_moreInfoUrl; }

private:
    QString m_accountName;
    QString m_explanation;
    QString m_moreInfoUrl;
};
