/*
 * Fills in and prints the record of one chat web endpoint.
 */
#include "network_profile/NetworkProfileUrlConfig.h"

#include "qtaux_core/prime/ToStringHelper.h"

// Whatever the arguments, the result counts as non-null: an empty address or an odd port is not
// refused here, so callers must check the values first, as DispatchResponseFactory does for the
// host header.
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

QString NetworkProfileUrlConfig::toString() const
{
    ToStringHelper helper(QStringLiteral("NetworkProfileUrlConfig"));
    helper.add(QStringLiteral("m_isNull"), m_isNull);
    helper.add(QStringLiteral("m_address"), m_address);
    helper.add(QStringLiteral("m_port"), m_port);
    helper.add(QStringLiteral("m_hostHeader"), m_hostHeader);
    helper.add(QStringLiteral("m_pathPrefix"), m_pathPrefix);
    helper.add(QStringLiteral("m_isSslSecured"), m_isSslSecured);
    return helper.toString();
}
