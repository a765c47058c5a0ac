/*
 * Plays the chat service on loopback: a TLS server does the work, while a plain HTTP one only
 * records and refuses. route() picks an answer method by path; that method records the request,
 * then answers it or keeps it, and emits its signal, if it has one, last. Calls to the client go
 * through deliver(), which writes to the newest open stream or queues them for the next stream or
 * poll. Commands from the client are split into lines and sorted into ping acks, frame acks and
 * client frames. Settings steer the answers and records keep what arrived; reset() renews both.
 */
#include "stand_in/ChatServerStandIn.h"

#include "stand_in/TlsStandIn.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <algorithm>
#include <QUrl>

namespace chat_server_stand_in_cpp {

const StandInExchange::Headers kScriptHeaders{{"Content-Type", "text/html; charset=UTF-8"},
                                              {"Cache-Control", "no-cache"}};

QString decodedSegment(const QByteArray &segment)
{
    return QUrl::fromPercentEncoding(segment);
}

QString urlEntry(const char *name, quint16 port)
{
    return QStringLiteral("<%1 address=\"127.0.0.1\" port=\"%2\"/>").arg(QLatin1String(name)).arg(port);
}

QString scriptChunks(const QStringList &calls)
{
    QString text;
    for (const QString &call : calls)
        text += ChatServerWire::scriptChunk(call);
    return text;
}

// The decoded value of a request item ("commands", "connection-id"): from
// the form body of a POST, else from the query of the request line.
QString requestItem(const RecordedRequest &request, const QString &name, bool viaPost)
{
    if (viaPost) {
        for (const auto &item : request.formItems()) {
            if (item.first == name)
                return item.second;
        }
        return QString();
    }
    // Only this branch percent-decodes the value; a form value is passed on as formItems() gives
    // it.
    for (const auto &item : request.queryItems()) {
        if (item.first == name)
            return QUrl::fromPercentEncoding(item.second.toUtf8());
    }
    return QString();
}

} // namespace chat_server_stand_in_cpp

ChatServerStandIn::ChatServerStandIn(QObject *parent)
    : QObject(parent)
    , m_nextFrameId(QDateTime::currentMSecsSinceEpoch())
{
    m_server = startTlsStandIn(this);
    // The TLS server can be null when it could not be set up; port(), authority() and baseUrl()
    // then return 0 or empty strings, and isListening() is false.
    if (m_server) {
        m_server->setHandler([this](StandInExchange *exchange) { route(exchange); });
        // Only a multipart POST to the upload path gets a sink that parses the body as it arrives.
        // For other requests the factory returns null, and answerUpload() then falls back to the
        // request's own body.
        m_server->setBodySinkFactory([](const RecordedRequest &head) -> std::shared_ptr<StandInBodySink> {
            const QByteArray boundary = MultipartStreamParser::boundaryOf(head.header("Content-Type"));
            if (head.method != "POST" || !head.path().startsWith("/file-transfer/upload") || boundary.isEmpty())
                return nullptr;
            return std::make_shared<UploadBodySink>(boundary);
        });
    }

    // chatWebXml() names this server's port for the http entries, so a client that picks plain
    // http leaves a trace in plainRequests.
    m_plainServer = new StandInHttpServer(this);
    if (!m_plainServer->listenOnLoopback())
        qWarning() << "Cannot listen on 127.0.0.1:" << m_plainServer->errorString();
    m_plainServer->setHandler([this](StandInExchange *exchange) {
        m_records.plainRequests.append(exchange->request());
        exchange->respond(403, "plain http is not served");
    });

    // Without an open stream a ping would land in the queue, and the next stream would start with
    // a pile of old ones.
    connect(&m_autoPingTimer, &QTimer::timeout, this, [this] {
        if (m_settings.streamAnswer == StreamAnswer::Stream && currentStream())
            sendPing();
    });
}

