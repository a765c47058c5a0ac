#include "network_profile/NetworkProfileUrlConfig.h"

NetworkProfileUrlConfig::NetworkProfileUrlConfig(const QString &address, int port, const QString &hostHeader,
                                                 const QString &pathPrefix, bool isSslSecured)
    : m_isNull(false)
    , m_address(address)
    , m_port(port)
    , m_hostHeader(hostHeader)
    , m_pathPrefix(pathPrefix)
    , m_isSslSecured(isSslSecured)
{
}
