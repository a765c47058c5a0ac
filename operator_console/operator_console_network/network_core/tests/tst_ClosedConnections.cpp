#include "network_core/impl/RequestTemplates.h"
#include "network_profile/ChatWebConfig.h"
#include "LoadedMachineWait.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/StandInTlsSessions.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <malloc.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>

using namespace network_core_impl;

namespace tst_closed_connections_cpp {

// What the TLS library does for the process's client connections, seen in
// the contexts it makes once the counter is installed.
struct ClientTls
{
    std::atomic<int> contexts{0};
    std::atomic<int> certificates{0}; // received: full handshakes
    QMutex mutex;
    // Per ClientHello sent: its extensions' types in order, and the protocols
    // it offers (ALPN) as they are on the wire.
    QList<QByteArray> clientHellos;
};

ClientTls g_tls;

constexpr int kPreSharedKeyExtension = 41;
constexpr int kPaddingExtension = 21;
constexpr int kAlpnExtension = 16;

QByteArray clientHelloSignature(const unsigned char *message, size_t length)
{
    // type, length (4), version (2), random (32), then the session id, the
    // cipher suites and the compression methods, each after its length.
    size_t at = 4 + 2 + 32;
    const auto skip = [&](size_t lengthBytes) {
        if (at + lengthBytes > length)
            return false;
        at += lengthBytes + (lengthBytes == 1 ? message[at] : (message[at] << 8 | message[at + 1]));
        return at <= length;
    };
    if (!skip(1) || !skip(2) || !skip(1) || at + 2 > length)
        return "malformed";
    const size_t end = std::min(length, at + 2 + (message[at] << 8 | message[at + 1]));
    at += 2;
    QByteArray signature;
    while (at + 4 <= end) {
        const int type = message[at] << 8 | message[at + 1];
        const size_t size = message[at + 2] << 8 | message[at + 3];
        signature += QByteArray::number(type) + ' ';
        if (type == kAlpnExtension)
            signature += QByteArray(reinterpret_cast<const char *>(message) + at + 4, int(std::min(size, end - at - 4)))
                             .toHex()
                + ' ';
        at += 4 + size;
    }
    return signature;
}

// A hello's signature without the padding, which comes or not with the
// hello's length (a session ticket in it makes it longer).
QByteArray withoutPadding(QByteArray signature)
{
    return signature.replace(' ' + QByteArray::number(kPaddingExtension) + ' ', " ");
}

void recordMessage(int written, int, int contentType, const void *buffer, size_t length, SSL *, void *)
{
    if (contentType != SSL3_RT_HANDSHAKE || length == 0)
        return;
    const auto *message = static_cast<const unsigned char *>(buffer);
    if (written && message[0] == SSL3_MT_CLIENT_HELLO) {
        const QMutexLocker locker(&g_tls.mutex);
        g_tls.clientHellos.append(clientHelloSignature(message, length));
    } else if (!written && message[0] == SSL3_MT_CERTIFICATE) {
        ++g_tls.certificates;
    }
}

void watchContext(void *parent, void *, CRYPTO_EX_DATA *, int, long, void *)
{
    auto *context = static_cast<SSL_CTX *>(parent);
    if (SSL_CTX_get_ssl_method(context) != TLS_client_method())
        return;
    ++g_tls.contexts;
    SSL_CTX_set_msg_callback(context, recordMessage);
}

} // namespace tst_closed_connections_cpp

// Requests made from the request templates close their connections; what a
// request held must not stay behind once it is done, however many follow,
// also while the event stream to the same server stays open all along. They
// share one TLS context, which keeps the session of the last checked handshake
// for the next connection to the same server to resume.
class tst_ClosedConnections : public QObject
{
    Q_OBJECT

private:
    // The heap in use once what the stand-in recorded is forgotten.
    size_t heapInUse()
    {
        m_server->reset();
        m_server->server()->clearRequests();
        QTest::qWait(50);
        malloc_trim(0);
        return mallinfo2().uordblks;
    }

    void commandRequests(int count)
    {
        const RequestTemplates templates(m_chatWeb, QStringLiteral("acme"), true);
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<QNetworkReply> reply(m_manager.get(templates.commandRequestTemplate()));
            QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 20000));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
        }
    }

    // One command request to the chat web at that config: its error.
    QNetworkReply::NetworkError commandRequest(const ChatWebConfig &web)
    {
        const RequestTemplates templates(web, QStringLiteral("acme"), true);
        std::unique_ptr<QNetworkReply> reply(m_manager.get(templates.commandRequestTemplate()));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, kLoadedMachineWaitMs))
            return QNetworkReply::TimeoutError;
        return reply->error();
    }

    static ChatWebConfig chatWebAt(quint16 port, const QString &hostHeader = QString())
    {
        const NetworkProfileUrlConfig https(QStringLiteral("127.0.0.1"), port, hostHeader, QString(), true);
        return ChatWebConfig(QStringLiteral("web1"), 1, 1, https, https, https, https);
    }

    // A TLS stand-in of its own answering "{}", or null.
    static StandInHttpServer *startTlsServer(QObject *owner, const QSslConfiguration &tls)
    {
        StandInHttpServer *server = startTlsStandIn(owner);
        if (server) {
            server->setTlsConfiguration(tls);
            server->setDefaultResponse(StandInResponse::reply(200, "{}"));
        }
        return server;
    }

    std::unique_ptr<ChatServerStandIn> m_server;
    ChatWebConfig m_chatWeb;
    QNetworkAccessManager m_manager;

