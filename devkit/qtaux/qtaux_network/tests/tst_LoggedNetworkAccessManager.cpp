/*
 * Drives LoggedNetworkAccessManager against a local TLS server and against closed ports, and
 * checks its request ids, text forms, error list and reply signals. A typical test queues the
 * server's response, sends through tagAndGet(), waits in waitFinished() and then compares errors()
 * by count and position, as the order of the entries is part of what is tested. The server is
 * shared between the slots, so a queued response must be used up by its own test, while each
 * manager is made anew and starts with an empty error list.
 */
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QAuthenticator>
#include <QSignalSpy>
#include <QSslPreSharedKeyAuthenticator>
#include <QTest>

using LNAM = LoggedNetworkAccessManager;

class tst_LoggedNetworkAccessManager : public QObject
{
    Q_OBJECT
private:
    // Tags the request before sending it, since the manager warns about a request without an id.
    QNetworkReply *tagAndGet(LNAM &manager, const QString &url)
    {
        QNetworkRequest request{QUrl(url)};
        LNAM::setNetworkRequestId(request);
        return manager.get(request);
    }

    // Returns at once for a finished reply, whose signal would not come again; otherwise it waits
    // for at most QSignalSpy's default of 5 seconds. A failed QVERIFY marks the test as failed but
    // leaves only this helper, not the calling test.
    void waitFinished(QNetworkReply *reply)
    {
        if (!reply->isFinished())
            QVERIFY(QSignalSpy(reply, &QNetworkReply::finished).wait());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_server = startTlsStandIn(this);
        QVERIFY(m_server);
    }

    void requestIdsWrapAt16Bits()
    {
        QNetworkRequest request;
        QVERIFY(!LNAM::hasNetworkRequestId(request));
        QCOMPARE(LNAM::toString(request), QString("QNetworkRequest[url=]"));
        // The loop makes no assumption about the id it starts from, so the test does not depend on
        // how many requests were tagged before it.
        do {
            LNAM::setNetworkRequestId(request);
        } while (LNAM::networkRequestId(request) != 65535);
        LNAM::setNetworkRequestId(request);
        // 65535 is the largest 16-bit value, so the next id is 0. That 0 is a real id, and
        // hasNetworkRequestId() must not take it for a missing one.
        QCOMPARE(LNAM::networkRequestId(request), 0);
        QVERIFY(LNAM::hasNetworkRequestId(request));
        // For a request the user info, the whole query and the fragment are left out, whereas the
        // text of a bare URL, tested below, keeps its query with the secret values masked.
        request.setUrl(QUrl("https://user:pw@127.0.0.1:8443/a/b?connection-id=secret#frag"));
        QCOMPARE(LNAM::toString(request), QString("QNetworkRequest[id=0, url=https://127.0.0.1:8443/a/b]"));
        LNAM::setNetworkRequestId(request);
        QCOMPARE(LNAM::networkRequestId(request), 1);
    }

