/*
 * Checks how the client reads what the chat server answers and how it recognises a login among
 * outgoing commands. Three table-driven tests feed literal input to CommandServletResponse,
 * HttpCommandSender::carriesLogin() and HttpPoller::callsBeforePollComplete() and compare the
 * results. They share no state, and the two functions are called statically, so no sender or
 * poller has to be set up.
 */
#include "network_core/impl/CommandServletResponse.h"
#include "network_core/impl/HttpCommandSender.h"
#include "network_core/impl/HttpPoller.h"
#include "network_core/impl/NetworkUnitStringEncoder.h"

#include "OcTest.h"
#include <QTest>

using namespace network_core_impl;

namespace tst_server_answers_cpp {

// Builds the start of a GIF: a six-byte signature, then width and height with the low byte first.
// The high byte of the height is fixed at zero, so heights end at 255. The filler makes the body
// longer than the fields that are read.
QByteArray gif(const char* signature, quint8 widthLow, quint8 widthHigh, quint8 heightLow, int extraBytes = 10)
{
    QByteArray data(signature);
    data.append(char(widthLow)).append(char(widthHigh)).append(char(heightLow)).append('\0');
    data.append(QByteArray(extraBytes, 'x'));
    return data;
}

} // namespace tst_server_answers_cpp

class tst_ServerAnswers : public QObject
{
    Q_OBJECT

private slots:
    void readsTheGifWidth_data()
    {
        using namespace tst_server_answers_cpp;
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isGif");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<QString>("text");
        // The answer carries its meaning in the image size: width 2 asks for a new stream, while
        // the other GIF widths in this table do not.
        QTest::newRow("2x1 asks for a new stream")
            << gif("GIF89a", 2, 0, 1) << true << QSize(2, 1) << true
            << "CommandServletResponse[GIF image 2x1 - JsStream reconnect required]";
        QTest::newRow("1x1 is accepted") << gif("GIF89a", 1, 0, 1) << true << QSize(1, 1) << false
                                         << "CommandServletResponse[GIF image 1x1 - Ok]";
        // Read as signed char, 0xC8 would give -56 and 0xFF would give -1 instead of 200 and 255.
        QTest::newRow("bytes read unsigned") << gif("GIF89a", 0xC8, 0, 0xFF) << true << QSize(200, 255) << false
                                             << "CommandServletResponse[GIF image 200x255 - Ok]";
        // The width is 2 + 1 * 256 = 258. Looking at the low byte alone would wrongly ask for a
        // reconnect.
        QTest::newRow("width 2 plus 256 is not 2") << gif("GIF89a", 2, 1, 1) << true << QSize(258, 1) << false
                                                   << "CommandServletResponse[GIF image 258x1 - Ok]";
        // Same size bytes as in the first row, but the other signature makes it plain data. The
        // text then shows the body, with each NUL replaced by a question mark.
        QTest::newRow("GIF87a is not read") << gif("GIF87a", 2, 0, 1) << false << QSize(-1, -1) << false
                                            << QString("CommandServletResponse[, m_responseData=GIF87a\x02?\x01?xxxxxxxxxx]");
        // Signature, width and the low height byte are there, but the high height byte is not. The
        // length is passed explicitly because the array would otherwise end at the NUL.
        QTest::newRow("nine bytes are too short") << QByteArray("GIF89a\x02\x00\x01", 9) << false << QSize(-1, -1)
                                                  << false
                                                  << QString("CommandServletResponse[, m_responseData=GIF89a\x02?\x01]");
        QTest::newRow("proxy page with a NUL") << QByteArray("<html>\0</html>", 14) << false << QSize(-1, -1) << false
                                               << "CommandServletResponse[, m_responseData=<html>?</html>]";
    }

    void readsTheGifWidth()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, isGif);
        QFETCH(QSize, size);
        QFETCH(bool, reconnect);
        QFETCH(QString, text);
        const CommandServletResponse response(body);
        QCOMPARE(response.isGif(), isGif);
        QCOMPARE(response.gifSize(), size);
        QCOMPARE(response.isJsStreamReconnectRequired(), reconnect);
        QCOMPARE(response.toString(), text);
    }

    // The login goes in a form body even when short; other commands only
    // when long. The test looks at encoded units as the channel sends them.
    void loginIsRecognisedInEncodedUnits_data()
    {
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<bool>("carriesLogin");
        QTest::newRow("login alone") << QStringList{"12 OPLOGIN 3 acme bob secret 1 -1"} << true;
        // The login is the second unit, so looking only at the start of the commands would miss
        // it.
        QTest::newRow("login after an ack") << QStringList{"A 99 17", "13 OPLOGIN 4 acme bob pw 1 -1"} << true;
        // Here the word is an argument and not the unit's command, so a plain text search would be
        // wrong.
        QTest::newRow("chat text naming it") << QStringList{"14 SENDMSG 5 OPLOGIN"} << false;
        QTest::newRow("logout") << QStringList{"15 OPLOGOUT 6"} << false;
        QTest::newRow("ping answer") << QStringList{} << false;
    }

    void loginIsRecognisedInEncodedUnits()
    {
        QFETCH(QStringList, units);
        QFETCH(bool, carriesLogin);
        QStringList encoded;
        for (const QString& unit : units)
            encoded.append(NetworkUnitStringEncoder::encode(unit));
        // A row without units stands for a body that is not made of encoded units at all; it must
        // simply not count as a login.
        const QString commands = units.isEmpty() ? QStringLiteral("ack(17)") : encoded.join(QLatin1Char('\n'));
        QCOMPARE(HttpCommandSender::carriesLogin(commands), carriesLogin);
    }

    void pollAnswerEndsAtPollComplete_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("passedOn");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no end call") << QStringList{"top.frame('a')", "top.ping(3)"}
                                     << QStringList{"top.frame('a')", "top.ping(3)"} << QString();
        QTest::newRow("end call first") << QStringList{"top.pollComplete()"} << QStringList{} << QString();
        // The end call itself is not passed on, nor is anything behind it. The message names the
        // first call after the end, frame('b').
        QTest::newRow("calls after the end")
            << QStringList{"top.frame('a')", "top.pollComplete()", "top.frame('b')", "top.frame('c')"}
            << QStringList{"top.frame('a')"}
            << "The jsCommand encountered after \"top.pollComplete(\": top.frame('b').";
    }

    void pollAnswerEndsAtPollComplete()
    {
        QFETCH(QStringList, calls);
        QFETCH(QStringList, passedOn);
        QFETCH(QString, logged);
        // An expected message that does not arrive fails the test, so rows without one must not
        // register the empty string.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(logged));
        QCOMPARE(HttpPoller::callsBeforePollComplete(calls), passedOn);
    }
};

OC_TEST_GUILESS_MAIN(tst_ServerAnswers)
#include "tst_ServerAnswers.moc"