ChatServerStandIn::~ChatServerStandIn()
{
    // Exchanges belong to sockets of the servers; stop answering before they go.
    if (m_server)
        m_server->setHandler({});
    m_plainServer->setHandler({});
}

// Fresh records also drop the queued calls. Prefix routes, open streams and the frame and ping
// counters stay, so ids are not used twice across a reset.
void ChatServerStandIn::reset()
{
    m_settings = Settings();
    m_records = Records();
    m_sessions.clear();
    m_heldReplies.clear();
    setUploadReadBytesPerTick(0);
    m_autoPingTimer.stop();
}

bool ChatServerStandIn::isListening() const
{
    return m_server && m_server->isListening() && m_plainServer->isListening();
}

quint16 ChatServerStandIn::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString ChatServerStandIn::authority() const
{
    return m_server ? m_server->authority() : QString();
}

QString ChatServerStandIn::baseUrl() const
{
    return m_server ? m_server->baseUrl() : QString();
}

QString ChatServerStandIn::plainAuthority() const
{
    return m_plainServer->authority();
}

// The variables are set for the whole process, so this has to run before the code under test reads
// them.
void ChatServerStandIn::pointDispatchHere() const
{
    const QByteArray here = authority().toLatin1();
    for (const char *name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4",
                             "OC_DISPATCH_FALLBACK_ADDRESS"})
        qputenv(name, here);
}

void ChatServerStandIn::setDispatchVersion(int serialVersionId, int timeToLiveSec)
{
    m_settings.serialVersionId = serialVersionId;
    m_settings.timeToLiveSec = timeToLiveSec;
}

QString ChatServerStandIn::chatWebXml(int metric) const
{
    using namespace chat_server_stand_in_cpp;
    const quint16 plainPort = m_plainServer->serverPort();
    QString urls = urlEntry("http-cmd", plainPort) + urlEntry("http-js", plainPort);
    if (m_settings.dispatchAnswer != DispatchAnswer::NetworkProfileWithoutHttps)
        urls += urlEntry("https-cmd", port()) + urlEntry("https-js", port());
    return QStringLiteral("<chat-web id=\"%1\" metric=\"%2\" lbf=\"1\"><urls>%3</urls></chat-web>")
        .arg(m_settings.chatWebId.toHtmlEscaped())
        .arg(metric)
        .arg(urls);
}

// An override wins over everything else, then the unavailable answer, then the network profile.
// The version attributes are part of both generated forms, but an override has to bring its own.
QByteArray ChatServerStandIn::dispatchXml() const
{
    if (!m_settings.dispatchXmlOverride.isEmpty())
        return m_settings.dispatchXmlOverride;
    const QString versionAttributes =
        QStringLiteral("serial-version-id=\"%1\" time-to-live-sec=\"%2\"").arg(m_settings.serialVersionId).arg(m_settings.timeToLiveSec);
    if (m_settings.dispatchAnswer == DispatchAnswer::ServerUnavailable) {
        return (QStringLiteral("<server-unavailable-error ") + versionAttributes + QStringLiteral("><explanation>")
                + m_settings.unavailableExplanation.toHtmlEscaped() + QStringLiteral("</explanation></server-unavailable-error>"))
            .toUtf8();
    }
    QString chatWebs = chatWebXml(1);
    int metric = 1;
    for (const auto &other : m_settings.fallbackChatWebs) {
        if (other)
            chatWebs += other->chatWebXml(++metric);
    }
    return (QStringLiteral("<network-profile ") + versionAttributes + QStringLiteral(">") + chatWebs
            + QStringLiteral("</network-profile>"))
        .toUtf8();
}

// Counts for stream requests that arrive from now on; streams already open stay as they are,
// though automatic pings pause unless the answer is Stream.
void ChatServerStandIn::setStreamAnswer(StreamAnswer answer, int refusalStatus)
{
    m_settings.streamAnswer = answer;
    m_settings.refusalStatus = refusalStatus;
}

