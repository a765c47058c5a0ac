#include "FakeNetworkProfileNeeds.h"
#include "network_profile/impl/ChatWebSelector.h"
#include "network_profile/impl/LbfMath.h"
#include "network_profile/impl/NetworkProfileImpl.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTest>

using namespace network_profile_impl;

namespace tst_chat_web_selector_cpp {

// Of the four addresses, the two flagged true use the given port, and only the first of these
// carries the host header and the /pfx prefix. That is the one the failure checks are seen to
// request. The default address and port suit tests that make no connection.
ChatWebConfig chatWeb(const QString &id, int metric, int lbf, const QString &address = "127.0.0.1", int port = 443,
                      const QString &hostHeader = QString())
{
    return ChatWebConfig(id, metric, lbf, NetworkProfileUrlConfig(address, 80, "", "", false),
                         NetworkProfileUrlConfig(address, 80, "", "", false),
                         NetworkProfileUrlConfig(address, port, hostHeader, "/pfx", true),
                         NetworkProfileUrlConfig(address, port, "", "", true));
}

// The first 13 bytes of a GIF: the signature, then width and height as 16-bit values with the low
// byte first, so that gif(2, 1) holds 02 00 01 00. The last three bytes need an explicit length,
// because two of them are zero and would end a C string.
QByteArray gif(quint16 width, quint16 height)
{
    QByteArray data("GIF89a");
    data.append(char(width & 0xff)).append(char(width >> 8)).append(char(height & 0xff)).append(char(height >> 8));
    return data + QByteArray("\x80\x00\x00", 3);
}

} // namespace tst_chat_web_selector_cpp

