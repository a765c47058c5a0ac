#include "qtaux_network/network/AvailableBytes.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>

// A body read piece by piece as it arrives: every piece reaches the reader
// whole and in order, each in a buffer of about its own size.
class tst_AvailableBytes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_server = startTlsStandIn(this);
        QVERIFY(m_server);
    }

    void piecesOfAStreamAreReadWithoutSpareRoom()
    {
        QPointer<StandInExchange> exchange;
        m_server->setHandler([&](StandInExchange *received) {
            exchange = received;
            received->startStream(200, {{"Content-Type", "text/html"}});
        });
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(m_server->baseUrl() + "/stream")));
        QByteArray received;
        qsizetype largestSpareRoom = 0;
        int reads = 0;
        connect(reply, &QNetworkReply::readyRead, this, [&] {
            const QByteArray piece = AvailableBytes::read(reply);
            received += piece;
            largestSpareRoom = qMax(largestSpareRoom, piece.capacity() - piece.size());
            ++reads;
        });
        QTRY_VERIFY(exchange);

        QByteArray sent;
        for (int i = 0; i < 40; ++i) {
            const QByteArray piece = "<script>top.frame(" + QByteArray::number(i) + ")</script>";
            sent += piece;
            exchange->writeChunk(piece);
            // Each piece on its own: the reply's buffer holds one block a read.
            QTRY_COMPARE(received.size(), sent.size());
        }
        QCOMPARE(received, sent);
        QVERIFY(reads >= 40);
        // QIODevice::readAll leaves some 32 KiB of room behind each piece.
        QVERIFY2(largestSpareRoom < 1024, qPrintable(QString::number(largestSpareRoom)));
        exchange->endStream();
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(AvailableBytes::read(reply), QByteArray());
        delete reply;
    }

private:
    StandInHttpServer *m_server = nullptr;
};

OC_TEST_GUILESS_MAIN(tst_AvailableBytes)
#include "tst_AvailableBytes.moc"
