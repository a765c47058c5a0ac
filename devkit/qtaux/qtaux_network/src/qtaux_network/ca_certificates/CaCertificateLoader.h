#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// Widens the CA certificates of Qt's default TLS configuration with those
// compiled into the resources and with an optional extra PEM bundle on disk.
class CaCertificateLoader
{
public:
    // Loads the certificates on its first call, from whichever thread makes
    // it; other callers wait for that load, later calls return at once. Every
    // access point calls it before its first request, so a session without
    // any request never pays for the parsing.
    static void ensureLoaded();
    // The load itself, each time it is called.
    static void loadExtraCaCertificates();

    static QList<QSslCertificate> createCaCertificatesFromAppResources();
    static QList<QSslCertificate> createCaCertificatesFromBundleFile(const QString &bundleFilePath);

    // Bundle files on disk whose certificates are added too (existing ones only).
    static QStringList extraBundleFilePaths();

private:
    static QList<QSslCertificate> parseCertificates(const QByteArray &data);
};

// The version text of the TLS library (name, version and release date).
QString openSslVersionText();