    // The conversions run while the rows are built, so the local authenticators need not outlive
    // this function and textForms() has only strings to compare.
    void textForms_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("network error") << LNAM::toString(QNetworkReply::UnknownServerError) << "UnknownServerError";
        // A value outside the enum comes out as its number, here and for SSL errors and proxy
        // types; an unknown reachability gives an empty text instead.
        QTest::newRow("network error unknown") << LNAM::toString(QNetworkReply::NetworkError(77)) << "77";
        QTest::newRow("ssl error") << LNAM::toString(QSslError::OcspSigRequred) << "OcspSigRequred";
        QTest::newRow("ssl error unspecified") << LNAM::toString(QSslError::UnspecifiedError) << "UnspecifiedError";
        QTest::newRow("ssl error unknown") << LNAM::toString(QSslError::SslError(99)) << "99";
        QTest::newRow("ssl error list")
            << LNAM::toString(QList<QSslError>{QSslError(QSslError::CertificateExpired), QSslError()})
            << "{QSslError[error=CertificateExpired, errorString=The certificate has expired], "
               "QSslError[error=NoError, errorString=No error]}";
        QTest::newRow("proxy without password")
            << LNAM::toString(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.test", 3128, "bob"))
            << "QNetworkProxy[type=HttpProxy, hostName=proxy.test, port=3128, user=bob, password=]";
        // The mask has six characters for a password of seven, so it does not give the length
        // away; an empty password stays visibly empty.
        QTest::newRow("proxy password masked")
            << LNAM::toString(QNetworkProxy(QNetworkProxy::Socks5Proxy, "p", 1080, "u", "hunter2"))
            << "QNetworkProxy[type=Socks5Proxy, hostName=p, port=1080, user=u, password=******]";
        QTest::newRow("proxy type unknown") << LNAM::toString(QNetworkProxy::ProxyType(9)) << "9";
        QAuthenticator authenticator;
        authenticator.setUser("bob");
        authenticator.setPassword("hunter2");
        // User and password are both set above, and neither may show.
        QTest::newRow("authenticator") << LNAM::toString(&authenticator) << "QAuthenticator[]";
        QTest::newRow("null authenticator") << LNAM::toString(static_cast<QAuthenticator *>(nullptr)) << "nullptr";
        QSslPreSharedKeyAuthenticator psk;
        // The identity is raw bytes that need not be printable, so it is shown in hex: 0x01 0xab
        // becomes 01ab.
        psk.setIdentity("\x01\xab");
        QTest::newRow("psk") << LNAM::toString(&psk) << "QSslPreSharedKeyAuthenticator[identity=01ab]";
        QTest::newRow("null psk") << LNAM::toString(static_cast<QSslPreSharedKeyAuthenticator *>(nullptr))
                                  << "nullptr";
        QTest::newRow("null reply") << LNAM::toString(static_cast<QNetworkReply *>(nullptr)) << "nullptr";
        QTest::newRow("null reply error text") << LNAM::networkErrorText(nullptr) << "nullptr";
        QTest::newRow("reachability") << LNAM::toString(QNetworkInformation::Reachability::Site)
                                      << "QNetworkInformation::Reachability::Site";
        QTest::newRow("reachability unknown") << LNAM::toString(QNetworkInformation::Reachability(8)) << "";
        // Built from local time, so the expected text does not depend on the machine's time zone;
        // the 45 milliseconds are padded to 045.
        const qint64 time = QDateTime(QDate(2024, 5, 6), QTime(14, 3, 7, 45)).toMSecsSinceEpoch();
        QTest::newRow("error entry") << NetworkAccessError{"boom", time}.toString() << "14:03:07:045 - boom";
        // An ordinary parameter such as a=1 stays readable, the secret ones keep their names but
        // lose their values, and user info and fragment are dropped.
        QTest::newRow("masked url")
            << LNAM::toString(QUrl("https://u:pw@h/p?a=1&connection-id=c1&operatorPasswordMd5Hash=ab&uploadKey=k"
                                   "&passwd=x#f"))
            << "https://h/p?a=1&connection-id=******&operatorPasswordMd5Hash=******&uploadKey=******"
               "&passwd=******";
        // Here the secrets are path segments: the two after file-transfer/upload are masked, while
        // the prefix before the route and the ftid parameter stay.
        QTest::newRow("masked upload keys")
            << LNAM::toString(QUrl("https://h:8443/pre/file-transfer/upload/k%201/k2?ftid=ab12&connectionId=c"))
            << "https://h:8443/pre/file-transfer/upload/******/******?ftid=ab12&connectionId=******";
        QTest::newRow("bare upload route") << LNAM::toString(QUrl("https://h/file-transfer/upload"))
                                           << "https://h/file-transfer/upload";
    }

    void textForms()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void successAddsNoErrorAndAnnouncesReplies()
    {
        m_server->enqueueResponse(StandInResponse::reply(200, "ok"));
        LNAM manager;
        QSignalSpy created(&manager, &LNAM::networkReplyCreated);
        QSignalSpy destroyed(&manager, &LNAM::networkReplyDestroyed);
        QNetworkReply *reply = tagAndGet(manager, m_server->baseUrl() + "/ok");
        // Checked without running the event loop: the reply must be announced and listed by the
        // time get() returns.
        QCOMPARE(created.size(), 1);
        QCOMPARE(manager.networkReplies(), QList<QNetworkReply *>{reply});
        waitFinished(reply);
        QVERIFY(manager.errors().isEmpty());
        // Deleting the reply must take it off the list at once, or networkReplies() would hand out
        // a dangling pointer.
        delete reply;
        QCOMPARE(destroyed.size(), 1);
        QVERIFY(manager.networkReplies().isEmpty());
    }