class tst_ChatWebSelector : public QObject
{
    Q_OBJECT
private:
    FakeNetworkProfileNeeds *m_needs = nullptr;
    NetworkProfileImpl *m_owner = nullptr;
    ChatWebSelector *m_selector = nullptr;
    StandInHttpServer *m_server = nullptr;

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() skips all tests, so missing certificates show up once, with
        // their reason.
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_server = startTlsStandIn(this);
        QVERIFY(m_server);
    }

    void init()
    {
        // The account name is one path segment, whatever it holds.
        m_needs = new FakeNetworkProfileNeeds("acme co/../x?y#z");
        // The profile is not started, so no dispatch poll runs; it only gives the selector its
        // owner and its way to the needs object.
        m_owner = new NetworkProfileImpl(m_needs, m_needs);
        m_selector = new ChatWebSelector(m_owner);
        m_server->clearRequests();
    }

    // The owner goes too, as the needs object is its QObject parent.
    void cleanup() { delete m_needs; }

    void lbfDraws_data()
    {
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<qint64>("draw");
        QTest::addColumn<int>("index");
        // Weights 1 and 3 share the draws 0 to 3999. These rows sit on the borders of the
        // half-open ranges, where an error of one would pick the neighbour.
        QTest::newRow("first range") << QList<int>{1, 3} << qint64(999) << 0;
        QTest::newRow("second range start") << QList<int>{1, 3} << qint64(1000) << 1;
        QTest::newRow("second range end") << QList<int>{1, 3} << qint64(3999) << 1;
        // The first range runs from 0 to 0 and is empty, so even draw 0 goes to index 1.
        QTest::newRow("zero weight covers nothing") << QList<int>{0, 5} << qint64(0) << 1;
        QTest::newRow("negative weight covers nothing") << QList<int>{-4, 2} << qint64(0) << 1;
    }

    void lbfDraws()
    {
        QFETCH(QList<int>, weights);
        QFETCH(qint64, draw);
        QFETCH(int, index);
        LbfMath math;
        for (int weight : weights)
            math.addLbf(weight);
        QCOMPARE(math.selectChatWebIndexByDraw(draw), index);
        // In the rows with a zero or negative weight, all fifty random draws must land on the
        // positive one.
        for (int i = 0; i < 50; ++i)
            QVERIFY(weights.at(math.selectChatWebIndexByRandomAndLbf()) > 0);
    }

    void selectsByLowestMetricThenWeight()
    {
        using namespace tst_chat_web_selector_cpp;
        // Only the two metric-1 chat webs are candidates; the first wins about a quarter of the draws.
        const ChatWebConfigList list{chatWeb("a", 1, 1), chatWeb("b", 1, 3), chatWeb("c", 2, 100)};
        QCOMPARE(ChatWebSelector::selectChatWebConfigsWithMinMetrics(list), (ChatWebConfigList{list[0], list[1]}));
        int firstCount = 0;
        for (int i = 0; i < 4000; ++i) {
            const QString id = ChatWebSelector::selectChatWebConfigRandomlyByLbf({list[0], list[1]}).chatWebId();
            QVERIFY(id == "a" || id == "b");
            firstCount += id == "a";
        }
        // The expected count is 4000 / 4 = 1000 with a standard deviation of about 27, so chance
        // alone practically never leaves these bounds.
        QVERIFY2(firstCount > 800 && firstCount < 1200, qPrintable(QString::number(firstCount)));

        // The first list is applied at once, without the random delay, and reported once.
        m_selector->setChatWebConfigs(list);
        QVERIFY(m_selector->currentChatWebConfig().chatWebId() != "c");
        QCOMPARE(m_needs->selectedChatWebChangedCount, 1);
    }

    // A higher metric is no fallback while good chat webs of a lower one exist, even if none of
    // them can be drawn: "c" stays unused in spite of its weight. The selection was empty before
    // and stays so, hence no change is reported.
    void weightlessLowestMetricSelectsNothing()
    {
        using namespace tst_chat_web_selector_cpp;
        QTest::ignoreMessage(QtCriticalMsg, "lbfMath.lbfSum() == 0; (i.e. sum of values of \"lbf\" attributes equals "
                                            "to 0); No ChatWebConfig selected.");
        m_selector->setChatWebConfigs({chatWeb("a", 1, 0), chatWeb("b", 1, 0), chatWeb("c", 2, 9)});
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        QCOMPARE(m_needs->selectedChatWebChangedCount, 0);
    }

    void discardSelectsAnotherAndSchedulesChecks()
    {
        using namespace tst_chat_web_selector_cpp;
        // With "b" at weight 0, "a" is the only possible draw, so the outcome does not depend on
        // chance.
        m_selector->setChatWebConfigs({chatWeb("a", 1, 1), chatWeb("b", 1, 0), chatWeb("c", 2, 1)});
        QCOMPARE(m_selector->currentChatWebConfig().chatWebId(), QString("a"));
        // "b" has no weight, so the lowest metric left holds nothing to draw: the selection empties
        // rather than falling back to the higher metric.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^lbfMath.lbfSum\\(\\) == 0"));
        m_selector->discardChatWeb("a");
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        // An id that is not selected can be discarded too. This leaves no good chat web of metric
        // 1, so "c" with metric 2 gets its turn.
        m_selector->discardChatWeb("b");
        QCOMPARE(m_selector->currentChatWebConfig().chatWebId(), QString("c"));
        QCOMPARE(m_selector->badChatWebIds(), (QStringList{"a", "b"}));
        // The interval is 300 s; the bound leaves room for the time already passed.
        QVERIFY(m_selector->secondsUntilBadChatWebsCheck() >= 299);
        m_selector->discardChatWeb("c");
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        // The four changes are "a" chosen, emptied, "c" chosen and emptied again.
        QCOMPARE(m_needs->selectedChatWebChangedCount, 4);

        QTest::ignoreMessage(QtCriticalMsg, "chatWebId.isEmpty()");
        // Empty and unknown ids are logged and do not enter the bad list, which still holds three
        // ids at the end.
        m_selector->discardChatWeb("");
        QTest::ignoreMessage(QtCriticalMsg, "ChatWebConfig not found by chatWebId= \"zz\"");
        m_selector->discardChatWeb("zz");
        QCOMPARE(m_selector->badChatWebIds().size(), 3);
    }

    void newListsKeepTheSelectionUntilTheDelay()
    {
        using namespace tst_chat_web_selector_cpp;
        const ChatWebConfigList list{chatWeb("a", 1, 1)};
        m_selector->setChatWebConfigs(list);
        QTest::ignoreMessage(QtDebugMsg, "ChatWebConfig(s) not modified. Do nothing.");
        // An equal list schedules no new draw, which is why the next line expects -1.
        m_selector->setChatWebConfigs(list);
        QCOMPARE(m_selector->secondsUntilSelectChatWeb(), -1);

        // The delay is drawn from 10 to 30 s; on a loaded machine whole
        // seconds may pass before it is read back. Timers of 20 s and more
        // run to the nearest whole second, so 29.5 s and more show as 30.
        QElapsedTimer sinceScheduled;
        // Started before the list is set, so that the measured time is not shorter than the time
        // the delay has been running.
        sinceScheduled.start();
        m_selector->setChatWebConfigs({chatWeb("b", 1, 1)});
        // "a" is missing from the new list and still stays selected until the delay ends.
        QCOMPARE(m_selector->currentChatWebConfig().chatWebId(), QString("a"));
        const int seconds = m_selector->secondsUntilSelectChatWeb();
        // The extra second makes up for the fractions cut off. If 10 s are drawn and read back
        // after 1200 ms, passed is 2 and the lowest accepted value is 8.
        const int passed = int(sinceScheduled.elapsed() / 1000) + 1;
        QVERIFY2(seconds >= 10 - passed && seconds <= 30, qPrintable(QString::number(seconds)));
        m_selector->selectChatWebConfig(); // what the delay ends in
        QCOMPARE(m_selector->currentChatWebConfig().chatWebId(), QString("b"));

        m_selector->discardChatWeb("b");
        // An empty list clears the bad ids at once, while a list that merely lacks an id leaves it
        // there until the next check.
        m_selector->setChatWebConfigs({});
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        QVERIFY(m_selector->badChatWebIds().isEmpty());
    }

    void checksReviveOnlyOnATinyGif_data()
    {
        using namespace tst_chat_web_selector_cpp;
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("revived");
        // Tells whether the check logs an invalid response: a GIF of the wrong size is refused
        // without that message, a body that is no complete GIF with it.
        QTest::addColumn<bool>("logged");
        QTest::newRow("1x1 gif") << gif(1, 1) << true << false;
        QTest::newRow("2x1 gif") << gif(2, 1) << false << false;
        // The signature is right, but after seven bytes the size fields are cut off.
        QTest::newRow("too short") << QByteArray("GIF89a\x01") << false << true;
        QTest::newRow("html") << QByteArray("<html>busy</html>") << false << true;
    }

    void checksReviveOnlyOnATinyGif()
    {
        using namespace tst_chat_web_selector_cpp;
        QFETCH(QByteArray, body);
        QFETCH(bool, revived);
        QFETCH(bool, logged);
        m_server->enqueueResponse(StandInResponse::reply(200, body));
        const int port = m_server->serverPort();
        m_selector->setChatWebConfigs({chatWeb("a", 1, 1, "127.0.0.1", port, "127.0.0.1:" + QString::number(port)),
                                       chatWeb("b", 1, 0)});
        m_selector->discardChatWeb("a");
        if (logged)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Invalid response: \\[pre\\]"));
        // The check has had its answer once the access manager is done with it.
        QSignalSpy answered(&m_needs->m_manager, &QNetworkAccessManager::finished);
        QElapsedTimer sinceChecked;
        sinceChecked.start();
        // Runs the check now instead of after five minutes. The spy has to exist by this point, or
        // it could miss the answer.
        m_selector->startCheckBadChatWebs();
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_selector->badChatWebIds().isEmpty(), revived);
        // A revival draws a new selection delay of 10 to 30 s.
        const int passed = int(sinceChecked.elapsed() / 1000) + 1;
        // Without a revival no delay is running and the value is -1, which stays below 10 - passed
        // as long as passed is at most 10.
        QCOMPARE(m_selector->secondsUntilSelectChatWeb() >= 10 - passed, revived);
        // The check timer stops when the last bad chat web is revived, and otherwise keeps
        // running.
        QCOMPARE(m_selector->secondsUntilBadChatWebsCheck() == -1, revived);

        const RecordedRequest request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // The account name from init() arrives as one segment: its slashes, question mark and hash
        // are percent-encoded and cannot act as separators.
        QCOMPARE(request.path(), QByteArray("/pfx/check/acme%20co%2F..%2Fx%3Fy%23z/operator"));
        const auto query = request.queryItems();
        QCOMPARE(query.size(), 2);
        QCOMPARE(query.at(0), (QPair<QString, QString>("connection-id", "conn-1234")));
        QCOMPARE(query.at(1).first, QString("time"));
        QCOMPARE(request.header("Connection"), QByteArray("close"));
        QCOMPARE(request.header("Pragma"), QByteArray("no-cache"));
    }

    void checksDropVanishedChatWebs()
    {
        using namespace tst_chat_web_selector_cpp;
        m_selector->setChatWebConfigs({chatWeb("a", 1, 1), chatWeb("b", 1, 1)});
        m_selector->discardChatWeb("a");
        m_selector->setChatWebConfigs({chatWeb("b", 1, 1)});
        // Setting the new list leaves the bad ids alone, although "a" is no longer part of it.
        QCOMPARE(m_selector->badChatWebIds(), QStringList{"a"});
        m_selector->startCheckBadChatWebs();
        // The check finds no chat web for "a" and forgets the id without sending a request, as the
        // last line confirms.
        QVERIFY(m_selector->badChatWebIds().isEmpty());
        QVERIFY(m_selector->secondsUntilBadChatWebsCheck() >= 299); // keeps running
        QCOMPARE(m_server->requests().size(), 0);
    }
};

OC_TEST_GUILESS_MAIN(tst_ChatWebSelector)
#include "tst_ChatWebSelector.moc"
