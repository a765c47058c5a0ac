/*
 * Checks that the CA certificates are loaded on demand, only once, and merged into the default TLS
 * configuration without duplicates. The default configuration and the service endpoints are
 * process-wide and outlive each slot, so the order of the slots matters: the first one must find
 * nothing loaded yet. The CA of m_certificates plays the extra bundle, which the endpoints learn
 * of through an environment variable set before any test runs.
 */
#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "stand_in/StandInHttpServer.h"
#include "tls/TestCertificates.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

class tst_CaCertificateLoader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_certificates.isValid(), qPrintable(m_certificates.errorText()));
        // Read once, on first use of the endpoints.
        qputenv("OC_EXTRA_CA_BUNDLE", m_certificates.caBundlePath().toLocal8Bit());
    }

    // Runs before anything else loads: nothing is loaded at start, the first
    // request loads the certificates (the extra bundle's CA among them) before
    // its reply takes the default configuration, and only once.
    void firstRequestLoadsTheCertificatesOnce()
    {
        // Without this the contains() after the request would prove nothing, as the CA could have
        // been there from the start.
        QVERIFY(!QSslConfiguration::defaultConfiguration().caCertificates().contains(m_certificates.caCertificate()));
        StandInHttpServer server;
        server.setTlsConfiguration(m_certificates.serverConfiguration());
        QVERIFY(server.listenOnLoopback());
        server.enqueueResponse(StandInResponse::reply(200, "ok"));

        LoggedNetworkAccessManager manager;
        QNetworkRequest request{QUrl(server.baseUrl() + "/")};
        LoggedNetworkAccessManager::setNetworkRequestId(request);
        QNetworkReply *reply = manager.get(request);
        // A reply that has finished already would not emit the signal again, and the wait would
        // run out.
        if (!reply->isFinished())
            QVERIFY(QSignalSpy(reply, &QNetworkReply::finished).wait(20000));
        // No SSL error is ignored in this test, so success means the handshake was accepted with
        // the certificates loaded on the way.
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("ok"));
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(m_certificates.caCertificate()));

        // The capture begins after the first load, so a message here means that ensureLoaded() did
        // its work again; a repeated load reports its duplicates, as the merging test shows.
        MessageCapture capture;
        CaCertificateLoader::ensureLoaded();
        QVERIFY2(capture.messages().isEmpty(), qPrintable(capture.lines().join(QLatin1Char('\n'))));
    }

    void resourcesHoldTheRootStore()
    {
        const QList<QSslCertificate> certificates = CaCertificateLoader::createCaCertificatesFromAppResources();
        // A lower bound and not an exact count, so the root store can be renewed without a change
        // here.
        QVERIFY(certificates.size() > 50);
        QVERIFY(!certificates.contains(m_certificates.caCertificate()));
    }

    void loadingMergesWithoutDuplicates()
    {
        // After the first test this is already the merged list; with this slot run alone it is the
        // list Qt starts with. The checks below must hold for both.
        const QList<QSslCertificate> system = QSslConfiguration::defaultConfiguration().caCertificates();
        const QList<QSslCertificate> embedded = CaCertificateLoader::createCaCertificatesFromAppResources();

        CaCertificateLoader::loadExtraCaCertificates();
        const QList<QSslCertificate> loaded = QSslConfiguration::defaultConfiguration().caCertificates();
        // A set drops equal entries, so equal sizes mean that no certificate is listed twice.
        QCOMPARE(QSet<QSslCertificate>(loaded.begin(), loaded.end()).size(), loaded.size());
        // The system's certificates keep their places at the front.
        QCOMPARE(loaded.mid(0, system.size()), system);
        for (const QSslCertificate &certificate : embedded)
            QVERIFY(loaded.contains(certificate));
        QVERIFY(loaded.contains(m_certificates.caCertificate()));

        // Loading again must find only duplicates and leave both the list and its order as they
        // were. The test also fails if the announced message does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\d+ duplicated ca-certificates ignored\\.$"));
        CaCertificateLoader::loadExtraCaCertificates();
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), loaded);
    }

    void bundleFileFailures()
    {
        // A file that cannot be read gives a warning, one that is read but holds no certificate a
        // critical message; both give an empty list.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot read file: \".*/missing.pem\"$"));
        QVERIFY(CaCertificateLoader::createCaCertificatesFromBundleFile(m_dir.path() + "/missing.pem").isEmpty());

        const QString junk = m_dir.path() + "/junk.pem";
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no certificates here");
        // Closing writes the buffered text out before the loader opens the file.
        file.close();
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^No ca-certificates created from bundle file: \".*/junk.pem\"$"));
        QVERIFY(CaCertificateLoader::createCaCertificatesFromBundleFile(junk).isEmpty());
    }

    void versionText() { QVERIFY(openSslVersionText().startsWith("OpenSSL 3")); }

private:
    TestCertificates m_certificates;
    QTemporaryDir m_dir;
};

OC_TEST_GUILESS_MAIN(tst_CaCertificateLoader)
#include "tst_CaCertificateLoader.moc"
