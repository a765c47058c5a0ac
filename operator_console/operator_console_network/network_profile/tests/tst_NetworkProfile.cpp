/*
 * Runs complete network profiles against five local TLS servers and watches the result through the
 * counters of a fake needs object. A started profile polls the servers through its DispatchPoller,
 * the depot gathers the answers, and the announced response leads to a selected chat web, a
 * server-unavailable error or a report that no secure chat web exists. initTestCase has to run
 * first, as it starts the servers and exports their addresses. The servers are shared, so tests
 * that depend on their answers begin with answerAll, which resets replies and recorded requests.
 */
#include "FakeNetworkProfileNeeds.h"
#include "network_profile/NetworkProfile.h"
#include "network_profile/NetworkProfileDiagnostics.h"
#include "network_profile/impl/ChatWebSelector.h"
#include "network_profile/impl/DispatchInfoGetter.h"
#include "network_profile/impl/DispatchPoller.h"
#include "network_profile/impl/DispatchResponseDepot.h"
#include "network_profile/impl/NetworkProfileImpl.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QPointer>
#include <QTest>

using namespace network_profile_impl;

namespace tst_network_profile_cpp {

// Builds the simplest usable profile: one chat web "w1" with all four addresses present, so that
// it passes the check for secure ones.
QByteArray profileXml(int serial, int ttl)
{
    return QString("<network-profile serial-version-id='%1' time-to-live-sec='%2'>"
                   "<chat-web id='w1' metric='1' lbf='1'><urls><http-cmd address='c'/><http-js address='j'/>"
                   "<https-cmd address='c'/><https-js address='j'/></urls></chat-web></network-profile>")
        .arg(serial)
        .arg(ttl)
        .toUtf8();
}

// A network profile of chat webs "<id>:<secure cmd address>:<secure js
// address>", each of metric 1 and lbf 1 unless an id ends in "2" (metric 2).
QByteArray profileXmlOf(const QStringList &chatWebs)
{
    // The serial is fixed at 1 because the tests using this helper poll with a new profile and do
    // not compare serials.
    QString xml = "<network-profile serial-version-id='1' time-to-live-sec='600'>";
    for (const QString &chatWeb : chatWebs) {
        // split() keeps empty parts, so "w1::j" gives "w1", "" and "j". That yields a chat web
        // with an empty secure command address, and the three indexes below stay valid.
        const QStringList parts = chatWeb.split(':');
        xml += QString("<chat-web id='%1' metric='%2' lbf='1'><urls><http-cmd address='c'/><http-js address='j'/>"
                       "<https-cmd address='%3'/><https-js address='%4'/></urls></chat-web>")
                   .arg(parts[0], parts[0].endsWith('2') ? "2" : "1", parts[1], parts[2]);
    }
    return (xml + "</network-profile>").toUtf8();
}

const QByteArray kUnavailableXml =
    "<server-unavailable-error serial-version-id='2' time-to-live-sec='60' more-info-url='https://info.test/'>"
    "<explanation>Maintenance</explanation></server-unavailable-error>";

} // namespace tst_network_profile_cpp

// Five dispatch stand-ins on 127.0.0.1 take the places of the four dispatch
// hosts and the fallback address.
class tst_NetworkProfile : public QObject
{
    Q_OBJECT
private:
    QList<StandInHttpServer *> m_servers; // in polling order

    // Clearing the recorded requests lets a test count from zero, and setting the default reply
    // replaces a failing or held one that an earlier test left on a server.
    void answerAll(const QByteArray &body)
    {
        for (StandInHttpServer *server : m_servers) {
            server->clearRequests();
            server->setDefaultResponse(StandInResponse::reply(200, body));
        }
    }

