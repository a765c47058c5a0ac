/*
 * Adds certificates from the app resources and from an optional bundle file to the CA list of Qt's
 * default TLS configuration. The load gathers Qt's current list, the resource files and the
 * existing bundles in that order, drops repeats and installs the result as the new default. Both
 * sources go through the same parser, and an unreadable or empty source is logged and adds
 * nothing.
 */
#include "qtaux_network/ca_certificates/CaCertificateLoader.h"

#include "qtaux_network/ca_certificates/impl/Resources.h"
#include "qtaux_core/misc/FileUtil.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QDebug>
#include <QFileInfo>
#include <QSslConfiguration>
#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <mutex>

namespace ca_certificate_loader_cpp {

// The TLS library's "default" provider, loaded once and kept for the life of
// the process.
OSSL_PROVIDER *g_defaultProvider = nullptr;
// Says that a load was tried, not that it worked: after a failure the provider stays null and is
// not asked for again.
bool g_defaultProviderTried = false;

} // namespace ca_certificate_loader_cpp

void CaCertificateLoader::ensureLoaded()
{
    static std::once_flag loaded;
    // Only this path uses the once flag. A direct call of loadExtraCaCertificates() does not set
    // it, so a later ensureLoaded() loads again.
    std::call_once(loaded, &CaCertificateLoader::loadExtraCaCertificates);
}

void CaCertificateLoader::loadExtraCaCertificates()
{
    using namespace ca_certificate_loader_cpp;
    if (!g_defaultProviderTried) {
        g_defaultProviderTried = true;
        g_defaultProvider = OSSL_PROVIDER_load(nullptr, "default");
        if (!g_defaultProvider)
            qCritical() << "Cannot load the TLS library's \"default\" provider.";
    }

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> all = configuration.caCertificates();
    all += createCaCertificatesFromAppResources();
    for (const QString &path : extraBundleFilePaths()) {
        if (QFileInfo::exists(path))
            all += createCaCertificatesFromBundleFile(path);
    }

    // The first copy of a certificate wins and the order is kept. With 140 certificates from Qt,
    // 150 from the resources and 130 in common, 290 come in, 160 stay and 130 are logged as
    // duplicates. A repeated load drops its earlier additions the same way.
    QList<QSslCertificate> unique;
    unique.reserve(all.size());
    QSet<QSslCertificate> seen;
    for (const QSslCertificate &certificate : std::as_const(all)) {
        if (seen.contains(certificate))
            continue;
        seen.insert(certificate);
        unique.append(certificate);
    }
    const qsizetype duplicateCount = all.size() - unique.size();
    if (duplicateCount > 0)
        qDebug() << duplicateCount << "duplicated ca-certificates ignored.";

    configuration.setCaCertificates(unique);
    // The configuration edited above is a copy, so nothing takes effect before this call.
    QSslConfiguration::setDefaultConfiguration(configuration);
    qDebug() << QSslConfiguration::defaultConfiguration().caCertificates().size()
             << "ca-certificates are currently in the default SSL configuration.";
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromAppResources()
{
    const qtaux_network_impl::Resources &resources = qtaux_network_impl::Resources::instance();
    // One parse serves the three files, since PEM blocks are found one after another in the joined
    // bytes.
    const QList<QSslCertificate> certificates =
        parseCertificates(resources.chromeRootStoreCerts + resources.serviceChain1 + resources.serviceChain2);
    if (certificates.isEmpty())
        qCritical() << "No ca-certificates created from app resources. SSL connections may not work properly.";
    else
        qDebug() << certificates.size() << "created from app resources.";
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBundleFile(const QString &bundleFilePath)
{
    QByteArray data;
    if (!FileUtil::readAll(bundleFilePath, &data)) {
        qWarning() << "Cannot read file:" << bundleFilePath;
        return {};
    }
    const QList<QSslCertificate> certificates = parseCertificates(data);
    if (certificates.isEmpty())
        qCritical() << "No ca-certificates created from bundle file:" << bundleFilePath;
    else
        qDebug() << certificates.size() << "ca-certificates created from bundle bundle file:" << bundleFilePath;
    return certificates;
}

QStringList CaCertificateLoader::extraBundleFilePaths()
{
    const QString path = ServiceEndpoints::instance().extraCaBundlePath();
    return path.isEmpty() ? QStringList() : QStringList{path};
}

QList<QSslCertificate> CaCertificateLoader::parseCertificates(const QByteArray &data)
{
    // Data in one format yields nothing when read as the other, so the sum holds whichever format
    // matched.
    return QSslCertificate::fromData(data, QSsl::Pem) + QSslCertificate::fromData(data, QSsl::Der);
}

QString openSslVersionText()
{
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}