private slots:
    void initTestCase()
    {
        using namespace tst_closed_connections_cpp;
        QVERIFY(SSL_CTX_get_ex_new_index(0, nullptr, watchContext, nullptr, nullptr) >= 0);
        StandInTlsSessions::install();
        m_server = std::make_unique<ChatServerStandIn>();
        QVERIFY(m_server->isListening());
        m_chatWeb = chatWebAt(m_server->port());
    }

    void requestsLeaveNothingBehind_data()
    {
        QTest::addColumn<bool>("streamOpen");
        QTest::newRow("requests alone") << false;
        QTest::newRow("with the event stream open") << true;
    }

    void requestsLeaveNothingBehind()
    {
        QFETCH(bool, streamOpen);
        std::unique_ptr<QNetworkReply> stream;
        if (streamOpen) {
            const RequestTemplates templates(m_chatWeb, QStringLiteral("acme"), true);
            QSignalSpy opened(m_server.get(), &ChatServerStandIn::streamOpened);
            stream.reset(m_manager.get(templates.jsStreamRequestTemplate()));
            QVERIFY(opened.wait(kLoadedMachineWaitMs));
        }
        commandRequests(50); // Qt's and the TLS library's one-time set-up
        if (QTest::currentTestFailed())
            return;
        const size_t before = heapInUse();
        constexpr int kRequests = 200;
        commandRequests(kRequests);
        if (QTest::currentTestFailed())
            return;
        const qint64 grown = qint64(heapInUse()) - qint64(before);
        // Kept connections gathered about 13 000 bytes a request, and with
        // the stream open the TLS sessions of every request some 14 000.
        QVERIFY2(grown < kRequests * 2000,
                 qPrintable(QStringLiteral("%1 bytes more after %2 requests").arg(grown).arg(kRequests)));
        if (streamOpen) {
            QVERIFY(!stream->isFinished());
            QCOMPARE(m_server->openStreamCount(), 1);
            stream.reset();
            QTRY_COMPARE_WITH_TIMEOUT(m_server->openStreamCount(), 0, kLoadedMachineWaitMs);
        }
    }

    void requestsShareOneContextAndResume_data()
    {
        QTest::addColumn<QSsl::SslProtocol>("serverProtocol");
        QTest::addColumn<bool>("resumes");
        // Qt keeps a connection's session when its handshake ends, before a
        // TLS 1.3 server sends its tickets: that session cannot be resumed.
        QTest::newRow("TLS 1.3") << QSsl::TlsV1_3 << false;
        QTest::newRow("TLS 1.2") << QSsl::TlsV1_2 << true;
    }

    // The requests share the TLS context of the connection object Qt keeps
    // for them, set up with the CA set once. Over TLS 1.2 every connection
    // after the first resumes the session of the one before, so the server's
    // certificate neither comes nor is decoded again; over TLS 1.3 every
    // connection makes a full handshake with the certificate checked and
    // offers no earlier session. The hellos keep the first one's extensions.
    void requestsShareOneContextAndResume()
    {
        using namespace tst_closed_connections_cpp;
        QFETCH(QSsl::SslProtocol, serverProtocol);
        QFETCH(bool, resumes);
        QSslConfiguration serverTls = sharedTestCertificates().serverConfiguration();
        serverTls.setProtocol(serverProtocol);
        m_server->server()->setTlsConfiguration(serverTls);
        const auto restore = qScopeGuard(
            [this] { m_server->server()->setTlsConfiguration(sharedTestCertificates().serverConfiguration()); });

        const int contextsBefore = g_tls.contexts;
        commandRequests(1); // the object and its context, unless they are there already
        if (QTest::currentTestFailed())
            return;
        const int contexts = g_tls.contexts;
        QVERIFY(contexts - contextsBefore <= 1);
        const int certificates = g_tls.certificates;
        const int resumed = StandInTlsSessions::resumedHandshakes();
        QByteArray firstHello;
        {
            const QMutexLocker locker(&g_tls.mutex);
            QVERIFY(!g_tls.clientHellos.isEmpty());
            firstHello = g_tls.clientHellos.takeLast();
            g_tls.clientHellos.clear();
        }
        QVERIFY2(!firstHello.split(' ').contains(QByteArray::number(kPreSharedKeyExtension)), firstHello.constData());
        constexpr int kRequests = 30;
        commandRequests(kRequests);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(g_tls.contexts - contexts, 0);
        QCOMPARE(g_tls.certificates - certificates, resumes ? 0 : kRequests);
        QCOMPARE(StandInTlsSessions::resumedHandshakes() - resumed, resumes ? kRequests : 0);
        const QMutexLocker locker(&g_tls.mutex);
        QCOMPARE(g_tls.clientHellos.size(), kRequests);
        for (const QByteArray &hello : std::as_const(g_tls.clientHellos))
            QCOMPARE(withoutPadding(hello), withoutPadding(firstHello));
    }

    void fullCheckedHandshakeWhereNotResumed_data()
    {
        QTest::addColumn<QString>("certificates");
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::newRow("server refuses resumption") << "shared" << true << QNetworkReply::NoError;
        QTest::newRow("authority not trusted") << "untrusted" << false << QNetworkReply::SslHandshakeFailedError;
        QTest::newRow("certificate for another name")
            << "another name" << false << QNetworkReply::SslHandshakeFailedError;
    }

    // A server that does not resume gets a full handshake with its certificate
    // checked on every connection. One whose certificate does not check is
    // refused on every request from the first on, its session never offered,
    // though the server would take it (over TLS 1.2, where sessions resume).
    void fullCheckedHandshakeWhereNotResumed()
    {
        QFETCH(QString, certificates);
        QFETCH(bool, refusing);
        QFETCH(QNetworkReply::NetworkError, error);
        static const TestCertificates untrusted;
        static const TestCertificates anotherName = [] {
            TestCertificates made({QStringLiteral("elsewhere.example")}, false);
            made.trustInDefaultConfiguration();
            return made;
        }();
        const TestCertificates &used = certificates == "untrusted" ? untrusted
            : certificates == "another name"                       ? anotherName
                                                                   : sharedTestCertificates();
        QVERIFY2(used.isValid(), qPrintable(used.errorText()));
        QSslConfiguration serverTls = used.serverConfiguration();
        serverTls.setProtocol(QSsl::TlsV1_2);
        QObject owner;
        StandInHttpServer *server = startTlsServer(&owner, serverTls);
        QVERIFY(server);
        const ChatWebConfig web = chatWebAt(server->serverPort());
        const auto stopRefusing = qScopeGuard([] { StandInTlsSessions::setRefusing(false); });

        const int full = StandInTlsSessions::fullHandshakes();
        const int resumed = StandInTlsSessions::resumedHandshakes();
        constexpr int kRequests = 4;
        for (int i = 0; i < kRequests; ++i) {
            QCOMPARE(commandRequest(web), error);
            StandInTlsSessions::setRefusing(refusing);
        }
        QCOMPARE(StandInTlsSessions::fullHandshakes() - full, kRequests);
        QCOMPARE(StandInTlsSessions::resumedHandshakes() - resumed, 0);
        QCOMPARE(server->requests().size(), error == QNetworkReply::NoError ? kRequests : 0);
    }

    void sessionGoesToItsServerOnly_data()
    {
        QTest::addColumn<bool>("anotherPort");
        QTest::newRow("another port") << true;
        QTest::newRow("another name") << false;
    }

    // A session is offered to the server name and port it was made with only:
    // the next request there resumes it, while a request to another port, or
    // to another name at the same port, makes a full handshake, though the
    // server there would take the session.
    void sessionGoesToItsServerOnly()
    {
        QFETCH(bool, anotherPort);
        static const TestCertificates twoNames = [] {
            TestCertificates made({QStringLiteral("chat.example")});
            made.trustInDefaultConfiguration();
            return made;
        }();
        QVERIFY2(twoNames.isValid(), qPrintable(twoNames.errorText()));
        QSslConfiguration serverTls = twoNames.serverConfiguration();
        serverTls.setProtocol(QSsl::TlsV1_2);
        QObject owner;
        StandInHttpServer *first = startTlsServer(&owner, serverTls);
        StandInHttpServer *second = startTlsServer(&owner, serverTls);
        QVERIFY(first && second);
        const ChatWebConfig web = chatWebAt(first->serverPort());
        const ChatWebConfig elsewhere = anotherPort ? chatWebAt(second->serverPort())
                                                    : chatWebAt(first->serverPort(), QStringLiteral("chat.example"));

        QCOMPARE(commandRequest(web), QNetworkReply::NoError);
        int resumed = StandInTlsSessions::resumedHandshakes();
        QCOMPARE(commandRequest(web), QNetworkReply::NoError);
        QCOMPARE(StandInTlsSessions::resumedHandshakes() - resumed, 1);
        const int full = StandInTlsSessions::fullHandshakes();
        resumed = StandInTlsSessions::resumedHandshakes();
        QCOMPARE(commandRequest(elsewhere), QNetworkReply::NoError);
        QCOMPARE(StandInTlsSessions::fullHandshakes() - full, 1);
        QCOMPARE(StandInTlsSessions::resumedHandshakes() - resumed, 0);
        QCOMPARE(commandRequest(web), QNetworkReply::NoError);
        QCOMPARE(StandInTlsSessions::resumedHandshakes() - resumed, 1);
    }
};

OC_TEST_MAIN(tst_ClosedConnections)
#include "tst_ClosedConnections.moc"