    int requestCount() const
    {
        int count = 0;
        for (StandInHttpServer *server : m_servers)
            count += server->requests().size();
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        for (int i = 0; i < 5; ++i) {
            m_servers.append(startTlsStandIn(this));
            // The pointer is checked at once because a failed start would otherwise show up as a
            // null access when the addresses are read below.
            QVERIFY(m_servers.last());
        }
        // The position in m_servers follows the polling order and not the number in the variable
        // name: index 2 is the fallback address, so hosts 3 and 4 sit at indexes 3 and 4. Tests
        // that address servers by index rely on this.
        qputenv("OC_DISPATCH_HOST_1", m_servers[0]->authority().toLatin1());
        qputenv("OC_DISPATCH_HOST_2", m_servers[1]->authority().toLatin1());
        qputenv("OC_DISPATCH_FALLBACK_ADDRESS", m_servers[2]->authority().toLatin1());
        qputenv("OC_DISPATCH_HOST_3", m_servers[3]->authority().toLatin1());
        qputenv("OC_DISPATCH_HOST_4", m_servers[4]->authority().toLatin1());
        QCOMPARE(DispatchInfoGetter::dispatchHosts().size(), 5);
        QCOMPARE(DispatchInfoGetter::dispatchHosts().at(2), m_servers[2]->authority());
    }

    void neverStarted()
    {
        // The needs object is declared before the profile, here and in the other tests, so it is
        // destroyed after it and the pointer handed over stays valid for the profile's whole life.
        FakeNetworkProfileNeeds needs;
        NetworkProfile profile(&needs);
        QVERIFY(profile.selectedChatWebConfig().isNull());
        QVERIFY(profile.diagnostics());
        // A value of -1 means that nothing is scheduled. The diagnostics object has to exist and
        // answer even though there is no poller or selector behind it yet.
        QCOMPARE(profile.diagnostics()->secondsUntilDispatchPoll(), -1);
        QCOMPARE(profile.diagnostics()->secondsUntilSelectChatWeb(), -1);
        QVERIFY(profile.diagnostics()->goodChatWebIds().isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, "m_chatWebSelector == nullptr");
        profile.discardSelectedChatWeb();
    }

    void pollsEveryEndpointAndSelects()
    {
        using namespace tst_network_profile_cpp;
        answerAll(profileXml(42, 600));
        // The account name is one path segment, whatever it holds.
        FakeNetworkProfileNeeds needs("acme co/../x?y#z");
        NetworkProfile profile(&needs);
        profile.start();
        DispatchPoller *poller = profile.impl()->dispatchPoller();
        // Until an answer brings a time to live, polling runs at 10000 ms. The next check accepts
        // 9 seconds, since some of the first second may already have passed.
        QCOMPARE(poller->pollIntervalMillis(), 10000);
        QVERIFY(profile.diagnostics()->secondsUntilDispatchPoll() >= 9);

        // Five answers flush at once: the selection is made and the next poll follows the time to live.
        QTRY_COMPARE(needs.selectedChatWebChangedCount, 1);
        QCOMPARE(profile.selectedChatWebConfig().chatWebId(), QString("w1"));
        // The time to live of 600 seconds from the answer becomes 600000 ms.
        QCOMPARE(poller->pollIntervalMillis(), 600000);
        QCOMPARE(profile.diagnostics()->goodChatWebIds(), QStringList{"w1"});

        for (int i = 0; i < 5; ++i) {
            QCOMPARE(m_servers[i]->requests().size(), 1);
            const RecordedRequest request = m_servers[i]->requests().first();
            QCOMPARE(request.method, QByteArray("GET"));
            // The slash, question mark and hash of the account name are escaped. Left as they are,
            // "/../" would change the path, and "?" or "#" would end it early.
            QCOMPARE(request.path(), QByteArray("/refer/acme%20co%2F..%2Fx%3Fy%23z/operator/cweb.xml"));
            const auto query = request.queryItems();
            QCOMPARE(query.size(), 3);
            QCOMPARE(query.at(0).first, QString("time"));
            QCOMPARE(query.at(1), (QPair<QString, QString>("cdsid", "1")));
            QCOMPARE(query.at(2), (QPair<QString, QString>("connection-id", "conn-1234")));
            QCOMPARE(request.header("Connection"), QByteArray("close"));
            QCOMPARE(request.header("Pragma"), QByteArray("no-cache"));
            // Only the fallback address names dispatch host 2.
            const QString expectedHost = m_servers[i == 2 ? 1 : i]->authority();
            QCOMPARE(QString::fromLatin1(request.header("Host")), expectedHost);
        }

        // Later polls name the stored serial-version-id.
        answerAll("<not-modified serial-version-id='42' time-to-live-sec='30'/>");
        // The next regular poll is 600 seconds away, so the test starts it by hand. The request
        // lists were cleared just before, which makes the first entry of each server the new
        // request.
        poller->startDispatchInfoGetters();
        QTRY_COMPARE(requestCount(), 5);
        for (StandInHttpServer *server : m_servers) {
            const auto query = server->requests().first().queryItems();
            // The stored serial adds a fourth item between cdsid and connection-id. The first poll
            // had three, as there was nothing stored to name.
            QCOMPARE(query.size(), 4);
            QCOMPARE(query.at(2), (QPair<QString, QString>("serial-version-id", "42")));
            QCOMPARE(query.at(3).first, QString("connection-id"));
        }
    }

