#pragma once

#include "stand_in/ChatServerWire.h"
#include "stand_in/ReceivedUpload.h"
#include "stand_in/StandInHttpServer.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>

// A chat server (and, for convenience, the dispatch server naming it) on
// 127.0.0.1 over TLS, for tests of the console's chat channel. Routes:
//   GET  /refer/<account>/operator/cweb.xml      network profile naming this server
//   GET  /check/<account>/operator               1x1 GIF89a (the server is alive)
//   GET  /jsstream/<account>/operator            event stream of script chunks, held open
//   GET  /poll/<account>/operator                queued script calls and top.pollComplete()
//   GET|POST /command/<account>/operator         client units and ping answers, GIF reply
//   POST /file-transfer/upload[/<key>/<key>]     200 (or as scripted); multipart bodies parsed, not kept
//   POST /cgi-bin/windows-operator-console.cgi  error report form, 200
// and 404 for anything else. Every request is recorded. The profile's
// plain-http entries point at a second, plain listener that the console must
// never use; whatever reaches it is recorded in plainHttpRequests().
class ChatServerStandIn : public QObject
{
    Q_OBJECT
public:
    enum class SessionRequired
    {
        True,
        False,
        None
    };
    enum class StreamAnswer
    {
        Stream, // 200, chunked, the opening calls, then whatever is sent
        Silent, // 200, chunked, held open with nothing written unless sent explicitly
        Hold, // no answer at all
        Refuse, // a complete answer with the refusal status
        Drop, // the connection closed at once
    };
    enum class DispatchAnswer
    {
        NetworkProfile,
        NetworkProfileWithoutHttps, // only http-cmd and http-js entries
        ServerUnavailable,
    };
    // The answers that setPaddedAnswer can replace.
    enum class Route
    {
        Dispatch,
        Check,
        Poll,
        Command,
        Upload,
    };
    enum class UploadAnswer
    {
        Status, // a complete answer with the upload status (200 by default)
        Hold, // no answer until releaseHeldUploads
        Drop, // the connection closed once the body arrived
    };
    enum class CommandReply
    {
        Gif,
        Html,
        ServerError, // the commands are taken, the reply is an error status
        Refuse, // 503 before the commands are read: nothing is taken
    };

    // One data frame the console sent, keyed by its frame id.
    struct ClientFrame
    {
        qint64 id = 0;
        QString networkString; // the payload; the raw line when it did not decode
        bool decodedOk = false; // escaping, layout and checksum all sound
        QString connectionId; // of the command request that brought it first
        int getCount = 0; // receipts in a GET query
        int postCount = 0; // receipts in a POST body
        int receiveCount() const { return getCount + postCount; }
    };

    using ClientFrameHook = std::function<void(qint64 id, const QString &networkString)>;

    // Listens at once; check isListening().
    explicit ChatServerStandIn(QObject *parent = nullptr);
    ~ChatServerStandIn() override;

    bool isListening() const;
    // Puts every setting back to its default, stops auto-ping, and forgets
    // what was recorded and queued, and the sessions. Open connections stay as they are, and
    // ping and frame ids go on from where they were.
    void reset();
    StandInHttpServer *server() const { return m_server; }
    quint16 port() const;
    QString authority() const; // "127.0.0.1:<port>"
    QString baseUrl() const; // "https://127.0.0.1:<port>"
    QString plainAuthority() const;

    // Points every dispatch endpoint variable (OC_DISPATCH_HOST_1..4,
    // OC_DISPATCH_FALLBACK_ADDRESS) here. The console reads them once per
    // process, so call this before anything asks for the dispatch hosts.
    void pointDispatchHere() const;

