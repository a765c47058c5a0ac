#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away certificate authority and one server certificate signed by it,
// made with the openssl command when constructed. The server certificate names
// 127.0.0.1 (unless told otherwise) and the given DNS names.
class TestCertificates
{
public:
    explicit TestCertificates(const QStringList &dnsNames = {}, bool includeLoopbackAddress = true);

    bool isValid() const { return m_valid; }
    QString errorText() const { return m_errorText; }

    QSslCertificate caCertificate() const { return m_caCertificate; }
    // PEM file holding the CA certificate only.
    QString caBundlePath() const;
    QSslCertificate serverCertificate() const { return m_serverCertificate; }
    QSslKey serverKey() const { return m_serverKey; }
    // What a stand-in server presents: the server certificate, its key and the CA.
    QSslConfiguration serverConfiguration() const;

    // Adds the CA to Qt's process-wide default TLS configuration.
    void trustInDefaultConfiguration() const;

private:
    bool run(const QStringList &arguments);

    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_errorText;
    QSslCertificate m_caCertificate;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};
