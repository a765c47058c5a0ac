#pragma once

#include "qtaux_network/network/NetworkReplyHandler.h"

#include <QStringList>

class NetworkProfileNeeds;

namespace network_profile_impl {

// One request for the account's network profile to one dispatch endpoint.
// Deletes itself after it has reported through finished().
class DispatchInfoGetter : public NetworkReplyHandler
{
public:
    // The answer is a small XML document: the account's chat webs.
    static constexpr qint64 maxReplyBytes = 1024 * 1024;

    DispatchInfoGetter(const QString &host, int serialVersionId, int cdsid, NetworkProfileNeeds *needs);

    void request();

    // In polling order: dispatch host 1, host 2, the fallback address, host 3, host 4.
    static QStringList dispatchHosts();

private:
    QString m_host;
    int m_serialVersionId;
    int m_cdsid;
    NetworkProfileNeeds *m_needs;
};

} // namespace network_profile_impl