    // --- dispatch ---
    void setChatWebId(const QString &id) { m_settings.chatWebId = id; }
    QString chatWebId() const { return m_settings.chatWebId; }
    void setDispatchAnswer(DispatchAnswer answer) { m_settings.dispatchAnswer = answer; }
    void setServerUnavailableExplanation(const QString &text) { m_settings.unavailableExplanation = text; }
    // The answer's "serial-version-id" (1 by default) and "time-to-live-sec" (600).
    void setDispatchVersion(int serialVersionId, int timeToLiveSec = 600);
    // The network profile also names these servers after this one, with
    // metrics 2, 3, ... (this one has 1), so that the console turns to each
    // only when the ones before it were discarded. Give them other ids.
    void addFallbackChatWeb(const ChatServerStandIn *other) { m_settings.fallbackChatWebs.append(other); }
    // Answers every dispatch request with this text instead; empty restores the built-in answers.
    void setDispatchXml(const QByteArray &xml) { m_settings.dispatchXmlOverride = xml; }
    QByteArray dispatchXml() const;
    // Only requests for this account (decoded) are served; others get 404. Empty: any account.
    void setExpectedAccountName(const QString &name) { m_settings.expectedAccountName = name; }

    // --- liveness check ---
    void setCheckAlive(bool alive) { m_settings.checkAlive = alive; }

    // --- event stream ---
    // The session call that opens a stream of a connection without a session.
    void setSessionRequired(SessionRequired value) { m_settings.sessionRequired = value; }
    // A connection on which an operator logged in holds a session until it
    // is closed: its next streams (the console renews its stream now and
    // then) go on without asking for the login again.
    void openSession(const QString &connectionId) { m_sessions.insert(connectionId); }
    void closeSession(const QString &connectionId) { m_sessions.remove(connectionId); }
    bool hasSession(const QString &connectionId) const { return m_sessions.contains(connectionId); }
    void setStreamAnswer(StreamAnswer answer, int refusalStatus = 500);
    // Pings the newest open stream this often while streams are answered
    // with StreamAnswer::Stream; 0 turns it off (the default).
    void setAutoPingIntervalMillis(int millis);

    // Calls go to the newest open stream; with none open they wait for the
    // next poll answer, or for the next stream to open (after its opening calls).
    void sendScriptCalls(const QStringList &calls);
    // Opens a chunk on the newest open stream that never closes: "<script>",
    // then bytes of filler written as the connection takes them. Returns
    // the stream, or null when none is open.
    StandInExchange *sendUnclosedChunk(qint64 bytes);
    // top.ping(<id>) with ids 1, 2, 3, ...; returns the id.
    qint64 sendPing();
    // A data frame with a fresh id (seeded with the current time); returns the id.
    qint64 sendFrame(const QString &networkString, bool synchronized = false);
    // The very same unit again.
    void resendFrame(qint64 id);
    // A data frame with a fresh id, sent twice in one chunk: first a copy
    // damaged in transit (its payload cut to the first keptChars characters,
    // the checksum still the intact frame's), then the intact frame. Returns
    // the id.
    qint64 sendFrameAfterDamagedCopy(const QString &networkString, int keptChars);
    // The acknowledgement unit of one of the console's frames.
    void sendAck(qint64 clientFrameId);
    // Convenience: sendFrame of "<eventName> <transactionId>[ <args string>]".
    qint64 sendEvent(const QString &eventName, const QStringList &args = {}, qint64 transactionId = 0);

    // Closes every open stream's connection mid-body, and the connections of
    // stream requests held without an answer.
    void dropStreams();
    // Ends every open stream with the final chunk.
    void endStreamsCleanly();

    int streamRequestCount() const { return m_records.streamRequests.size(); }
    int openStreamCount() const;
    QList<RecordedRequest> streamRequests() const { return m_records.streamRequests; }
    QStringList queuedScriptCalls() const { return m_records.queuedCalls; }

    // A successful answer on route is bodyBytes bytes of filler, streamed
    // as the connection takes them, in place of its usual body; a negative
    // value (the default) answers as usual. Requests are recorded as usual.
    void setPaddedAnswer(Route route, qint64 bodyBytes) { m_settings.paddedAnswers[route] = bodyBytes; }

    // --- poll ---
    int pollRequestCount() const { return m_records.pollRequests.size(); }
    QList<RecordedRequest> pollRequests() const { return m_records.pollRequests; }

