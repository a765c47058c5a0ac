#include "network_core/impl/Ack.h"
#include "network_core/impl/DataFrame.h"
#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/NetworkUnitStringEncoder.h"
#include "network_core/impl/NetworkUnitStringPraser.h"
#include "network_profile/DispatchResponse.h"
#include "network_profile/DispatchResponseFactory.h"
#include "MessageCapture.h"
#include "stand_in/AccessRestrictionsStandIn.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/StandInExchange.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using namespace network_core_impl;

namespace tst_chat_server_stand_in_cpp {

// A unit as the console reads it, released through NetworkUnit::destroy.
using UnitPtr = std::unique_ptr<NetworkUnit, void (*)(NetworkUnit *)>;

// Null unless the call carries a unit the console takes without complaint
// (a unit whose checksum does not match is dropped by the console).
UnitPtr readFrameCall(const QString &call)
{
    // The capture must stand before prase() runs, because a complaint about the unit is known only
    // from the messages logged while it is read.
    MessageCapture capture;
    QString unitText;
    // The prefix check sorts out calls of other kinds, such as top.ping(1), which give null
    // without a warning.
    if (!call.startsWith(QLatin1String("top.frame(")) || !HttpChannelUtil::extractNetworkUnitString(call, &unitText))
        return UnitPtr(nullptr, NetworkUnit::destroy);
    // Held at once, so that the early return on a complaint releases the unit too. A null result
    // needs no care, as unique_ptr does not call its deleter on null.
    UnitPtr unit(NetworkUnitStringPraser::prase(unitText), NetworkUnit::destroy);
    for (const MessageCapture::Message &message : capture.messages()) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            qWarning() << "Unit read with a complaint:" << message.text;
            return UnitPtr(nullptr, NetworkUnit::destroy);
        }
    }
    return unit;
}

// The console's reading of an event stream: chunks split as they arrive.
// Owns the reply.
struct StreamReader
{
    // Becomes null by itself when the reply is deleted elsewhere, so the destructor does not touch
    // a dead object.
    QPointer<QNetworkReply> reply;
    QString buffer;
    // Complete calls in order of arrival. The list only grows, so a test can wait for its size and
    // then use fixed positions.
    QStringList calls;

    ~StreamReader()
    {
        if (reply) {
            // Disconnected first, because abort() can emit signals at once and the lambda in
            // attach() writes into this reader, which is being destroyed.
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        }
    }

    void attach(QNetworkReply *r)
    {
        reply = r;
        // The reply is the context object, so the connection ends with it. The lambda keeps the
        // address of this reader, which must therefore not be copied or moved once attached.
        QObject::connect(r, &QNetworkReply::readyRead, r, [this] {
            buffer += QString::fromUtf8(reply->readAll());
            // Complete chunks leave buffer and their calls are appended; the start of an
            // unfinished chunk stays in buffer until the next piece arrives.
            HttpChannelUtil::takeJavaScriptCommands(buffer, calls);
        });
    }
};

// The name and args of the newest event on the stream; empty when the
// newest call is not an event.
QStringList lastEventOn(const StreamReader &reader)
{
    // An empty stream is treated like an unreadable call: both give a null frame and so an empty
    // list, which lets callers poll this before anything has arrived.
    UnitPtr frame = reader.calls.isEmpty() ? UnitPtr(nullptr, NetworkUnit::destroy) : readFrameCall(reader.calls.last());
    // The kind has to be checked before the cast, because acknowledgements come as top.frame()
    // calls too and are not DataFrames.
    return frame && frame->kind() == int(NetworkUnit::DataFrameKind)
        ? ScriptedChatSession::commandParts(static_cast<const DataFrame *>(frame.get())->networkString())
        : QStringList();
}

// The name and args of every event on the stream, in order.
QList<QStringList> eventsOn(const StreamReader &reader)
{
    QList<QStringList> events;
    for (const QString &call : reader.calls) {
        UnitPtr frame = readFrameCall(call);
        // Pings, session calls and acknowledgements are passed over, so a position in the result
        // is not a position in reader.calls.
        if (frame && frame->kind() == int(NetworkUnit::DataFrameKind)) {
            const QString networkString = static_cast<const DataFrame *>(frame.get())->networkString();
            events.append(ScriptedChatSession::commandParts(networkString));
        }
    }
    return events;
}

// Reads width and height from a GIF header: two 16-bit numbers, low byte first, right after the
// six-character signature. Bytes 2, 0, 1, 0 from offset 6 on give 2 by 1. A body that is too short
// or has another signature gives -1 by -1, which no GIF can have, so tests can also expect "not a
// GIF".
QPair<int, int> gifSize(const QByteArray &body)
{
    if (body.size() < 10 || !body.startsWith("GIF89a"))
        return {-1, -1};
    // The cast to quint8 keeps a byte above 127 from turning negative where char is signed; bytes
    // 200, 0 must give 200.
    auto le16 = [&body](int at) { return int(quint8(body.at(at))) | (int(quint8(body.at(at + 1))) << 8); };
    return {le16(6), le16(8)};
}

} // namespace tst_chat_server_stand_in_cpp

