#include "FakeNetworkProfileNeeds.h"
#include "network_profile/impl/DispatchInfoGetter.h"
#include "stand_in/StandInHttpServer.h"
#include "tls/TestCertificates.h"

#include "OcTest.h"
#include <QSignalSpy>
#include <QTest>

using namespace network_profile_impl;

// The fallback dispatch endpoint is a bare address whose certificate names
// dispatch host 2: the request must name that host and verify against it.
class tst_DispatchFallback : public QObject
{
    Q_OBJECT
private:
    TestCertificates m_certificates{{"dispatch2.test"}, false};
    StandInHttpServer m_server;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_certificates.isValid(), qPrintable(m_certificates.errorText()));
        m_certificates.trustInDefaultConfiguration();
        m_server.setTlsConfiguration(m_certificates.serverConfiguration());
        QVERIFY(m_server.listenOnLoopback());
        m_server.setDefaultResponse(StandInResponse::reply(200, "<not-modified/>"));
        // Dispatch host 2 is never contacted itself here.
        qputenv("OC_DISPATCH_HOST_2", "dispatch2.test:" + QByteArray::number(m_server.serverPort()));
        // Both variables are set after listenOnLoopback, since the port they carry is not known
        // before the server listens.
        qputenv("OC_DISPATCH_FALLBACK_ADDRESS", m_server.authority().toLatin1());
    }

    void fallbackVerifiesAgainstDispatchHost2()
    {
        FakeNetworkProfileNeeds needs;
        auto *getter = new DispatchInfoGetter(m_server.authority(), -1, 1, &needs);
        QSignalSpy spy(getter, &NetworkReplyHandler::finished);
        getter->request();
        QVERIFY(spy.wait());
        QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("<not-modified/>"));
        QCOMPARE(m_server.requests().first().header("Host"),
                 "dispatch2.test:" + QByteArray::number(m_server.serverPort()));
    }

    void withoutTheNameTheCertificateDoesNotMatch()
    {
        QNetworkAccessManager manager;
        // No peer name is given here, so Qt checks the certificate against the host in the URL,
        // which the certificate does not list.
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(m_server.baseUrl() + "/refer/x/operator/cweb.xml")));
        QVERIFY(QSignalSpy(reply, &QNetworkReply::finished).wait());
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
        delete reply;
    }
};

OC_TEST_GUILESS_MAIN(tst_DispatchFallback)
#include "tst_DispatchFallback.moc"