void ChatServerStandIn::setAutoPingIntervalMillis(int millis)
{
    if (millis <= 0) {
        m_autoPingTimer.stop();
        return;
    }
    m_autoPingTimer.start(millis);
}

// Registered prefix routes come first and can take over any path, then uploads and error reports,
// and last the chat paths, which have to match in shape, account and method. What is left gets 404
// and is recorded as unknown, so a test can check that there was none.
void ChatServerStandIn::route(StandInExchange *exchange)
{
    using namespace chat_server_stand_in_cpp;
    const RecordedRequest &request = exchange->request();
    // The longest prefix that matches: a route may serve a part of another's.
    const std::function<void(StandInExchange *)> *prefixHandler = nullptr;
    // Starting at -1 lets even an empty prefix match. With "/a" and "/a/b" registered, "/a/b/c"
    // goes to the second; of two equal prefixes the one registered first wins.
    qsizetype matchedLength = -1;
    for (const auto &route : m_prefixRoutes) {
        if (request.path().startsWith(route.first) && route.first.size() > matchedLength) {
            prefixHandler = &route.second;
            matchedLength = route.first.size();
        }
    }
    if (prefixHandler) {
        (*prefixHandler)(exchange);
        return;
    }
    // The leading slash makes the first segment empty: "/check/acct/operator" gives "", "check",
    // "acct", "operator". The kind is therefore at index 1 and the account at 2.
    const QList<QByteArray> segments = request.path().split('/');
    const QByteArray kind = segments.value(1);

    if (request.method == "POST"
        && (request.path() == "/file-transfer/upload" || request.path().startsWith("/file-transfer/upload/"))) {
        answerUpload(exchange);
        return;
    }
    if (request.method == "POST" && request.path() == "/cgi-bin/windows-operator-console.cgi") {
        // The console reads only whether the report arrived, not the answer.
        m_records.errorReportRequests.append(request);
        exchange->respond(200, "Thank you.", {{"Content-Type", "text/plain; charset=UTF-8"}});
        emit errorReportReceived();
        return;
    }

    // "/<kind>/<account>/operator", the dispatch path with "/cweb.xml" after it.
    const bool isDispatch = kind == "refer" && segments.size() == 5 && segments.at(4) == "cweb.xml";
    const bool isChatPath = kind != "refer" && segments.size() == 4;
    // An empty expected name accepts every account.
    const bool accountOk = m_settings.expectedAccountName.isEmpty()
        || decodedSegment(segments.value(2)) == m_settings.expectedAccountName;
    // The shape is tested first: only a path of four or five segments gets as far as at(0), which
    // needs a list that is not empty.
    if ((!isDispatch && !isChatPath) || !segments.at(0).isEmpty() || segments.value(3) != "operator" || !accountOk) {
        m_records.unknownRequests.append(request);
        exchange->respond(404, "not found");
        return;
    }

    if (isDispatch && request.method == "GET")
        answerDispatch(exchange);
    else if (kind == "check" && request.method == "GET")
        answerCheck(exchange);
    else if (kind == "jsstream" && request.method == "GET")
        answerStream(exchange);
    else if (kind == "poll" && request.method == "GET")
        answerPoll(exchange);
    else if (kind == "command" && (request.method == "GET" || request.method == "POST"))
        answerCommand(exchange);
    else {
        m_records.unknownRequests.append(request);
        exchange->respond(404, "not found");
    }
}

void ChatServerStandIn::setUploadReadBytesPerTick(qint64 bytes)
{
    if (m_server)
        m_server->setSinkReadBytesPerTick(bytes);
}

void ChatServerStandIn::releaseHeldUploads(int status)
{
    // The member list is emptied before the first answer, so no upload is answered twice. Uploads
    // whose client has gone are skipped.
    const QList<QPointer<StandInExchange>> held = m_heldUploads;
    m_heldUploads.clear();
    for (const auto &exchange : held) {
        if (exchange && exchange->isConnected())
            exchange->respond(status, QByteArray());
    }
}

