/*
 * Copies the default TLS configuration with session sharing on and persistence off.
 */
#include "qtaux_network/tls/ResumingTlsConfiguration.h"

#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "qtaux_network/tls/impl/TlsSessionStoreLimit.h"

QSslConfiguration resumingTlsConfiguration()
{
    // Must come before the copy, which would otherwise lack the added CA certificates.
    CaCertificateLoader::ensureLoaded();
    TlsSessionStoreLimit::ensureInstalled();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setSslOption(QSsl::SslOptionDisableSessionSharing, false);
    configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, true);
    return configuration;
}
