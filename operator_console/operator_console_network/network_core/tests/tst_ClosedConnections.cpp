#include "network_core/impl/RequestTemplates.h"
#include "network_profile/ChatWebConfig.h"
#include "LoadedMachineWait.h"
#include "stand_in/ChatServerStandIn.h"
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
constexpr int kAlpnExtension = 16;

QByteArray clientHelloSignature(const unsigned char* message, size_t length)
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
            signature += QByteArray(reinterpret_cast<const char*>(message) + at + 4, int(std::min(size, end - at - 4)))
                             .toHex()
                + ' ';
        at += 4 + size;
    }
    return signature;
}

void recordMessage(int written, int, int contentType, const void* buffer, size_t length, SSL*, void*)
{
    if (contentType != SSL3_RT_HANDSHAKE || length == 0)
        return;
    const auto* message = static_cast<const unsigned char*>(buffer);
    if (written && message[0] == SSL3_MT_CLIENT_HELLO) {
        const QMutexLocker locker(&g_tls.mutex);
        g_tls.clientHellos.append(clientHelloSignature(message, length));
    } else if (!written && message[0] == SSL3_MT_CERTIFICATE) {
        ++g_tls.certificates;
    }
}

void watchContext(void* parent, void*, CRYPTO_EX_DATA*, int, long, void*)
{
    auto* context = static_cast<SSL_CTX*>(parent);
    if (SSL_CTX_get_ssl_method(context) != TLS_client_method())
        return;
    ++g_tls.contexts;
    SSL_CTX_set_msg_callback(context, recordMessage);
}

} // namespace tst_closed_connections_cpp

// Requests made from the request templates close their connections; what a
// request held must not stay behind once it is done, however many follow,
// also while the event stream to the same server stays open all along. They
// share one TLS context, which the wire does not show.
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

    std::unique_ptr<ChatServerStandIn> m_server;
    ChatWebConfig m_chatWeb;
    QNetworkAccessManager m_manager;

private slots:
    void initTestCase()
    {
        using namespace tst_closed_connections_cpp;
        QVERIFY(SSL_CTX_get_ex_new_index(0, nullptr, watchContext, nullptr, nullptr) >= 0);
        m_server = std::make_unique<ChatServerStandIn>();
        QVERIFY(m_server->isListening());
        const NetworkProfileUrlConfig https(QStringLiteral("127.0.0.1"), m_server->port(), QString(), QString(), true);
        m_chatWeb = ChatWebConfig(QStringLiteral("web1"), 1, 1, https, https, https, https);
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

    void requestsShareOneContextWithFullHandshakes_data()
    {
        QTest::addColumn<QSsl::SslProtocol>("serverProtocol");
        QTest::newRow("TLS 1.3") << QSsl::TlsV1_3;
        // Where the session at the end of the handshake can be resumed.
        QTest::newRow("TLS 1.2") << QSsl::TlsV1_2;
    }

    // The requests share the TLS context of the connection object Qt keeps
    // for them, set up with the CA set once, while the wire stays as with a
    // context of their own: every request's connection makes a full handshake
    // in which the server's certificate comes and is checked, and offers what
    // the first connection of a new object offers, no earlier session among it.
    void requestsShareOneContextWithFullHandshakes()
    {
        using namespace tst_closed_connections_cpp;
        QFETCH(QSsl::SslProtocol, serverProtocol);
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
        QCOMPARE(g_tls.certificates - certificates, kRequests);
        const QMutexLocker locker(&g_tls.mutex);
        QCOMPARE(g_tls.clientHellos, QList<QByteArray>(kRequests, firstHello));
    }
};

OC_TEST_MAIN(tst_ClosedConnections)
#include "tst_ClosedConnections.moc"