int ChatServerStandIn::heldUploadCount() const
{
    int count = 0;
    for (const auto &exchange : m_heldUploads) {
        if (exchange && exchange->isConnected())
            ++count;
    }
    return count;
}

// The upload is recorded in full before it is answered, held or dropped, so a slot on
// uploadReceived() finds it in the records in all three cases.
void ChatServerStandIn::answerUpload(StandInExchange *exchange)
{
    using namespace chat_server_stand_in_cpp;
    const RecordedRequest &request = exchange->request();
    m_records.uploadRequests.append(request);
    ReceivedUpload upload;
    const QList<QByteArray> segments = request.path().split('/'); // "", "file-transfer", "upload", key, key
    upload.firstKey = decodedSegment(segments.value(3));
    upload.secondKey = decodedSegment(segments.value(4));
    for (const auto &item : request.queryItems())
        upload.queryItems.append({QUrl::fromPercentEncoding(item.first.toUtf8()),
                                  QUrl::fromPercentEncoding(item.second.toUtf8())});
    upload.headers = request.headers;
    // With a sink the parts and the size come from its parser; without one there is only the raw
    // body, so just its size is known.
    if (const auto *sink = dynamic_cast<const UploadBodySink *>(request.bodySink.get())) {
        upload.parts = sink->parser().parts();
        upload.multipartComplete = sink->parser().isComplete();
        upload.bodySize = sink->bodySize();
    } else {
        upload.bodySize = request.body.size();
    }
    m_records.uploads.append(upload);

    switch (m_settings.uploadAnswer) {
    case UploadAnswer::Status:
        respondOn(Route::Upload, exchange, m_settings.uploadStatus, QByteArray());
        break;
    case UploadAnswer::Hold:
        // Stays unanswered until releaseHeldUploads() gives the status.
        m_heldUploads.append(exchange);
        break;
    case UploadAnswer::Drop:
        exchange->drop();
        break;
    }
    emit uploadReceived();
}

void ChatServerStandIn::respondOn(Route route, StandInExchange *exchange, int status, const QByteArray &body,
                                  const StandInExchange::Headers &headers)
{
    // A route without an entry gives -1 and gets its normal body. An entry of 0 or more replaces
    // the body of a 200 answer by that many "x" bytes; other statuses are never padded.
    const qint64 padding = m_settings.paddedAnswers.value(route, -1);
    if (padding >= 0 && status == 200)
        exchange->streamBody(status, padding, 'x', headers);
    else
        exchange->respond(status, body, headers);
}

// The signal is emitted for a held request as well, so a test can wait for it and then release the
// reply.
void ChatServerStandIn::answerDispatch(StandInExchange *exchange)
{
    m_records.dispatchRequests.append(exchange->request());
    if (!holdReply(Route::Dispatch, exchange))
        replyToDispatch(exchange);
    emit dispatchReceived();
}

// The XML is built when the reply goes out, so a held request is answered with the settings of the
// moment of release.
void ChatServerStandIn::replyToDispatch(StandInExchange *exchange)
{
    respondOn(Route::Dispatch, exchange, 200, dispatchXml(), {{"Content-Type", "text/xml; charset=UTF-8"}});
}

// Returns true when the exchange was kept; the caller must then not answer it. The list holds
// QPointers, because an exchange can be destroyed with its connection while it waits.
bool ChatServerStandIn::holdReply(Route route, StandInExchange *exchange)
{
    if (!m_settings.heldRoutes.contains(route))
        return false;
    m_heldReplies[route].append(exchange);
    return true;
}

