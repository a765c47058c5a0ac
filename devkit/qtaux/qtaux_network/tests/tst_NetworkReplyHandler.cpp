#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplyHandler.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "MessageCapture.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace tst_network_reply_handler_cpp {

// Issues a GET for the given URL and watches it.
class TestHandler : public NetworkReplyHandler
{
public:
    TestHandler(QNetworkAccessManager *manager, QObject *parent)
        : NetworkReplyHandler(parent)
        , m_manager(manager)
    {
    }

    QNetworkReply *get(const QString &url, qint64 timeoutMillis, qint64 maxBodyBytes = 1024 * 1024)
    {
        QNetworkRequest request{QUrl(url)};
        LoggedNetworkAccessManager::setNetworkRequestId(request);
        QNetworkReply *reply = m_manager->get(request);
        startAndDeleteLater(reply, timeoutMillis, maxBodyBytes);
        return reply;
    }

private:
    QNetworkAccessManager *m_manager;
};

} // namespace tst_network_reply_handler_cpp

class tst_NetworkReplyHandler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_server = startTlsStandIn(this);
        QVERIFY(m_server);
    }

    void init()
    {
        m_server->setHandler(nullptr);
        m_server->clearRequests();
        // A request given up before it reached the server leaves its answer.
        m_server->clearQueuedResponses();
        m_server->setDefaultResponse(StandInResponse::reply(404, "not scripted"));
    }

    void successReportsBodyAndDeletesItself()
    {
        using namespace tst_network_reply_handler_cpp;
        m_server->enqueueResponse(StandInResponse::reply(200, "hello"));
        LoggedNetworkAccessManager manager;
        QPointer<TestHandler> handler = new TestHandler(&manager, this);
        QPointer<QNetworkReply> reply = handler->get(m_server->baseUrl() + "/x", 15000);
        QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
        QVERIFY(spy.wait());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("hello"));
        QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QTRY_VERIFY(handler.isNull());
        QVERIFY(reply.isNull());
    }

    void failuresReportTheErrorWithAnEmptyBody_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("http 404") << "404" << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("connection refused") << "refused" << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("untrusted certificate") << "tls" << int(QNetworkReply::SslHandshakeFailedError);
        QTest::newRow("connection dropped") << "drop" << int(QNetworkReply::RemoteHostClosedError);
    }

    void failuresReportTheErrorWithAnEmptyBody()
    {
        using namespace tst_network_reply_handler_cpp;
        QFETCH(QString, kind);
        QFETCH(int, expected);
        QString url = m_server->baseUrl() + "/x";
        std::unique_ptr<TestCertificates> otherCertificates;
        std::unique_ptr<StandInHttpServer> otherServer;
        if (kind == "404") {
            m_server->enqueueResponse(StandInResponse::reply(404, "missing"));
        } else if (kind == "drop") {
            // Qt retries a GET once on a closed connection, so every attempt is dropped.
            m_server->setDefaultResponse(StandInResponse::drop());
        } else if (kind == "refused") {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress("127.0.0.1")));
            url = "https://127.0.0.1:" + QString::number(closed.serverPort()) + "/x";
        } else {
            otherCertificates = std::make_unique<TestCertificates>();
            QVERIFY(otherCertificates->isValid());
            otherServer = std::make_unique<StandInHttpServer>();
            otherServer->setTlsConfiguration(otherCertificates->serverConfiguration());
            QVERIFY(otherServer->listenOnLoopback());
            url = otherServer->baseUrl() + "/x";
        }
        LoggedNetworkAccessManager manager;
        auto *handler = new TestHandler(&manager, this);
        QSignalSpy spy(handler, &NetworkReplyHandler::finished);
        handler->get(url, 15000);
        QVERIFY(spy.wait());
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray());
        QVERIFY(spy.at(0).at(0).toByteArray().isNull());
        QCOMPARE(int(spy.at(0).at(1).value<QNetworkReply::NetworkError>()), expected);
    }

    void silenceTimesOutAndAbortsTheRequest()
    {
        using namespace tst_network_reply_handler_cpp;
        m_server->enqueueResponse(StandInResponse::hold());
        LoggedNetworkAccessManager manager;
        QPointer<TestHandler> handler = new TestHandler(&manager, this);
        QPointer<QNetworkReply> reply = handler->get(m_server->baseUrl() + "/held", 200);
        QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Timed out: \"QNetworkReply\\[request="));
        QVERIFY(spy.wait());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
        QVERIFY(spy.at(0).at(0).toByteArray().isEmpty());
        QTRY_VERIFY(handler.isNull());
        QVERIFY(reply.isNull());
        QTRY_VERIFY(m_server->heldExchanges().isEmpty());
    }

    void activityKeepsASlowReplyAlive()
    {
        using namespace tst_network_reply_handler_cpp;
        // Chunks every 50 ms for 1.6 s against a 1 s inactivity limit: the
        // reply lasts longer than the limit, while each pause, the connection
        // and its TLS handshake included, stays well within it even when a
        // loaded machine holds up either end for a few hundred milliseconds.
        constexpr int kChunks = 32;
        m_server->setHandler([](StandInExchange *exchange) {
            exchange->startStream(200);
            auto *timer = new QTimer(exchange);
            auto count = std::make_shared<int>(0);
            QObject::connect(timer, &QTimer::timeout, exchange, [exchange, timer, count] {
                exchange->writeChunk("data");
                if (++*count == kChunks) {
                    timer->stop();
                    exchange->endStream();
                }
            });
            timer->start(50);
        });
        LoggedNetworkAccessManager manager;
        auto *handler = new TestHandler(&manager, this);
        QSignalSpy spy(handler, &NetworkReplyHandler::finished);
        QElapsedTimer lasted;
        lasted.start();
        handler->get(m_server->baseUrl() + "/slow", 1000);
        QVERIFY(spy.wait(30000));
        QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("data").repeated(kChunks));
        QVERIFY(lasted.elapsed() > 1000);
    }

    void refusedRepliesAreLoggedAndKeepTheHandlerAlive()
    {
        using namespace tst_network_reply_handler_cpp;
        m_server->setDefaultResponse(StandInResponse::reply(200, "first"));
        LoggedNetworkAccessManager manager;
        QPointer<TestHandler> handler = new TestHandler(&manager, this);
        QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);

        QTest::ignoreMessage(QtCriticalMsg, "Invalid argument: networkReply == nullptr");
        handler->startAndDeleteLater(nullptr, 100, 1024);
        QTest::qWait(150);
        QVERIFY(!handler.isNull());
        QCOMPARE(spy.size(), 0);

        handler->get(m_server->baseUrl() + "/first", 15000);
        QNetworkRequest second{QUrl(m_server->baseUrl() + "/second")};
        LoggedNetworkAccessManager::setNetworkRequestId(second);
        QPointer<QNetworkReply> secondReply = manager.get(second);
        QTest::ignoreMessage(QtCriticalMsg, "NetworkReplyHandler::setNetworkReply already called");
        handler->startAndDeleteLater(secondReply, 15000, 1024);
        QVERIFY(spy.wait());
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("first"));
        QTRY_VERIFY(handler.isNull());
        QVERIFY(!secondReply.isNull()); // never adopted, so never freed by the handler
    }

    void destroyingTheParentAbortsWithoutReport()
    {
        using namespace tst_network_reply_handler_cpp;
        m_server->enqueueResponse(StandInResponse::hold());
        LoggedNetworkAccessManager manager;
        auto *parent = new QObject;
        auto *handler = new TestHandler(&manager, parent);
        QSignalSpy spy(handler, &NetworkReplyHandler::finished);
        QPointer<QNetworkReply> reply = handler->get(m_server->baseUrl() + "/held", 15000);
        QTRY_COMPARE(m_server->heldExchanges().size(), 1);
        delete parent;
        QVERIFY(reply.isNull());
        QTRY_VERIFY(m_server->heldExchanges().isEmpty());
        QCOMPARE(spy.size(), 0);
    }

    // A reply that finishes after the handler gave up on it (here aborted by
    // the receiver of the time-out, before the handler is gone) brings no
    // second report.
    void lateFinishAfterTheTimeOutIsNotReported()
    {
        using namespace tst_network_reply_handler_cpp;
        // The default answer, not a queued one: the time-out may come before
        // the request reaches the server on a slow machine.
        m_server->setDefaultResponse(StandInResponse::hold());
        LoggedNetworkAccessManager manager;
        QPointer<TestHandler> handler = new TestHandler(&manager, this);
        QPointer<QNetworkReply> reply = handler->get(m_server->baseUrl() + "/held", 100);
        QList<QNetworkReply::NetworkError> reports;
        connect(handler.data(), &NetworkReplyHandler::finished, this,
                [&](const QByteArray &, QNetworkReply::NetworkError error) {
                    reports.append(error);
                    if (reply)
                        reply->abort();
                });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Timed out: "));
        QTRY_VERIFY(handler.isNull());
        QCOMPARE(reports, QList<QNetworkReply::NetworkError>{QNetworkReply::TimeoutError});
    }

    // The access manager took the reply with it: no answer will come, so the
    // request ends as a time-out at once instead of after the whole wait, on
    // the next turn of the event loop rather than inside the manager's
    // destruction; then the handler goes.
    void replyDestroyedWithItsManagerIsATimeOut()
    {
        using namespace tst_network_reply_handler_cpp;
        m_server->enqueueResponse(StandInResponse::hold());
        auto *manager = new LoggedNetworkAccessManager;
        QPointer<TestHandler> handler = new TestHandler(manager, nullptr);
        QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
        handler->get(m_server->baseUrl() + "/held", 15000);
        QTRY_COMPARE(m_server->heldExchanges().size(), 1);
        QTest::ignoreMessage(QtCriticalMsg, "The reply was destroyed before it finished");
        delete manager;
        QCOMPARE(spy.size(), 0);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray());
        QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
        QTRY_VERIFY(handler.isNull());
        QTRY_VERIFY(m_server->heldExchanges().isEmpty());
    }

    // Qt's error text of an HTTP error quotes the whole URL: the connection id
    // and the command text of its query must reach neither a log line nor
    // the kept error list.
    void errorsOfARequestWithAQueryKeepItsValuesOut()
    {
        using namespace tst_network_reply_handler_cpp;
        m_server->setDefaultResponse(StandInResponse::reply(503, "busy"));
        LoggedNetworkAccessManager manager;
        auto *handler = new TestHandler(&manager, this);
        QSignalSpy spy(handler, &NetworkReplyHandler::finished);
        MessageCapture log;
        handler->get(m_server->baseUrl() + "/command/acme/operator?connection-id=CONN-7f3a&commands=hello-visitor-42",
                     15000);
        QVERIFY(spy.wait());
        QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::ServiceUnavailableError);

        QStringList texts = log.texts();
        for (const NetworkAccessError &error : manager.errors())
            texts.append(error.text);
        for (const QString &text : std::as_const(texts)) {
            QVERIFY2(!text.contains("CONN-7f3a"), qPrintable(text));
            QVERIFY2(!text.contains("hello-visitor-42"), qPrintable(text));
        }
        // What is said instead: the error, the HTTP status and the path.
        QVERIFY(!texts.filter("ServiceUnavailableError - server replied: 503 Service Unavailable").isEmpty());
        QVERIFY(!texts.filter("/command/acme/operator").isEmpty());
    }

    // The body is held to its bound as it arrives: one past it, announced
    // or streamed, is given up as an error and logged once; one without end
    // is cut off early, not read to its end.
    void aBodyPastItsBoundIsGivenUp_data()
    {
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("accepted");
        const qint64 maxBytes = 64 * 1024;
        QTest::newRow("just within, announced") << maxBytes << true << true;
        QTest::newRow("just within, streamed") << maxBytes << false << true;
        QTest::newRow("one byte past, announced") << maxBytes + 1 << true << false;
        QTest::newRow("one byte past, streamed") << maxBytes + 1 << false << false;
        QTest::newRow("without end") << qint64(1024) * 1024 * 1024 << false << false;
    }

    void aBodyPastItsBoundIsGivenUp()
    {
        using namespace tst_network_reply_handler_cpp;
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, announced);
        QFETCH(bool, accepted);
        QPointer<StandInExchange> exchange;
        m_server->setHandler([&](StandInExchange *e) {
            exchange = e;
            if (announced)
                e->respond(200, QByteArray(bodyBytes, 'x'));
            else
                e->streamBody(200, bodyBytes);
        });
        LoggedNetworkAccessManager manager;
        MessageCapture log;
        QPointer<TestHandler> handler = new TestHandler(&manager, this);
        QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
        handler->get(m_server->baseUrl() + "/body", 15000, 64 * 1024);
        QVERIFY(spy.wait(30000));
        QCOMPARE(spy.size(), 1);
        const QByteArray body = spy.at(0).at(0).toByteArray();
        const auto error = spy.at(0).at(1).value<QNetworkReply::NetworkError>();
        const qint64 streamed = exchange ? exchange->streamedBodyBytes() : 0;
        QTRY_VERIFY(handler.isNull());
        const QStringList givenUp = log.texts().filter("Reply too large");
        if (accepted) {
            QCOMPARE(error, QNetworkReply::NoError);
            QCOMPARE(body, QByteArray(bodyBytes, 'x'));
            QVERIFY(givenUp.isEmpty());
            return;
        }
        QCOMPARE(error, NetworkReplySizeLimit::TooLargeError);
        QVERIFY(body.isNull());
        QCOMPARE(givenUp.size(), 1);
        QVERIFY2(givenUp.first().contains("more than 65536 bytes"), qPrintable(givenUp.first()));
        // The connection's own record says why, not "Operation canceled".
        QVERIFY(!log.texts().filter("The reply is larger than 65536 bytes.").isEmpty());
        // A body without end is not read to its end. What was on its way
        // when the reply was given up depends on the machine's load; the end
        // is far away.
        if (bodyBytes > 1024 * 1024)
            QVERIFY2(streamed < bodyBytes / 2, qPrintable(QString::number(streamed)));
    }

private:
    StandInHttpServer *m_server = nullptr;
};

OC_TEST_GUILESS_MAIN(tst_NetworkReplyHandler)
#include "tst_NetworkReplyHandler.moc"