    // The poller has a lower limit of its own: 30 seconds reaches it as a valid value but is
    // refused there, and the default of 180 seconds is used, which gives 180000 ms.
    void shortTimeToLiveUsesTheDefault()
    {
        using namespace tst_network_profile_cpp;
        answerAll(profileXml(1, 30));
        FakeNetworkProfileNeeds needs;
        NetworkProfile profile(&needs);
        QTest::ignoreMessage(QtCriticalMsg, "Invalid ttlSec: 30 . Default value will be used.");
        profile.start();
        QTRY_COMPARE(needs.selectedChatWebChangedCount, 1);
        QCOMPARE(profile.impl()->dispatchPoller()->pollIntervalMillis(), 180000);
    }

    void failedEndpointsStillLeaveTheOthers()
    {
        using namespace tst_network_profile_cpp;
        // Servers 1 and 2 keep this valid answer, while the other three fail in different ways: an
        // HTTP error, a dropped connection and an empty body. Two good answers have to be enough
        // for a selection.
        answerAll(profileXml(5, 120));
        m_servers[0]->setDefaultResponse(StandInResponse::reply(500, "oops"));
        m_servers[3]->setDefaultResponse(StandInResponse::drop());
        m_servers[4]->setDefaultResponse(StandInResponse::reply(200, ""));
        FakeNetworkProfileNeeds needs;
        NetworkProfile profile(&needs);
        profile.start();
        DispatchResponseDepot *depot = profile.impl()->dispatchPoller()->dispatchResponseDepot();
        QTRY_VERIFY(depot->dispatchResponse());
        // The dropped server is checked by its accepted connections and not by recorded requests,
        // as it closes without answering.
        QTRY_VERIFY(m_servers[0]->requests().size() == 1 && m_servers[4]->requests().size() == 1
                    && m_servers[3]->acceptedConnectionCount() > 0);
        // Every endpoint has answered (or failed) once no reply is left.
        QTRY_VERIFY(needs.m_manager.networkReplies().isEmpty());
        // Two answers are too few to bring the collection delay down to zero, so the test flushes
        // instead of waiting for the timer.
        depot->flush(); // what the collection delay ends in
        QCOMPARE(needs.selectedChatWebChangedCount, 1);
        QCOMPARE(profile.impl()->dispatchPoller()->pollIntervalMillis(), 120000);
    }

