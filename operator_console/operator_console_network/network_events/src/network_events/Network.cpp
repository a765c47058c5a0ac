/*
 * Stores the instance id and URL choice for derived networks.
 */
#include "network_events/Network.h"

Network::Network(const QString& networkInstanceId, bool useHttpsUrls, QObject* parent)
    : QObject(parent)
    , m_networkInstanceId(networkInstanceId)
    , m_useHttpsUrls(useHttpsUrls)
{
}
