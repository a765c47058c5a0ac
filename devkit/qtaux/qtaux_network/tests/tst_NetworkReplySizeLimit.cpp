#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "MessageCapture.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// A body without end is given up at the bound of its reply, whether its
// reader takes it as it comes (its slot ahead of the bound's) or only at
// the end, and whether it comes compressed or not.
class tst_NetworkReplySizeLimit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_server = startTlsStandIn(this);
        QVERIFY(m_server);
    }

    void aBodyWithoutEndIsGivenUpAtItsBound_data()
    {
        QTest::addColumn<bool>("takenAsItComes");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("taken as it comes, plain") << true << false;
        QTest::newRow("taken as it comes, gzip") << true << true;
        QTest::newRow("read at the end, plain") << false << false;
        QTest::newRow("read at the end, gzip") << false << true;
    }

    void aBodyWithoutEndIsGivenUpAtItsBound()
    {
        QFETCH(bool, takenAsItComes);
        QFETCH(bool, compressed);
        constexpr qint64 kBodyBytes = qint64(1024) * 1024 * 1024;
        constexpr qint64 kMaxBytes = 64 * 1024;
        QPointer<StandInExchange> exchange;
        m_server->setHandler([&](StandInExchange *e) {
            exchange = e;
            if (compressed) {
                e->startStream(200, {{"Content-Encoding", "gzip"}});
                e->writeChunk(StandInExchange::gzipHeader());
                e->streamRepeated(200, kBodyBytes, StandInExchange::deflateBlock('x', 1024 * 1024).repeated(16));
            } else {
                e->streamBody(200, kBodyBytes);
            }
        });
        LoggedNetworkAccessManager manager;
        MessageCapture log;
        QNetworkRequest request(QUrl(m_server->baseUrl() + "/endless"));
        QNetworkReply *reply = manager.get(request);
        // The reader's slot comes first, as a reader that attaches the bound
        // once it has seen the answer's head would have it.
        if (takenAsItComes) {
            reply->setReadBufferSize(4 * 1024 * 1024);
            connect(reply, &QNetworkReply::readyRead, this, [reply] { NetworkReplySizeLimit::skip(reply); });
        }
        NetworkReplySizeLimit::watch(reply, kMaxBytes);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(30000));
        const qint64 streamed = exchange ? exchange->streamedBodyBytes() : 0;
        QVERIFY(NetworkReplySizeLimit::isExceeded(reply));
        QCOMPARE(NetworkReplySizeLimit::errorOf(reply), NetworkReplySizeLimit::TooLargeError);
        QCOMPARE(log.texts().filter("Reply too large").size(), 1);
        QVERIFY2(streamed < kBodyBytes / 2, qPrintable(QString::number(streamed)));
        delete reply;
    }

private:
    StandInHttpServer *m_server = nullptr;
};

OC_TEST_GUILESS_MAIN(tst_NetworkReplySizeLimit)
#include "tst_NetworkReplySizeLimit.moc"