    // All five servers report the same error, yet it must be passed on once. The profile stops
    // itself in response, so its poller is gone without a call to stop().
    void serverUnavailableStopsTheProfile()
    {
        using namespace tst_network_profile_cpp;
        answerAll(kUnavailableXml);
        FakeNetworkProfileNeeds needs;
        NetworkProfile profile(&needs);
        profile.start();
        QTRY_COMPARE(needs.serverUnavailableErrors.size(), 1);
        const ServerUnavailableErrorInfo info = needs.serverUnavailableErrors.first();
        QCOMPARE(info.accountName, QString("acme"));
        QCOMPARE(info.explanation, QString("Maintenance"));
        QCOMPARE(info.moreInfoUrl, QString("https://info.test/"));
        QVERIFY(!profile.impl()->dispatchPoller());
        QVERIFY(profile.selectedChatWebConfig().isNull());
        // The pause runs the event loop, so that a second report from a late answer would have
        // time to arrive.
        QTest::qWait(100);
        QCOMPARE(needs.serverUnavailableErrors.size(), 1);
    }

    void chatWebsWithoutSecureAddressesAreLeftOut_data()
    {
        QTest::addColumn<QStringList>("chatWebs");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("noSecureChatWebCount");
        // The insecure chat web has the lower metric: it would be chosen.
        QTest::newRow("no secure command address") << QStringList{"w1::j", "w2:c:j"} << "w2" << 0;
        QTest::newRow("no secure stream address") << QStringList{"w1:c:", "w2:c:j"} << "w2" << 0;
        // "w2:c:" has a secure command address but no secure stream address, so it is left out as
        // well. With no chat web remaining, the profile reports that instead of selecting one.
        QTest::newRow("none with secure addresses") << QStringList{"w1::", "w2:c:"} << "" << 1;
    }

    void chatWebsWithoutSecureAddressesAreLeftOut()
    {
        using namespace tst_network_profile_cpp;
        QFETCH(QStringList, chatWebs);
        QFETCH(QString, selected);
        QFETCH(int, noSecureChatWebCount);
        answerAll(profileXmlOf(chatWebs));
        FakeNetworkProfileNeeds needs;
        NetworkProfile profile(&needs);
        profile.start();
        // A run ends in one of two ways, a selection or the report that no chat web is secure.
        // Waiting for the sum covers both, and the next lines check which one it was.
        QTRY_COMPARE(needs.selectedChatWebChangedCount + needs.noSecureChatWebCount, 1);
        QCOMPARE(needs.noSecureChatWebCount, noSecureChatWebCount);
        QCOMPARE(profile.selectedChatWebConfig().chatWebId(), selected);
        if (selected.isEmpty()) {
            // Stopped: nothing more is asked or announced.
            QVERIFY(!profile.impl()->dispatchPoller());
            QTest::qWait(100);
            QCOMPARE(needs.noSecureChatWebCount, 1);
        } else {
            QCOMPARE(profile.diagnostics()->goodChatWebIds(), QStringList{selected});
            // Discarding the secure one leaves nothing, never the insecure one.
            profile.discardSelectedChatWeb();
            QVERIFY(profile.selectedChatWebConfig().isNull());
        }
        // The first change is the selection and the second is its loss on discarding. Without a
        // secure chat web no change is announced, as nothing was ever selected.
        QCOMPARE(needs.selectedChatWebChangedCount, selected.isEmpty() ? 0 : 2);
    }