void ChatServerStandIn::releaseHeldReplies(Route route)
{
    // The route is opened before the held ones are answered, in the order they came, so later
    // requests get their reply at once.
    m_settings.heldRoutes.removeAll(route);
    const QList<QPointer<StandInExchange>> held = m_heldReplies.take(route);
    for (const auto &exchange : held) {
        if (!exchange || !exchange->isConnected())
            continue;
        switch (route) {
        case Route::Dispatch:
            replyToDispatch(exchange);
            break;
        case Route::Poll:
            replyToPoll(exchange);
            break;
        case Route::Command:
            replyToCommand(exchange);
            break;
        case Route::Check:
        case Route::Upload:
            // Never held: checks are answered at once, uploads have their own answers.
            break;
        }
    }
}

int ChatServerStandIn::heldReplyCount(Route route) const
{
    const QList<QPointer<StandInExchange>> held = m_heldReplies.value(route);
    return int(std::count_if(held.begin(), held.end(),
                             [](const QPointer<StandInExchange> &exchange) { return exchange && exchange->isConnected(); }));
}

void ChatServerStandIn::answerCheck(StandInExchange *exchange)
{
    m_records.checkRequests.append(exchange->request());
    if (m_settings.checkAlive)
        respondOn(Route::Check, exchange, 200, ChatServerWire::gifImage(1, 1), {{"Content-Type", "image/gif"}});
    else
        exchange->respond(503, "unavailable");
    emit checkReceived();
}

void ChatServerStandIn::answerStream(StandInExchange *exchange)
{
    using namespace chat_server_stand_in_cpp;
    m_records.streamRequests.append(exchange->request());
    switch (m_settings.streamAnswer) {
    case StreamAnswer::Hold:
        // A held stream request gets no answer at all; it waits in a list of its own until
        // dropStreams() ends it.
        m_heldStreamRequests.append(exchange);
        return;
    case StreamAnswer::Refuse:
        exchange->respond(m_settings.refusalStatus, "stream refused");
        return;
    case StreamAnswer::Drop:
        exchange->drop();
        return;
    // The stream opens but carries neither the session call nor the queued calls. It still counts
    // as the current stream, so calls sent later are written to it.
    case StreamAnswer::Silent:
        exchange->startStream(200, kScriptHeaders);
        m_streams.append(exchange);
        emit streamOpened();
        return;
    case StreamAnswer::Stream:
        break;
    }
    exchange->startStream(200, kScriptHeaders);
    m_streams.append(exchange);
    QStringList opening;
    // A renewed stream of a connection that holds a session just goes on.
    const QString connectionId = requestItem(exchange->request(), QStringLiteral("connection-id"), false);
    if (!hasSession(connectionId)) {
        if (m_settings.sessionRequired == SessionRequired::True)
            opening << QStringLiteral("top.sessionRequired(true)");
        else if (m_settings.sessionRequired == SessionRequired::False)
            opening << QStringLiteral("top.sessionRequired(false)");
    }
    // Queued calls follow the session call in the order they were sent. Clearing the queue keeps a
    // later poll or stream from delivering them again.
    opening += m_records.queuedCalls;
    m_records.queuedCalls.clear();
    writeCalls(exchange, opening);
    emit streamOpened();
}

void ChatServerStandIn::answerPoll(StandInExchange *exchange)
{
    m_records.pollRequests.append(exchange->request());
    if (!holdReply(Route::Poll, exchange))
        replyToPoll(exchange);
    emit pollReceived();
}

// The queue is emptied at reply time, so a held poll also brings the calls queued while it waited.
// pollComplete comes last, after all the calls it closes.
void ChatServerStandIn::replyToPoll(StandInExchange *exchange)
{
    using namespace chat_server_stand_in_cpp;
    QStringList calls = m_records.queuedCalls;
    m_records.queuedCalls.clear();
    calls << QStringLiteral("top.pollComplete()");
    respondOn(Route::Poll, exchange, 200, scriptChunks(calls).toUtf8(), kScriptHeaders);
}

