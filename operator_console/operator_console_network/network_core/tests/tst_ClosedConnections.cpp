#include "network_core/RequestTemplates.h"
#include "network_profile/ChatWebConfig.h"
#include "LoadedMachineWait.h"
#include "stand_in/ChatServerStandIn.h"

#include "OcTest.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <malloc.h>

using namespace network_core_impl;

// Requests made from the request templates close their connections; what a
// request held must not stay behind once it is done, however many follow,
// also while the event stream to the same server stays open all along.
class tst_ClosedConnections : public QObject
{
    Q_OBJECT

private:
    // The heap in use once what the stand-in recorded is forgotten.
    size_t heapInUse()
    {
        m_server->reset();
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
};

OC_TEST_MAIN(tst_ClosedConnections)
#include "tst_ClosedConnections.moc"