class tst_ChatServerStandIn : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object while the server is replaced for each test; cleanup()
    // therefore drops its kept connections.
    QNetworkAccessManager m_manager;
    std::unique_ptr<ChatServerStandIn> m_server;

    // The path is joined to the base URL as written, so callers percent-encode it themselves: the
    // account "acme co" is passed as acme%20co.
    QUrl url(const QString &path, const QList<QPair<QString, QString>> &items = {}) const
    {
        QUrl result(m_server->baseUrl() + path);
        QUrlQuery query;
        for (const auto &item : items)
            query.addQueryItem(item.first, item.second);
        result.setQuery(query);
        return result;
    }

    // Returns at once with a request that has not been answered yet; the caller passes the reply
    // to finish() or to a StreamReader, which see to its deletion.
    QNetworkReply *get(const QString &path, const QList<QPair<QString, QString>> &items = {})
    {
        return m_manager.get(QNetworkRequest(url(path, items)));
    }

    // Waits for a complete answer; returns its body.
    QByteArray finish(QNetworkReply *reply)
    {
        // finished is emitted once, so waiting for a reply that is already done would use up the
        // whole five seconds.
        if (!reply->isFinished()) {
            QSignalSpy finished(reply, &QNetworkReply::finished);
            finished.wait(5000);
        }
        // Deletion waits for the event loop, so callers can still read the error and the status of
        // the reply right after finish(), but must do so before they wait for something else.
        reply->deleteLater();
        return reply->readAll();
    }

    // Returns when the server reports the stream as open, or after five seconds. What a test sends
    // after that goes to this stream and not into the queue.
    QNetworkReply *openStream(tst_chat_server_stand_in_cpp::StreamReader &reader, const QString &connectionId = "c-1")
    {
        QSignalSpy opened(m_server.get(), &ChatServerStandIn::streamOpened);
        QNetworkReply *reply = get("/jsstream/acme%20co/operator", {{"connection-id", connectionId}});
        // Attached before the wait below, which runs the event loop: the first calls can arrive
        // during it, and their readyRead would otherwise go unnoticed.
        reader.attach(reply);
        opened.wait(5000);
        return reply;
    }

    // The first call of a new stream of the connection, a ping following it
    // (the newest stream takes what is sent).
    QString firstCallOfStream(const QString &connectionId)
    {
        using namespace tst_chat_server_stand_in_cpp;
        // Local on purpose: its destructor aborts the stream on return, so the stream does not
        // stay open beside those the test opens itself.
        StreamReader reader;
        openStream(reader, connectionId);
        // A connection that has a session gets no opening call. The ping gives the wait below
        // something to end on, and it is then the first call; without a session the session call
        // comes before it.
        m_server->sendPing();
        // A loop in steps of 10 ms, because the QTRY macros leave the function with a plain return
        // on failure, which does not fit one that returns a text.
        for (int waited = 0; reader.calls.isEmpty() && waited < 5000; waited += 10)
            QTest::qWait(10);
        // value() gives an empty text when nothing has arrived in time, so the caller's comparison
        // fails instead of the access.
        return reader.calls.value(0);
    }

    // A command request as the console sends it: GET with the query, or POST with the form.
    QByteArray sendCommands(const QStringList &lines, bool viaPost, const QString &connectionId = "c-1")
    {
        // One set of fields serves both ways of sending; the commands travel in a single field,
        // separated by line feeds.
        QUrlQuery query;
        query.addQueryItem("connection-id", connectionId);
        query.addQueryItem("time", "1");
        query.addQueryItem("commands", lines.join('\n'));
        if (!viaPost)
            return finish(get("/command/acme%20co/operator", query.queryItems()));
        QNetworkRequest request(url("/command/acme%20co/operator"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // The fully encoded form holds nothing but ASCII characters, so toLatin1() loses nothing.
        return finish(m_manager.post(request, query.toString(QUrl::FullyEncoded).toLatin1()));
    }

private slots:
    void initTestCase()
    {
        // Checked once, before the tests: when initTestCase() fails, Qt Test runs none of them,
        // and the reason is reported here rather than as a row of failed connections.
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    }

    void init()
    {
        // Runs before each test and each data row, so records, queue and ids start afresh. Tests
        // that expect top.ping(1) rely on this.
        m_server = std::make_unique<ChatServerStandIn>();
        QVERIFY(m_server->isListening());
    }

    void cleanup()
    {
        m_server.reset();
        // Connections kept alive belong to the server that has just gone; the next test's server
        // must not be met with one of them.
        m_manager.clearConnectionCache();
    }

    // Script calls written to the stream arrive in order and read back as the
    // console reads them: pings, plain calls and frames with their checksums.
    void streamCallsReadBackAsTheConsoleReadsThem()
    {
        using namespace tst_chat_server_stand_in_cpp;
        m_server->sendScriptCalls({"document.domain = 'example'"}); // queued until a stream opens
        StreamReader reader;
        openStream(reader);
        QCOMPARE(m_server->openStreamCount(), 1);
        QTRY_COMPARE(reader.calls.size(), 2);
        // The call the stream opens with comes first, although the other one was handed to the
        // server earlier.
        QCOMPARE(reader.calls, (QStringList{"top.sessionRequired(true)", "document.domain = 'example'"}));

        // Mixes dots, underscores, quotes, brackets and a comma with letters of two UTF-8 bytes
        // and a character of four, which takes two QChars, so that a fault in escaping or decoding
        // shows up as a different text.
        const QString tricky = QString::fromUtf8("ChatMessage 7 .11.Grüße – ok a_b*c-d!\"(x,y)\" \xF0\x9F\x98\x80");
        const qint64 pingId = m_server->sendPing();
        const qint64 frameId = m_server->sendFrame(tricky);
        // Ping, frame and synchronized frame are sent in this order, which makes them calls 2, 3
        // and 4 after the two opening ones.
        const qint64 syncId = m_server->sendFrame("TYPING 3 5 1", true);
        QTRY_COMPARE(reader.calls.size(), 5);

        qint64 readPing = 0;
        QVERIFY(HttpChannelUtil::extractPingId(reader.calls.at(2), &readPing));
        QCOMPARE(readPing, pingId);
        // This check sends one more ping. It becomes call 5, so the frame sent again below is call
        // 6 and the total is 7.
        QCOMPARE(m_server->sendPing(), pingId + 1);

        UnitPtr frame = readFrameCall(reader.calls.at(3));
        QVERIFY(frame);
        QCOMPARE(frame->kind(), int(NetworkUnit::DataFrameKind));
        QCOMPARE(frame->dataFrameId(), frameId);
        const auto *dataFrame = static_cast<const DataFrame *>(frame.get());
        QCOMPARE(dataFrame->networkString(), tricky);
        QVERIFY(!dataFrame->isSynchronized());

        UnitPtr sync = readFrameCall(reader.calls.at(4));
        QVERIFY(sync);
        QCOMPARE(sync->dataFrameId(), syncId);
        QVERIFY(static_cast<const DataFrame *>(sync.get())->isSynchronized());
        QCOMPARE(static_cast<const DataFrame *>(sync.get())->networkString(), QString("TYPING 3 5 1"));

        // The same unit again, for the console's duplicate check.
        m_server->resendFrame(frameId);
        QTRY_COMPARE(reader.calls.size(), 7);
        // Compares the whole call text, so the id and the checksum have to be repeated as well,
        // not just the content.
        QCOMPARE(reader.calls.at(6), reader.calls.at(3));
    }

    // A client frame is recorded, acknowledged on the stream (once per
    // receipt), handed to the hook once, and answered with a 1x1 GIF; ping
    // answers and the client's acknowledgements are recorded too.
    void commandFramesAreRecordedAndAcknowledged()
    {
        using namespace tst_chat_server_stand_in_cpp;
        StreamReader reader;
        openStream(reader);
        // Waits for the session call, so that it is sure to be call 0 and the positions used at
        // the end hold.
        QTRY_COMPARE(reader.calls.size(), 1);

        QList<QPair<qint64, QString>> hooked;
        m_server->onClientFrame([&hooked](qint64 id, const QString &text) { hooked.append({id, text}); });
        const DataFrame typing(QString::fromUtf8("TYPING 3 .5.a b.c ü"));
        // Encoded once and sent twice below: both requests carry the same frame id, which is what
        // makes the second one a repetition.
        const QString wire = NetworkUnitStringEncoder::encode(typing.toUnitString());
        // Sent before the commands, so it is call 1 on the stream and the acknowledgements of the
        // client frame follow as 2 and 3.
        const qint64 serverFrame = m_server->sendFrame("PING_EVENT 1");

        QSignalSpy commands(m_server.get(), &ChatServerStandIn::commandReceived);
        QCOMPARE(gifSize(sendCommands({wire}, false)), (QPair<int, int>(1, 1)));
        QCOMPARE(gifSize(sendCommands({wire, "ack(17)", NetworkUnitStringEncoder::encode(Ack(serverFrame).toUnitString())},
                                      true)),
                 (QPair<int, int>(1, 1)));
        // Four lines were sent, but in two requests, and the signal came twice.
        QCOMPARE(commands.size(), 2);

        // Both receipts share one record. The first came by GET and the second by POST, so each
        // counter stands at 1, and the hook saw the frame once.
        QCOMPARE(m_server->clientFrames().size(), 1);
        const ChatServerStandIn::ClientFrame recorded = m_server->clientFrames().first();
        QCOMPARE(recorded.id, typing.dataFrameId());
        QCOMPARE(recorded.networkString, typing.networkString());
        QVERIFY(recorded.decodedOk);
        QCOMPARE(recorded.getCount, 1);
        QCOMPARE(recorded.postCount, 1);
        QCOMPARE(hooked.size(), 1);
        QCOMPARE(hooked.first().first, typing.dataFrameId());
        QCOMPARE(m_server->pingAcks(), QList<qint64>{17});
        QCOMPARE(m_server->frameAcks(), QList<qint64>{serverFrame});
        QCOMPARE(m_server->commandTexts().first(), wire);

        // Stream: the opening call, the server frame, then one acknowledgement per receipt.
        QTRY_COMPARE(reader.calls.size(), 4);
        // Both acknowledgements name the same frame id, because the repeated frame is acknowledged
        // again although it is not recorded again.
        for (int i : {2, 3}) {
            UnitPtr ack = readFrameCall(reader.calls.at(i));
            QVERIFY(ack);
            QCOMPARE(ack->kind(), int(NetworkUnit::AckKind));
            QCOMPARE(ack->dataFrameId(), typing.dataFrameId());
        }
    }

    // No stream is opened in this test, so an acknowledgement would have to turn up in the queue.
    // That makes an empty queue proof that none was written.
    void commandRepliesFollowTheSettings()
    {
        using namespace tst_chat_server_stand_in_cpp;
        const DataFrame frame(QStringLiteral("OPLOGOUT 1"));
        const QString wire = NetworkUnitStringEncoder::encode(frame.toUnitString());
        m_server->setAutoAckClientFrames(false);
        // Holds for a single reply: the first answer below is 2 wide, the second is back at 1.
        m_server->setNextCommandReplyWidth(2);
        QCOMPARE(gifSize(sendCommands({wire}, false)), (QPair<int, int>(2, 1)));
        QCOMPARE(gifSize(sendCommands({wire}, false)), (QPair<int, int>(1, 1)));
        QVERIFY(m_server->queuedScriptCalls().isEmpty()); // no acknowledgement while switched off

        // A line that is no unit, and one whose checksum is wrong, are recorded but not acknowledged.
        m_server->setAutoAckClientFrames(true);
        QString badChecksum = DataFrame(QStringLiteral("OPLOGOUT 2")).toUnitString();
        // Changes the last character to a digit it is not: 9 becomes 8, anything else becomes 9.
        // The unit is encoded afterwards, so the line can still be read and just its checksum is
        // wrong.
        badChecksum[badChecksum.size() - 1] = badChecksum.endsWith('9') ? '8' : '9';
        // Has to be announced before the message is logged, and one announcement covers one
        // message: two lines that are no units and one with a wrong checksum. An announced message
        // that does not come fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable command line"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable command line"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("wrong checksum"));
        sendCommands({"garbage", "12-A_G5-3", NetworkUnitStringEncoder::encode(badChecksum)}, false);
        QVERIFY(m_server->queuedScriptCalls().isEmpty());
        // The good frame was sent twice under one id and makes one record; the three bad lines add
        // one each.
        QCOMPARE(m_server->clientFrames().size(), 4);
        // A line that cannot be read is recorded as it came, while the one with the wrong checksum
        // is recorded with its decoded text.
        QCOMPARE(m_server->clientFrames().at(1).networkString, QString("garbage"));
        QCOMPARE(m_server->clientFrames().at(2).networkString, QString("12-A_G5-3"));
        QCOMPARE(m_server->clientFrames().at(3).networkString, QString("OPLOGOUT 2"));
        for (int i : {1, 2, 3})
            QVERIFY(!m_server->clientFrames().at(i).decodedOk);

        // An HTML body has no GIF signature, so gifSize() gives -1 by -1.
        m_server->setCommandReply(ChatServerStandIn::CommandReply::Html);
        QCOMPARE(gifSize(sendCommands({wire}, false)), (QPair<int, int>(-1, -1)));
    }

    // Without a stream, calls wait for the poll answer, which ends with top.pollComplete().
    void pollAnswersWithQueuedCalls()
    {
        using namespace tst_chat_server_stand_in_cpp;
        // No stream is open, so the event and the ping below stay queued until the poll takes
        // them, in the order in which they were sent.
        const qint64 frameId = m_server->sendEvent("StartOperatorConsoleStateLoadingEvent");
        m_server->sendPing();
        QStringList calls;
        QString body = QString::fromUtf8(finish(get("/poll/acme%20co/operator", {{"connection-id", "c"}, {"time", "1"}})));
        HttpChannelUtil::takeJavaScriptCommands(body, calls);
        QCOMPARE(calls.size(), 3);
        UnitPtr frame = readFrameCall(calls.at(0));
        QVERIFY(frame);
        QCOMPARE(frame->dataFrameId(), frameId);
        // The bare event name was passed to sendEvent(), and the text on the wire has a 0 after
        // it.
        QCOMPARE(static_cast<const DataFrame *>(frame.get())->networkString(),
                 QString("StartOperatorConsoleStateLoadingEvent 0"));
        QCOMPARE(calls.at(1), QString("top.ping(1)"));
        QCOMPARE(calls.at(2), QString("top.pollComplete()"));

        // Emptied because reading appends to it. The first poll took the queued calls, so the
        // second has nothing but the closing call to deliver.
        calls.clear();
        body = QString::fromUtf8(finish(get("/poll/acme%20co/operator")));
        HttpChannelUtil::takeJavaScriptCommands(body, calls);
        QCOMPARE(calls, QStringList{"top.pollComplete()"});
        QCOMPARE(m_server->pollRequestCount(), 2);
    }

    void streamAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expectError");
        // A status of 0 means that no HTTP answer arrived: the attribute is then missing and
        // toInt() gives 0.
        QTest::addColumn<int>("status");
        QTest::newRow("refused with 500") << int(ChatServerStandIn::StreamAnswer::Refuse) << true << 500;
        QTest::newRow("dropped") << int(ChatServerStandIn::StreamAnswer::Drop) << true << 0;
        // This row and the next use the same answer; expectError also decides how the test ends
        // the stream, cleanly or by dropping the connection.
        QTest::newRow("ended cleanly") << int(ChatServerStandIn::StreamAnswer::Stream) << false << 200;
        QTest::newRow("dropped mid-body") << int(ChatServerStandIn::StreamAnswer::Stream) << true << 200;
        QTest::newRow("held, then dropped") << int(ChatServerStandIn::StreamAnswer::Hold) << true << 0;
    }

    // A reply can fail before its header, which leaves status 0, or in the middle of its body,
    // which leaves 200 together with an error. Both values are therefore compared.
    void streamAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, expectError);
        QFETCH(int, status);
        m_server->setStreamAnswer(ChatServerStandIn::StreamAnswer(answer));
        QNetworkReply *reply = get("/jsstream/acme/operator");
        // The client may send a request again when its connection closes before any answer.
        QTRY_VERIFY(m_server->streamRequestCount() >= 1);
        if (answer == int(ChatServerStandIn::StreamAnswer::Hold)) {
            QCOMPARE(m_server->openStreamCount(), 0);
            // The request has been counted but not answered: no stream is open and the client is
            // still waiting.
            QVERIFY(!reply->isFinished());
            // Its repetition, if any, is dropped at once.
            m_server->setStreamAnswer(ChatServerStandIn::StreamAnswer::Drop);
            m_server->dropStreams();
        }
        if (answer == int(ChatServerStandIn::StreamAnswer::Stream)) {
            // Waits for part of the body, so that the header has surely been read and the drop
            // falls inside the body; otherwise the status could still be 0.
            QTRY_VERIFY(reply->bytesAvailable() > 0);
            if (expectError)
                m_server->dropStreams();
            else
                m_server->endStreamsCleanly();
        }
        finish(reply);
        QCOMPARE(reply->error() != QNetworkReply::NoError, expectError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        QCOMPARE(m_server->openStreamCount(), 0);
    }

    // The rows hold the calls expected on a new stream, ending with the top.connect() the test
    // sends itself.
    void streamOpening_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("sessionRequired");
        QTest::addColumn<QStringList>("expected");
        const int stream = int(ChatServerStandIn::StreamAnswer::Stream);
        QTest::newRow("session required") << stream << int(ChatServerStandIn::SessionRequired::True)
                                          << QStringList{"top.sessionRequired(true)", "top.connect()"};
        QTest::newRow("plain set asked for") << stream << int(ChatServerStandIn::SessionRequired::False)
                                             << QStringList{"top.sessionRequired(false)", "top.connect()"};
        QTest::newRow("no session call") << stream << int(ChatServerStandIn::SessionRequired::None)
                                         << QStringList{"top.connect()"};
        // A silent stream writes only what it is told to, whatever the session setting.
        QTest::newRow("silent") << int(ChatServerStandIn::StreamAnswer::Silent)
                                << int(ChatServerStandIn::SessionRequired::True) << QStringList{"top.connect()"};
    }

    void streamOpening()
    {
        using namespace tst_chat_server_stand_in_cpp;
        QFETCH(int, answer);
        QFETCH(int, sessionRequired);
        QFETCH(QStringList, expected);
        m_server->setStreamAnswer(ChatServerStandIn::StreamAnswer(answer));
        m_server->setSessionRequired(ChatServerStandIn::SessionRequired(sessionRequired));
        StreamReader reader;
        openStream(reader);
        // Gives the comparison an end to wait for. If nothing were sent on a silent stream, an
        // empty list would match before a wrong session call had time to arrive.
        m_server->sendScriptCalls({"top.connect()"});
        QTRY_COMPARE(reader.calls, expected);
    }

    void autoPingWritesIncreasingIds()
    {
        using namespace tst_chat_server_stand_in_cpp;
        // Without the session call the pings begin at position 0.
        m_server->setSessionRequired(ChatServerStandIn::SessionRequired::None);
        m_server->setAutoPingIntervalMillis(5);
        StreamReader reader;
        openStream(reader);
        QTRY_VERIFY(reader.calls.size() >= 2);
        // More than two pings may have arrived by now at 5 ms apart, so just the first two are
        // compared.
        QCOMPARE(reader.calls.mid(0, 2), (QStringList{"top.ping(1)", "top.ping(2)"}));
        m_server->setAutoPingIntervalMillis(0);
    }

    // Covers a usable profile, one the console rejects and an answer that the service is
    // unavailable. The type is the one the console's own factory is expected to give the response.
    void dispatchAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("type"); // -1: rejected by the console
        QTest::newRow("profile") << int(ChatServerStandIn::DispatchAnswer::NetworkProfile)
                                 << int(network_profile_impl::DispatchResponse::TypeNetworkProfileConfig);
        QTest::newRow("no https entries") << int(ChatServerStandIn::DispatchAnswer::NetworkProfileWithoutHttps) << -1;
        QTest::newRow("unavailable") << int(ChatServerStandIn::DispatchAnswer::ServerUnavailable)
                                     << int(network_profile_impl::DispatchResponse::TypeServerUnavailableErrorConfig);
    }

    void dispatchAnswers()
    {
        using namespace network_profile_impl;
        QFETCH(int, answer);
        QFETCH(int, type);
        m_server->setDispatchAnswer(ChatServerStandIn::DispatchAnswer(answer));
        // Contains characters that XML has to escape, so the comparison below fails if either the
        // writing or the reading of the answer mishandles them.
        m_server->setServerUnavailableExplanation("Back at 5 <soon> & later");
        // The account name is percent-encoded in the path, while the factory below gets it as
        // plain text.
        const QString xml = QString::fromUtf8(finish(get("/refer/acme%20co/operator/cweb.xml", {{"cdsid", "1"}})));
        QCOMPARE(m_server->dispatchRequests().size(), 1);

        std::unique_ptr<DispatchResponse> response;
        {
            // A block of its own ends the capture right after parsing, so messages logged by the
            // later checks are not caught in it.
            MessageCapture capture; // the rejection is logged
            response.reset(DispatchResponseFactory::createDispatchResponse(xml, "acme co"));
        }
        if (type < 0) {
            QVERIFY(!response);
            return;
        }
        QVERIFY(response);
        QCOMPARE(int(response->type()), type);
        // The type decides which class the response is cast to, so it has to be compared before
        // either cast.
        if (type == DispatchResponse::TypeServerUnavailableErrorConfig) {
            QCOMPARE(static_cast<ServerUnavailableErrorConfig *>(response.get())->explanation(),
                     QString("Back at 5 <soon> & later"));
            return;
        }
        const auto webs = static_cast<NetworkProfileConfig *>(response.get())->chatWebConfigs();
        QCOMPARE(webs.size(), 1);
        const ChatWebConfig web = webs.first();
        QCOMPARE(web.chatWebId(), QString("cs1"));
        // The command entry and the stream entry lead to the same TLS port of the one server.
        for (const NetworkProfileUrlConfig &tls : {web.httpsCmdUrlConfig(), web.httpsJsUrlConfig()}) {
            QCOMPARE(tls.address(), QString("127.0.0.1"));
            QCOMPARE(tls.port(), int(m_server->port()));
            QVERIFY(tls.isSslSecured());
        }
        QCOMPARE(web.httpCmdUrlConfig().port(), int(m_server->plainAuthority().section(':', 1).toUShort()));
        QVERIFY(web.httpCmdUrlConfig().port() != web.httpsCmdUrlConfig().port());
    }

    // Fallback servers follow this one in the profile with higher metrics.
    void profileNamesFallbackChatWebs()
    {
        using namespace network_profile_impl;
        // A second running server gives the fallback entry a port of its own to be recognised by.
        ChatServerStandIn second;
        second.setChatWebId("cs2");
        m_server->addFallbackChatWeb(&second);
        m_server->setDispatchVersion(7, 120);
        // Takes the profile text straight from the server object; no request is made.
        std::unique_ptr<DispatchResponse> response(
            DispatchResponseFactory::createDispatchResponse(QString::fromUtf8(m_server->dispatchXml()), "a"));
        QVERIFY(response);
        // The two arguments of setDispatchVersion() come back as version 7 and a lifetime of 120
        // seconds.
        QCOMPARE(response->serialVersionId(), 7);
        QCOMPARE(response->timeToLiveSec(), 120);
        const auto webs = static_cast<NetworkProfileConfig *>(response.get())->chatWebConfigs();
        QCOMPARE(webs.size(), 2);
        QCOMPARE(webs.at(0).metric(), 1);
        QCOMPARE(webs.at(1).chatWebId(), QString("cs2"));
        QCOMPARE(webs.at(1).metric(), 2);
        QCOMPARE(webs.at(1).httpsJsUrlConfig().port(), int(second.port()));
    }

    // reset() restores the defaults and forgets records, but ids keep growing.
    void resetRestoresDefaultsAndKeepsIds()
    {
        using namespace tst_chat_server_stand_in_cpp;
        // This and the following lines change what reset() has to undo: settings, a profile text,
        // the poll count and the queue.
        m_server->setSessionRequired(ChatServerStandIn::SessionRequired::None);
        m_server->setNextCommandReplyWidth(2);
        m_server->setDispatchXml("<not-modified/>");
        const qint64 firstFrame = m_server->sendFrame("A 1");
        m_server->sendPing();
        // Takes the frame and ping 1 from the queue and raises the poll count; ping 2 after it
        // stays queued, so reset() has something to discard.
        finish(get("/poll/acme/operator"));
        m_server->sendPing();

        m_server->reset();
        QVERIFY(m_server->queuedScriptCalls().isEmpty());
        QCOMPARE(m_server->pollRequestCount(), 0);
        QVERIFY(m_server->dispatchXml().startsWith("<network-profile"));
        // The width of 2 was set before the reset and not used up by a reply, so a width of 1
        // shows that reset() dropped it.
        QCOMPARE(gifSize(sendCommands({"ack(1)"}, false)), (QPair<int, int>(1, 1)));
        StreamReader reader;
        openStream(reader);
        QTRY_COMPARE(reader.calls, QStringList{"top.sessionRequired(true)"});
        // Pings 1 and 2 were sent before the reset, so counting goes on with 3.
        QCOMPARE(m_server->sendPing(), 3);
        QVERIFY(m_server->sendFrame("B 2") > firstFrame);
    }

    void otherRoutes()
    {
        using namespace tst_chat_server_stand_in_cpp;
        // Compared with the decoded path: acme%20co is accepted, while the request for "other"
        // gets 404.
        m_server->setExpectedAccountName("acme co");
        QCOMPARE(gifSize(finish(get("/check/acme%20co/operator", {{"connection-id", "c"}}))), (QPair<int, int>(1, 1)));
        QNetworkReply *wrongAccount = get("/check/other/operator");
        finish(wrongAccount);
        QCOMPARE(wrongAccount->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        QNetworkRequest uploadRequest(url("/file-transfer/upload"));
        uploadRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        QNetworkReply *upload = m_manager.post(uploadRequest, QByteArray("file"));
        finish(upload);
        QCOMPARE(upload->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(m_server->checkRequests().size(), 1);
        QCOMPARE(m_server->uploadRequests().size(), 1);
        QCOMPARE(m_server->uploadRequests().first().body, QByteArray("file"));
        // This is the request for the wrong account; it is counted here and not among the check
        // requests.
        QCOMPARE(m_server->unknownRequests().size(), 1);

        // The plain-http entries lead to a listener that only records.
        finish(m_manager.get(QNetworkRequest(QUrl("http://" + m_server->plainAuthority() + "/jsstream/a/operator"))));
        QCOMPARE(m_server->plainHttpRequests().size(), 1);
    }

    // The web API's blocked-IP route changes the scripted session's list,
    // which goes at once to the logged-in console; a change that cannot be
    // made is refused with the web API's error object. A shorter prefix
    // route does not take the route's requests.
    void accessRestrictionsRouteChangesTheBlockedList()
    {
        using namespace tst_chat_server_stand_in_cpp;
        // Added first and with the shorter prefix, so it would win if order of adding counted.
        // Status 418 tells its answers apart from those of the longer route.
        m_server->addPrefixRoute("/api/", [](StandInExchange *exchange) { exchange->respond(418, "other"); });
        ScriptedChatSession session(m_server.get());
        auto *webApi = new AccessRestrictionsStandIn(&session, "acme co", "John");
        // The path holds the account percent-encoded and the operator name in lower case, although
        // "John" was passed.
        QCOMPARE(webApi->path(),
                 QByteArray("/api/account/v1/companies/acme%20co/operators/john/access-restrictions/messenger/ip-addresses"));

        StreamReader reader;
        openStream(reader);
        // The list is sent to a logged-in console, so the login has to be through before the first
        // change is requested.
        const DataFrame login(QStringLiteral("OPLOGIN 1 acme john pw"));
        sendCommands({NetworkUnitStringEncoder::encode(login.toUnitString())}, true);
        QTRY_VERIFY(session.isLoggedIn());

        // blocked is the whole list expected after the step, not the change it makes.
        struct Step
        {
            QString method;
            QString ipAddress;
            int status;
            ScriptedChatSession::BlockedIpAddresses blocked;
        };
        // The steps build on one another. The session starts with one blocked entry; the first
        // step adds a second, and adding it again is refused. Removing the first entry works once
        // and is refused the next time. An unknown method and an empty entry are refused too, and
        // a refused step leaves the list as it was.
        const QList<Step> steps{
            {"post", "10.0.0.7", 200, {{"10.0.0.66", "spam"}, {"10.0.0.7", "10.0.0.7 note"}}},
            {"post", "10.0.0.7", 400, {{"10.0.0.66", "spam"}, {"10.0.0.7", "10.0.0.7 note"}}},
            {"delete", "10.0.0.66", 200, {{"10.0.0.7", "10.0.0.7 note"}}},
            {"delete", "10.0.0.66", 400, {{"10.0.0.7", "10.0.0.7 note"}}},
            {"put", "10.0.0.8", 400, {{"10.0.0.7", "10.0.0.7 note"}}},
            {"post", "", 400, {{"10.0.0.7", "10.0.0.7 note"}}},
        };
        for (const Step &step : steps) {
            QUrlQuery form;
            const QJsonObject params{{"ipAddress", step.ipAddress}, {"description", step.ipAddress + " note"}};
            form.addQueryItem("params", QString::fromUtf8(QJsonDocument(params).toJson()));
            // The request itself is a POST in each step; the method meant, such as delete, travels
            // as a form field beside the JSON parameters.
            form.addQueryItem("method", step.method);
            QNetworkRequest request(url(QString::fromLatin1(webApi->path())));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            QNetworkReply *reply = m_manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
            const QByteArray body = finish(reply);
            const QString what = step.method + " " + step.ipAddress;
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), step.status);
            QCOMPARE(session.blockedIpAddresses(), step.blocked);
            // A refused change must explain itself. No event is awaited for it, as the newest one
            // on the stream is still that of the last accepted change.
            if (step.status != 200) {
                QVERIFY2(!QJsonDocument::fromJson(body).object().value("errorDescription").toString().isEmpty(),
                         qPrintable(what));
                continue;
            }
            // The new list, whole, in one event.
            QStringList expected{"LoadAccessRestrictionsIpAddressesEvent", QString::number(step.blocked.size())};
            // Address and description follow the count by turns, so a list of two makes six texts:
            // the event name, 2 and two pairs.
            for (const auto &[address, description] : step.blocked)
                expected << address << description;
            QTRY_COMPARE(lastEventOn(reader), expected);
        }
        // Two of the six steps were accepted. Changes count those, while requests count the
        // refused ones as well.
        QCOMPARE(webApi->changes().size(), 2);
        QCOMPARE(webApi->requests().size(), steps.size());

        // The longer route leaves other paths under the prefix to the shorter one.
        QNetworkReply *other = m_manager.post(QNetworkRequest(url("/api/other")), QByteArray());
        finish(other);
        QCOMPARE(other->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 418);
    }

    // A login gives its connection the session: the connection's renewed
    // stream goes on without the session call, another connection's is
    // asked to log in, and a login there loads the session's room as it
    // stands (accepted, with its messages and its visitor caught); a logout
    // ends the session. Accepting a call tells which visitor chats where,
    // and the visitor's message ends the typing it followed.
    void sessionOutlivesStreamRenewalsAndLoginsLoadItsRooms()
    {
        using namespace tst_chat_server_stand_in_cpp;
        ScriptedChatSession session(m_server.get());
        const ScriptedChatSession::Visitor anna;
        // Builds a new frame at each call, so the two logins below are separate frames even though
        // their texts are alike.
        const auto command = [](const QString &networkString) {
            return NetworkUnitStringEncoder::encode(DataFrame(networkString).toUnitString());
        };
        const QString sessionCall = QStringLiteral("top.sessionRequired(true)");

        // Asked before the login, when the connection has no session yet. The helper's stream is
        // closed again before the next one opens.
        QCOMPARE(firstCallOfStream("c-1"), sessionCall);
        StreamReader first;
        openStream(first, "c-1");
        sendCommands({command("OPLOGIN 1 acme john pw")}, true, "c-1");
        QTRY_VERIFY(session.isLoggedIn());
        QVERIFY(m_server->hasSession("c-1"));
        session.visitorCalls(anna);
        sendCommands({command("ACCEPTVISCALL 2 6")}, false, "c-1");
        QTRY_COMPARE(lastEventOn(first), (QStringList{"CaughtVisitorsChangedEvent", "1", "7", "6"}));
        session.visitorTypes(anna);
        session.visitorWrites(anna, "Hello");
        // The newest event is the typing text being emptied, so it was sent after the message that
        // ended the typing.
        QTRY_COMPARE(lastEventOn(first), (QStringList{"TypingStatusChangedEvent", "6", ""}));
        // Without typing before it, a message changes no typing text.
        session.visitorWrites(anna, "Still there?");
        // Now the message itself is the newest event, with its text at position 7. value() is
        // needed because the shorter typing event may still be the newest while this waits, and it
        // gives an empty text for a missing position.
        QTRY_COMPARE(lastEventOn(first).value(7), QString("Still there?"));

        // The ping comes first, so no session call was written to the renewed stream.
        QVERIFY(firstCallOfStream("c-1").startsWith("top.ping("));
        QCOMPARE(firstCallOfStream("c-2"), sessionCall);
        StreamReader second;
        openStream(second, "c-2");
        sendCommands({command("OPLOGIN 1 acme john pw")}, false, "c-2");
        // Waits for the event that closes the loading, so the events picked out below have arrived
        // before they are read.
        QTRY_COMPARE(lastEventOn(second).value(0), QString("EndOperatorConsoleStateLoadingEvent"));
        // The session has moved: the login on the second connection took it from the first.
        QVERIFY(!m_server->hasSession("c-1"));
        QVERIFY(m_server->hasSession("c-2"));
        QStringList loaded;
        for (const QStringList &event : eventsOn(second)) {
            // Keeps the events about the room and the caught visitors, cut to their first five
            // parts. mid() returns shorter events whole, so the closing room event remains just
            // its name.
            if (event.first().contains("Room") || event.first().contains("Talkers") || event.first().contains("Caught"))
                loaded.append(event.mid(0, 5).join(' '));
            else if (event.first() == "MessageCreatedEvent")
                loaded.append(event.first() + " " + event.value(7));
        }
        // The messages have to lie between the start and the end of the room, oldest first, and
        // the caught visitors have to follow after the room is complete.
        QCOMPARE(loaded, (QStringList{"StartRoomStateLoadingEvent 6 Anna info regular", "NumberOfTalkersChangedEvent 6 2 200 Anna", "MessageCreatedEvent Hello", "MessageCreatedEvent Still there?", "EndRoomStateLoadingEvent", "CaughtVisitorsChangedEvent 1 7 6"}));

        sendCommands({command("OPLOGOUT 3")}, false, "c-2");
        QTRY_VERIFY(!session.isLoggedIn());
        QVERIFY(!m_server->hasSession("c-2"));
        // After the logout a new stream of the same connection is asked to log in again, just as
        // before its login.
        QCOMPARE(firstCallOfStream("c-2"), sessionCall);
    }
};

OC_TEST_GUILESS_MAIN(tst_ChatServerStandIn)
#include "tst_ChatServerStandIn.moc"