    void failedReplyRecordsTwoEntriesOrThreeThroughAProxy()
    {
        m_server->enqueueResponse(StandInResponse::reply(500, "bad"));
        LNAM manager;
        QNetworkReply *reply = tagAndGet(manager, m_server->baseUrl() + "/fail");
        // Announced before the wait, since the message is logged while the reply fails; the test
        // fails if it never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"reply=QNetworkReply\\[request=QNetworkRequest\\[id="
                                                               "\\d+, url=https://127.0.0.1:\\d+/fail\\], error="
                                                               "InternalServerError, errorString=.*\\]\"$"));
        waitFinished(reply);
        // The first entry is the bare error string, the second the full text with request and
        // error.
        QCOMPARE(manager.errors().size(), 2);
        QCOMPARE(manager.errors().at(0).text, reply->errorString());
        QVERIFY(manager.errors().at(1).text.startsWith("reply=QNetworkReply[request="));
        QVERIFY(qAbs(manager.errors().at(1).time - QDateTime::currentMSecsSinceEpoch()) < 60000);

        // Through a proxy (one that refuses connections) the proxy is recorded too.
        QTcpServer closed;
        // Listening and closing again yields a port that nothing serves, so a connection to it is
        // refused.
        QVERIFY(closed.listen(QHostAddress("127.0.0.1")));
        const quint16 closedPort = closed.serverPort();
        closed.close();
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", closedPort, "u", "secret"));
        // Leaves only the entries of the proxied failure to count: error string, reply text and
        // proxy text, at 0, 1 and 2.
        manager.clearErrors();
        QNetworkReply *proxied = tagAndGet(manager, "http://127.0.0.1:9/x");
        waitFinished(proxied);
        QCOMPARE(manager.errors().size(), 3);
        QVERIFY(manager.errors().at(2).text.startsWith("proxy=QNetworkProxy[type=HttpProxy"));
        QVERIFY(manager.errors().at(2).text.endsWith("password=******]"));
    }

    void errorListKeepsTheLatest256()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress("127.0.0.1")));
        const quint16 port = closed.serverPort();
        const QString url = "http://127.0.0.1:" + QString::number(port);
        closed.close();
        LNAM manager;
        // 130 failures with two entries each make 260, so the limit of 256 drops the first four,
        // those of requests 0 and 1. Entry 0 is then the error string of request 2, and entry 1
        // its reply text, which holds the URL.
        for (int i = 0; i < 130; ++i) {
            QNetworkReply *reply = tagAndGet(manager, url + "/" + QString::number(i));
            waitFinished(reply);
            delete reply;
        }
        QCOMPARE(manager.errors().size(), 256);
        // Two entries per failure: the oldest kept is the error string of request 2.
        QVERIFY(manager.errors().at(1).text.contains(QString(":%1/2]").arg(port)));
        QVERIFY(manager.errors().last().text.contains(QString(":%1/129]").arg(port)));
    }

    void sslErrorsAreRecordedBeforeTheFailure()
    {
        // A separate set of certificates whose CA the manager does not know, so the handshake must
        // fail.
        TestCertificates untrusted;
        QVERIFY(untrusted.isValid());
        StandInHttpServer server;
        server.setTlsConfiguration(untrusted.serverConfiguration());
        QVERIFY(server.listenOnLoopback());
        LNAM manager;
        QSignalSpy sslErrors(&manager, &QNetworkAccessManager::sslErrors);
        QNetworkReply *reply = tagAndGet(manager, server.baseUrl() + "/");
        waitFinished(reply);
        QCOMPARE(sslErrors.size(), 1);
        const auto errors = sslErrors.at(0).at(1).value<QList<QSslError>>();
        QVERIFY(!errors.isEmpty());
        const qsizetype n = errors.size();
        // The SSL stage adds n error strings, one reply text and one list of the errors; the
        // failed reply then adds its usual two. With n = 1 that makes 5 entries.
        QCOMPARE(manager.errors().size(), n + 2 + 2);
        QCOMPARE(manager.errors().at(0).text, errors.at(0).errorString());
        QVERIFY(manager.errors().at(n).text.startsWith("reply="));
        QVERIFY(manager.errors().at(n + 1).text.startsWith("errors={QSslError[error="));
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
        // The handshake fails before any HTTP is sent, so no request may have reached the server.
        QVERIFY(server.requests().isEmpty());
    }

    void untaggedRequestIsSentAfterAWarning()
    {
        // Requests of earlier tests are still recorded on the shared server and would spoil the
        // count below.
        m_server->clearRequests();
        m_server->enqueueResponse(StandInResponse::reply(200, "ok"));
        LNAM manager;
        // The pattern ends right after the path: the query sent below must not appear in the
        // warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No networkRequestId in \"QNetworkRequest\\[url="
                                                              "https://127.0.0.1:\\d+/untagged\\]\"$"));
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(m_server->baseUrl() + "/untagged?k=v")));
        waitFinished(reply);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void destroyingTheManagerAnnouncesNoDestroyedReplies()
    {
        // The server holds its answer back, so the reply is still running when the manager is
        // deleted.
        m_server->enqueueResponse(StandInResponse::hold());
        auto *manager = new LNAM;
        QSignalSpy destroyed(manager, &LNAM::networkReplyDestroyed);
        // The QPointer turns null when the reply is deleted, which shows that the manager took its
        // reply with it.
        QPointer<QNetworkReply> reply = tagAndGet(*manager, m_server->baseUrl() + "/held");
        QTRY_COMPARE(m_server->heldExchanges().size(), 1);
        // The reply dies during the manager's own destruction, when networkReplyDestroyed must
        // stay silent: a slot would otherwise be called by a half-destroyed manager.
        delete manager;
        QVERIFY(reply.isNull());
        QCOMPARE(destroyed.size(), 0);
    }

private:
    StandInHttpServer *m_server = nullptr;
};

OC_TEST_GUILESS_MAIN(tst_LoggedNetworkAccessManager)
#include "tst_LoggedNetworkAccessManager.moc"
