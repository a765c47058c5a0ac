/*
 * Copies the default TLS configuration and turns session sharing and persistence off in the copy.
 */
#include "qtaux_network/tls/FreshHandshakeConfiguration.h"

#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "qtaux_network/tls/impl/TlsSessionStoreLimit.h"

QSslConfiguration freshHandshakeConfiguration()
{
    // Must come before the copy: it changes the default configuration.
    CaCertificateLoader::ensureLoaded();
    TlsSessionStoreLimit::ensureInstalled();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setSslOption(QSsl::SslOptionDisableSessionSharing, true);
    configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, true);
    return configuration;
}
