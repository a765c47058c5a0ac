/*
 * Creates a CA and a server certificate by running openssl in a temporary directory, then loads
 * the PEM files into Qt objects. The constructor does all of this and leaves isValid() false with
 * an error text if a step fails, so check it before using the rest. The configuration methods then
 * pass the loaded objects to the server and client ends. The files, including the CA bundle, last
 * only as long as the object.
 */
#include "tls/TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace test_certificates_cpp {

// A file that cannot be opened gives empty data, hence a null certificate or key, which the
// constructor's validity check catches.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace test_certificates_cpp

TestCertificates::TestCertificates(const QStringList &dnsNames, bool includeLoopbackAddress)
{
    using namespace test_certificates_cpp;
    const QString dir = m_dir.path();
    QStringList altNames;
    if (includeLoopbackAddress)
        altNames << QStringLiteral("IP:127.0.0.1");
    for (const QString &name : dnsNames)
        altNames << QStringLiteral("DNS:") + name;
    if (altNames.isEmpty()) {
        m_errorText = QStringLiteral("no subject names");
        return;
    }
    QFile extensions(dir + "/server.ext");
    if (!extensions.open(QIODevice::WriteOnly)) {
        m_errorText = QStringLiteral("cannot write extensions file");
        return;
    }
    extensions.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\nsubjectAltName="
                     + altNames.join(',').toLatin1() + "\n");
    // Closing flushes the text to disk, where the separate openssl process reads it.
    extensions.close();

    // The order matters: the last command signs the request from the second with the CA from the
    // first. The chain stops at the first failure, so the error text describes that command. With
    // -nodes the keys are written unencrypted and load without a passphrase.
    const bool made =
        run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
             "-subj", "/CN=Throw-away Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
             "keyUsage=critical,keyCertSign,cRLSign", "-keyout", dir + "/ca.key", "-out", dir + "/ca.pem"})
        && run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj",
                "/CN=stand-in server", "-keyout", dir + "/server.key", "-out", dir + "/server.csr"})
        && run({"x509", "-req", "-in", dir + "/server.csr", "-CA", dir + "/ca.pem", "-CAkey", dir + "/ca.key",
                "-CAcreateserial", "-days", "2", "-extfile", dir + "/server.ext", "-out", dir + "/server.pem"});
    if (!made)
        return;

    m_caCertificate = QSslCertificate(readFile(dir + "/ca.pem"), QSsl::Pem);
    m_serverCertificate = QSslCertificate(readFile(dir + "/server.pem"), QSsl::Pem);
    m_serverKey = QSslKey(readFile(dir + "/server.key"), QSsl::Ec, QSsl::Pem);
    m_valid = !m_caCertificate.isNull() && !m_serverCertificate.isNull() && !m_serverKey.isNull();
    if (!m_valid)
        m_errorText = QStringLiteral("cannot load the generated certificates");
}

// Blocks for up to 30 seconds. Standard error is merged into the output so that openssl's own
// message ends up in the error text; errorString() covers a program that could not be started.
bool TestCertificates::run(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_errorText = QStringLiteral("openssl ") + arguments.join(' ') + QStringLiteral(": ")
            + QString::fromLocal8Bit(process.readAll()) + process.errorString();
        return false;
    }
    return true;
}

QString TestCertificates::caBundlePath() const
{
    return m_dir.path() + QStringLiteral("/ca.pem");
}

QSslConfiguration TestCertificates::serverConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The server's own certificate has to come first in the chain, followed by its issuer.
    configuration.setLocalCertificateChain({m_serverCertificate, m_caCertificate});
    configuration.setPrivateKey(m_serverKey);
    // On the server side this means clients are not asked for a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

void TestCertificates::trustInDefaultConfiguration() const
{
    // defaultConfiguration() returns a copy, so the change takes effect only when it is set back.
    // Configurations copied earlier do not gain the CA.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_caCertificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}