    // --- command ---
    // On (the default): every readable client data frame is acknowledged
    // through sendAck as it arrives, re-sent ones too.
    void setAutoAckClientFrames(bool on) { m_settings.autoAckClientFrames = on; }
    // The next command reply only is this wide (2 asks for a new stream).
    void setNextCommandReplyWidth(quint16 width) { m_settings.nextCommandReplyWidth = width; }
    // ServerError answers with errorStatus; Refuse with 503.
    void setCommandReply(CommandReply reply, int errorStatus = 500)
    {
        m_settings.commandReply = reply;
        m_settings.commandErrorStatus = errorStatus;
    }
    // Command requests are taken (recorded, acknowledged, answered through
    // the stream) as they arrive, and each reply is held between half of
    // maxMillis and maxMillis, a different time for each (the same sequence
    // in every run): a slow server. 0 (the default) replies at once.
    void setCommandReplyDelayMillis(int maxMillis) { m_settings.commandReplyDelayMillis = maxMillis; }
    // Called once per new client frame id (not for re-sends), after its
    // acknowledgement was sent.
    void onClientFrame(const ClientFrameHook &hook) { m_settings.clientFrameHook = hook; }

    QList<RecordedRequest> commandRequests() const { return m_records.commandRequests; }
    // Decoded "commands" value of each command request, in order.
    QStringList commandTexts() const { return m_records.commandTexts; }
    QList<ClientFrame> clientFrames() const { return m_records.clientFrames; }
    // The frame with this id, or a frame with id 0.
    ClientFrame clientFrame(qint64 id) const;
    // The first frame whose network string starts with prefix, or a frame with id 0.
    ClientFrame clientFrameStartingWith(const QString &prefix) const;
    QList<qint64> pingAcks() const { return m_records.pingAcks; }
    QList<qint64> frameAcks() const { return m_records.frameAcks; }

    // --- uploads ---
    void setUploadAnswer(UploadAnswer answer, int status = 200)
    {
        m_settings.uploadAnswer = answer;
        m_settings.uploadStatus = status;
    }
    // Multipart upload bodies are read at most this many bytes every 10 ms,
    // so that progress shows; 0 reads them as they come, a negative value
    // stops reading them (a stalled server).
    void setUploadReadBytesPerTick(qint64 bytes);
    // Answers the held uploads with this status.
    void releaseHeldUploads(int status = 200);
    int heldUploadCount() const;
    // Every upload whose body arrived whole, in order.
    QList<ReceivedUpload> uploads() const { return m_records.uploads; }

    // --- held replies ---
    // The replies of a route (dispatch, poll or command) are held back while the requests themselves are
    // taken (recorded, their commands read and acknowledged) as they arrive;
    // releaseHeldReplies answers them as usual at that moment, oldest first,
    // and stops holding. A poll answer then carries the calls queued by then.
    // Command requests that carry nothing but ping acknowledgements are
    // answered at once all the same.
    void holdReplies(Route route) { m_settings.heldRoutes.append(route); }
    void releaseHeldReplies(Route route);
    // Held replies whose connection is still open.
    int heldReplyCount(Route route) const;

    // --- other routes ---
    QList<RecordedRequest> dispatchRequests() const { return m_records.dispatchRequests; }
    QList<RecordedRequest> checkRequests() const { return m_records.checkRequests; }
    QList<RecordedRequest> uploadRequests() const { return m_records.uploadRequests; }
    // The error reports received: the form items "additional-info" and
    // "windows-console-log" are in each request's body.
    QList<RecordedRequest> errorReportRequests() const { return m_records.errorReportRequests; }
    QList<RecordedRequest> unknownRequests() const { return m_records.unknownRequests; }
    QList<RecordedRequest> plainHttpRequests() const { return m_records.plainRequests; }