    void restartBeginsFromNothing()
    {
        using namespace tst_network_profile_cpp;
        answerAll(profileXml(9, 300));
        FakeNetworkProfileNeeds needs;
        NetworkProfile profile(&needs);
        profile.start();
        QTRY_COMPARE(needs.selectedChatWebChangedCount, 1);
        // Held replies keep the second run from getting an answer. An empty selection after the
        // restart therefore shows that start() itself cleared the old one.
        for (StandInHttpServer *server : m_servers)
            server->setDefaultResponse(StandInResponse::hold());
        profile.start();
        QVERIFY(profile.selectedChatWebConfig().isNull());
        // A selector exists again after the restart but has nothing selected, so discarding logs
        // the empty id, unlike in neverStarted, where the selector itself is missing.
        QTest::ignoreMessage(QtCriticalMsg, "chatWebId.isEmpty()");
        profile.discardSelectedChatWeb();
        profile.stop();
        QVERIFY(!profile.impl()->chatWebSelector());
        QCOMPARE(profile.diagnostics()->secondsUntilDispatchPoll(), -1);
        // The held connections are closed here so that they do not stay open on the shared servers
        // during later tests.
        for (StandInHttpServer *server : m_servers)
            server->dropAllConnections();
    }

    // A stopped profile's selector and poller go later, not at once; a modal
    // box's event loop can hold that off for long. Meanwhile they neither
    // draw, probe nor poll, and what was under way changes nothing.
    void aStoppedProfileLeavesNothingRunning()
    {
        using namespace tst_network_profile_cpp;
        answerAll(profileXml(7, 300));
        FakeNetworkProfileNeeds needs;
        NetworkProfile profile(&needs);
        profile.start();
        QTRY_COMPARE(needs.selectedChatWebChangedCount, 1);
        // A QPointer turns null when its object is deleted. It lets the test tell a stopped object
        // that still exists from one that is gone.
        QPointer<ChatWebSelector> selector = profile.impl()->chatWebSelector();
        QPointer<DispatchPoller> poller = profile.impl()->dispatchPoller();
        // The chat web failed: it is probed until it answers again.
        profile.discardSelectedChatWeb();
        QCOMPARE(needs.selectedChatWebChangedCount, 2);
        // Both timers have to be running before stop(), otherwise the values of -1 checked
        // afterwards would prove nothing.
        QVERIFY(selector->secondsUntilBadChatWebsCheck() >= 0);
        QVERIFY(poller->secondsUntilDispatchPoll() >= 0);

        profile.stop();
        QVERIFY(selector && poller);
        QCOMPARE(selector->secondsUntilBadChatWebsCheck(), -1);
        QCOMPARE(selector->secondsUntilSelectChatWeb(), -1);
        QCOMPARE(poller->secondsUntilDispatchPoll(), -1);
        // These three calls stand for work that was under way when the profile stopped: a revived
        // chat web, a late answer and the end of the collection delay. The answer carries serial
        // 8, newer than the stored 7, so it cannot be ignored merely for its age.
        selector->onChatWebRevived("w1");
        poller->onDispatchInfoGetterFinished(profileXml(8, 300), QNetworkReply::NoError);
        poller->dispatchResponseDepot()->flush();
        QCOMPARE(selector->secondsUntilSelectChatWeb(), -1);
        QCOMPARE(poller->secondsUntilDispatchPoll(), -1);
        QCOMPARE(needs.selectedChatWebChangedCount, 2);
        // Waiting here returns control to the event loop, which is what lets the deferred deletion
        // of both objects take place.
        QTRY_VERIFY(selector.isNull() && poller.isNull());
    }

    // An empty account name stops the requests but not the profile: the error is logged, no server
    // is contacted, and polling stays scheduled.
    void emptyAccountSendsNothing()
    {
        using namespace tst_network_profile_cpp;
        answerAll(profileXml(1, 60));
        FakeNetworkProfileNeeds needs("");
        NetworkProfile profile(&needs);
        QTest::ignoreMessage(QtCriticalMsg, "m_accountName.isEmpty()");
        profile.start();
        // The event loop has to run for a while before the count of zero means anything, since
        // requests are sent asynchronously.
        QTest::qWait(100);
        QCOMPARE(requestCount(), 0);
        QVERIFY(profile.diagnostics()->secondsUntilDispatchPoll() >= 9); // the timer still runs
    }
};

OC_TEST_GUILESS_MAIN(tst_NetworkProfile)
#include "tst_NetworkProfile.moc"