void ChatServerStandIn::answerCommand(StandInExchange *exchange)
{
    using namespace chat_server_stand_in_cpp;
    const RecordedRequest &request = exchange->request();
    const bool viaPost = request.method == "POST";
    m_records.commandRequests.append(request);
    // A refused command is recorded as a request only: its lines are not read, so no frame in it
    // is stored or acknowledged.
    if (m_settings.commandReply == CommandReply::Refuse) {
        exchange->respond(503, "busy");
        emit commandReceived();
        return;
    }
    const QString commands = requestItem(request, QStringLiteral("commands"), viaPost);
    m_records.commandTexts.append(commands);
    const QString connectionId = requestItem(request, QStringLiteral("connection-id"), viaPost);
    bool onlyPingAcks = true;
    // takeCommandLine() stands on the left of && so that it runs for every line; the other way
    // round, the lines after the first one that is no ping ack would be skipped.
    for (const QString &line : commands.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        onlyPingAcks = takeCommandLine(line.trimmed(), connectionId, viaPost) && onlyPingAcks;
    // A request with nothing but ping acks is never held, so automatic pings do not add to the
    // replies a test has to release.
    if (!onlyPingAcks && holdReply(Route::Command, exchange)) {
        // released by releaseHeldReplies
    } else if (m_settings.commandReplyDelayMillis > 0) {
        const int maxMillis = m_settings.commandReplyDelayMillis;
        // The delay varies between half the maximum and the maximum, the same way in each run, so
        // replies can overtake each other. With 100 the first is 50 + 7919 % 51 = 64 ms and the
        // second 50 + 15838 % 51 = 78 ms.
        const int delayMillis = maxMillis / 2 + (++m_delayedReplyCount * 7919) % (maxMillis - maxMillis / 2 + 1);
        // The connection can close during the delay, and the QPointer is then null.
        const QPointer<StandInExchange> held(exchange);
        QTimer::singleShot(delayMillis, this, [this, held] {
            if (held)
                replyToCommand(held);
        });
    } else {
        replyToCommand(exchange);
    }
    emit commandReceived();
}

void ChatServerStandIn::replyToCommand(StandInExchange *exchange)
{
    switch (m_settings.commandReply) {
    case CommandReply::Gif: {
        const quint16 width = m_settings.nextCommandReplyWidth > 0 ? quint16(m_settings.nextCommandReplyWidth) : quint16(1);
        // A set width holds for one reply; the next image is 1 pixel wide again.
        m_settings.nextCommandReplyWidth = 0;
        respondOn(Route::Command, exchange, 200, ChatServerWire::gifImage(width, 1), {{"Content-Type", "image/gif"}});
        break;
    }
    case CommandReply::Html:
        exchange->respond(200, "<html><body>Proxy says hello</body></html>", {{"Content-Type", "text/html"}});
        break;
    case CommandReply::ServerError:
    // Refuse is handled in answerCommand() already; it gets here only when the setting changed
    // while the reply was held or delayed.
    case CommandReply::Refuse:
        exchange->respond(m_settings.commandErrorStatus, "command failed");
        break;
    }
}

// Returns true only for a ping ack such as "ack(12)", which answerCommand() uses to decide about
// holding. Frame acks, client frames and unreadable lines all return false.
bool ChatServerStandIn::takeCommandLine(const QString &line, const QString &connectionId, bool viaPost)
{
    static const QRegularExpression pingAck(QStringLiteral("^ack\\((-?\\d+)\\)$"));
    const QRegularExpressionMatch match = pingAck.match(line);
    if (match.hasMatch()) {
        m_records.pingAcks.append(match.captured(1).toLongLong());
        return true;
    }
    ChatServerWire::Unit unit;
    if (!ChatServerWire::readUnit(line, &unit) || unit.payload.isEmpty()) {
        recordUnreadableLine(line, viaPost);
        return false;
    }
    if (unit.isAck()) {
        m_records.frameAcks.append(unit.id);
        return false;
    }
    takeClientFrame(unit, connectionId, viaPost);
    return false;
}

// A frame id has one entry, however often it is sent: a repeat only raises the count for GET or
// POST, while the text, checksum result and connection id of the first copy stay.
void ChatServerStandIn::takeClientFrame(const ChatServerWire::Unit &unit, const QString &connectionId, bool viaPost)
{
    auto existing = std::find_if(m_records.clientFrames.begin(), m_records.clientFrames.end(),
                                 [&unit](const ClientFrame &frame) { return frame.id == unit.id; });
    const bool isNew = existing == m_records.clientFrames.end();
    if (isNew) {
        ClientFrame frame;
        frame.id = unit.id;
        frame.networkString = unit.payload;
        frame.decodedOk = unit.checksumOk;
        frame.connectionId = connectionId;
        m_records.clientFrames.append(frame);
        // Appending can move the list's storage, so the iterator is taken anew.
        existing = m_records.clientFrames.end() - 1;
    }
    (viaPost ? existing->postCount : existing->getCount) += 1;
    if (!unit.checksumOk) {
        // A peer that cannot verify a frame does not acknowledge it.
        qWarning() << "Chat-server stand-in: wrong checksum in client frame" << unit.id;
        return;
    }
    // Repeats are acknowledged too, as the client may have missed the first ack. The hook runs
    // only for a new id and after the ack, so whatever it sends follows the ack.
    if (m_settings.autoAckClientFrames)
        sendAck(unit.id);
    if (isNew && m_settings.clientFrameHook)
        m_settings.clientFrameHook(unit.id, unit.payload);
}

// Each such line gets an entry of its own that holds the raw text; repeats are not merged, since
// there is no id to match.
void ChatServerStandIn::recordUnreadableLine(const QString &line, bool viaPost)
{
    qWarning() << "Chat-server stand-in: unreadable command line" << line;
    ClientFrame frame;
    frame.networkString = line;
    (viaPost ? frame.postCount : frame.getCount) = 1;
    m_records.clientFrames.append(frame);
}

ChatServerStandIn::ClientFrame ChatServerStandIn::clientFrame(qint64 id) const
{
    // The newest first: a hook asks for the frame just taken.
    for (auto it = m_records.clientFrames.crbegin(); it != m_records.clientFrames.crend(); ++it) {
        if (it->id == id)
            return *it;
    }
    return ClientFrame();
}

// Searches from the oldest frame on, unlike clientFrame(), and passes over frames whose checksum
// was wrong. Without a match the result is a default frame.
ChatServerStandIn::ClientFrame ChatServerStandIn::clientFrameStartingWith(const QString &prefix) const
{
    for (const ClientFrame &frame : m_records.clientFrames) {
        if (frame.decodedOk && frame.networkString.startsWith(prefix))
            return frame;
    }
    return ClientFrame();
}

// Closed streams stay in the list, so each entry is checked. The search starts at the newest: when
// a client renews its stream, calls go to the new one even while the old is still open.
StandInExchange *ChatServerStandIn::currentStream() const
{
    for (auto it = m_streams.crbegin(); it != m_streams.crend(); ++it) {
        StandInExchange *stream = *it;
        if (stream && stream->isConnected() && !stream->isAnswered())
            return stream;
    }
    return nullptr;
}

int ChatServerStandIn::openStreamCount() const
{
    int count = 0;
    for (const auto &stream : m_streams) {
        if (stream && stream->isConnected() && !stream->isAnswered())
            ++count;
    }
    return count;
}

// Leaves a script element open and follows it with the given number of bytes, so the client sees a
// chunk that does not end. Without an open stream nothing is sent or queued, and the result is
// null.
StandInExchange *ChatServerStandIn::sendUnclosedChunk(qint64 bytes)
{
    StandInExchange *stream = currentStream();
    if (stream) {
        stream->writeChunk("<script>");
        stream->streamBody(200, bytes);
    }
    return stream;
}

void ChatServerStandIn::sendScriptCalls(const QStringList &calls)
{
    deliver(calls);
}

// Pings have a counter apart from the frame ids; the client's answer to this id shows up in
// pingAcks.
qint64 ChatServerStandIn::sendPing()
{
    const qint64 id = ++m_lastPingId;
    deliver({QStringLiteral("top.ping(%1)").arg(id)});
    return id;
}

qint64 ChatServerStandIn::sendFrame(const QString &networkString, bool synchronized)
{
    const qint64 id = ++m_nextFrameId;
    const QString unitText = ChatServerWire::dataFrameUnitText(id, networkString, synchronized);
    // The exact text is kept so that resendFrame() can repeat the frame under the same id.
    m_sentUnits.insert(id, unitText);
    deliver({ChatServerWire::frameCall(unitText)});
    return id;
}

void ChatServerStandIn::resendFrame(qint64 id)
{
    if (!m_sentUnits.contains(id)) {
        qWarning() << "Chat-server stand-in: no frame" << id << "was sent";
        return;
    }
    deliver({ChatServerWire::frameCall(m_sentUnits.value(id))});
}

qint64 ChatServerStandIn::sendFrameAfterDamagedCopy(const QString &networkString, int keptChars)
{
    const qint64 id = ++m_nextFrameId;
    const QString unitText = ChatServerWire::dataFrameUnitText(id, networkString);
    m_sentUnits.insert(id, unitText);
    // The damaged copy has the same id, only the first keptChars characters of the text and the
    // last field of the intact unit: id 7, "hello" and 3 give "7 hel" and that field. Both copies
    // go out in one delivery, the damaged one first.
    const QString damaged = QString::number(id) + QLatin1Char(' ') + networkString.left(keptChars) + QLatin1Char(' ')
        + unitText.section(QLatin1Char(' '), -1);
    deliver({ChatServerWire::frameCall(damaged), ChatServerWire::frameCall(unitText)});
    return id;
}

// An ack takes the same way as other calls, so without an open stream it waits in the queue.
void ChatServerStandIn::sendAck(qint64 clientFrameId)
{
    deliver({ChatServerWire::frameCall(ChatServerWire::ackUnitText(clientFrameId))});
}

qint64 ChatServerStandIn::sendEvent(const QString &eventName, const QStringList &args, qint64 transactionId)
{
    return sendFrame(ChatServerWire::eventString(eventName, transactionId, args));
}

// Cuts the connections, including those of stream requests still held without an answer.
// endStreamsCleanly() instead finishes the open streams properly and leaves the held requests
// waiting.
void ChatServerStandIn::dropStreams()
{
    for (const auto &stream : m_streams + m_heldStreamRequests) {
        if (stream && !stream->isAnswered())
            stream->drop();
    }
    m_streams.clear();
    m_heldStreamRequests.clear();
}

void ChatServerStandIn::endStreamsCleanly()
{
    for (const auto &stream : std::as_const(m_streams)) {
        if (stream && !stream->isAnswered())
            stream->endStream();
    }
    m_streams.clear();
}

// Calls sent while no stream is open are kept in order until answerStream() or replyToPoll() takes
// them, so a test need not wait for the client to connect first.
void ChatServerStandIn::deliver(const QStringList &calls)
{
    if (StandInExchange *stream = currentStream())
        writeCalls(stream, calls);
    else
        m_records.queuedCalls += calls;
}

void ChatServerStandIn::writeCalls(StandInExchange *stream, const QStringList &calls)
{
    using namespace chat_server_stand_in_cpp;
    // An empty list writes nothing, so a stream with no opening calls starts with its headers
    // alone.
    if (!calls.isEmpty())
        stream->writeChunk(scriptChunks(calls).toUtf8());
}