    // Requests whose path starts with prefix go to handler, before any route
    // above (further stand-ins served by this server); of several matching
    // prefixes the longest wins.
    void addPrefixRoute(const QByteArray &prefix, const std::function<void(StandInExchange *)> &handler)
    {
        m_prefixRoutes.append({prefix, handler});
    }

signals:
    void streamOpened();
    void pollReceived();
    void commandReceived();
    void dispatchReceived();
    void checkReceived();
    void uploadReceived();
    void errorReportReceived();

private:
    void route(StandInExchange *exchange);
    void answerDispatch(StandInExchange *exchange);
    void answerCheck(StandInExchange *exchange);
    void answerStream(StandInExchange *exchange);
    void answerPoll(StandInExchange *exchange);
    void answerCommand(StandInExchange *exchange);
    void answerUpload(StandInExchange *exchange);
    // exchange->respond, or the padded answer that setPaddedAnswer set for route.
    void respondOn(Route route, StandInExchange *exchange, int status, const QByteArray &body,
                   const StandInExchange::Headers &headers = {});
    void replyToCommand(StandInExchange *exchange);
    void replyToDispatch(StandInExchange *exchange);
    void replyToPoll(StandInExchange *exchange);
    // True when the route's replies are held: the exchange waits for release.
    bool holdReply(Route route, StandInExchange *exchange);
    // True for a ping acknowledgement.
    bool takeCommandLine(const QString &line, const QString &connectionId, bool viaPost);
    void takeClientFrame(const ChatServerWire::Unit &unit, const QString &connectionId, bool viaPost);
    void recordUnreadableLine(const QString &line, bool viaPost);
    StandInExchange *currentStream() const;
    void deliver(const QStringList &calls);
    void writeCalls(StandInExchange *stream, const QStringList &calls);
    QString chatWebXml(int metric) const;

    // Everything a test can set; reset() puts back these defaults.
    struct Settings
    {
        QString chatWebId = QStringLiteral("cs1");
        DispatchAnswer dispatchAnswer = DispatchAnswer::NetworkProfile;
        QString unavailableExplanation = QStringLiteral("The service is down for maintenance.");
        QByteArray dispatchXmlOverride;
        int serialVersionId = 1;
        int timeToLiveSec = 600;
        QList<QPointer<const ChatServerStandIn>> fallbackChatWebs;
        QString expectedAccountName;
        bool checkAlive = true;
        SessionRequired sessionRequired = SessionRequired::True;
        StreamAnswer streamAnswer = StreamAnswer::Stream;
        int refusalStatus = 500;
        bool autoAckClientFrames = true;
        int nextCommandReplyWidth = 0; // 0: the usual width
        CommandReply commandReply = CommandReply::Gif;
        int commandErrorStatus = 500;
        int commandReplyDelayMillis = 0;
        ClientFrameHook clientFrameHook;
        UploadAnswer uploadAnswer = UploadAnswer::Status;
        int uploadStatus = 200;
        QList<Route> heldRoutes;
        QMap<Route, qint64> paddedAnswers;
    };

    // What was received, and the calls waiting for a stream or poll.
    struct Records
    {
        QList<RecordedRequest> dispatchRequests;
        QList<RecordedRequest> checkRequests;
        QList<RecordedRequest> streamRequests;
        QList<RecordedRequest> pollRequests;
        QList<RecordedRequest> commandRequests;
        QList<RecordedRequest> uploadRequests;
        QList<ReceivedUpload> uploads;
        QList<RecordedRequest> errorReportRequests;
        QList<RecordedRequest> unknownRequests;
        QList<RecordedRequest> plainRequests;
        QStringList commandTexts;
        QList<ClientFrame> clientFrames;
        QList<qint64> pingAcks;
        QList<qint64> frameAcks;
        QStringList queuedCalls;
    };

    StandInHttpServer *m_server = nullptr;
    StandInHttpServer *m_plainServer = nullptr;
    QTimer m_autoPingTimer;
    Settings m_settings;
    Records m_records;
    QSet<QString> m_sessions; // connection ids

    QList<QPointer<StandInExchange>> m_streams; // oldest first
    QList<QPointer<StandInExchange>> m_heldStreamRequests;
    QList<QPointer<StandInExchange>> m_heldUploads;
    QMap<Route, QList<QPointer<StandInExchange>>> m_heldReplies;
    // Ids keep growing across reset(): the console drops ids it has seen.
    qint64 m_lastPingId = 0;
    qint64 m_nextFrameId = 0;
    int m_delayedReplyCount = 0;
    QHash<qint64, QString> m_sentUnits; // frame id -> unit text
    QList<QPair<QByteArray, std::function<void(StandInExchange *)>>> m_prefixRoutes;
};
