/*
 * Accepts plain or TLS connections, cuts the incoming bytes into HTTP requests and hands each one
 * to a handler or answers it from queued responses. Bytes gather in a property on the socket until
 * a head and its body are complete, while a body with a sink is passed on as it arrives, at a
 * settable pace. A busy mark on the socket lets one exchange run at a time; its answered signal
 * clears the mark and starts the next parse. Sockets are owned by the server, and exchanges by
 * their socket.
 */
#include "stand_in/StandInHttpServer.h"

#include <QSslSocket>

namespace stand_in_http_server_cpp {

const char *const kBufferProperty = "standInBuffer";
const char *const kBusyProperty = "standInBusy";
constexpr int kMaxHeaderBytes = 1 << 20;

struct ParsedHead
{
    RecordedRequest request;
    qsizetype bodyLength = 0;
    bool closeAfter = false;
};

// Parses the request line and headers of a complete head (without the blank line).
std::optional<ParsedHead> parseHead(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // A request line needs method, target and version; with fewer parts the caller drops the
    // connection.
    if (requestLine.size() < 3)
        return std::nullopt;
    ParsedHead parsed;
    parsed.request.method = requestLine.at(0);
    parsed.request.target = requestLine.at(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        parsed.request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // A length that is not a number reads as 0, so the request is taken to have no body.
    parsed.bodyLength = parsed.request.header("Content-Length").toLongLong();
    parsed.closeAfter = parsed.request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    return parsed;
}

} // namespace stand_in_http_server_cpp

StandInHttpServer::StandInHttpServer(QObject *parent)
    : QTcpServer(parent)
{
    m_sinkReadTimer.setInterval(10);
    connect(&m_sinkReadTimer, &QTimer::timeout, this, [this] {
        // The keys are copied because feedSink erases the entry of a finished body. A socket whose
        // entry has gone meanwhile is skipped by its lookup.
        const QList<QTcpSocket *> sockets = m_sinkBodies.keys();
        for (QTcpSocket *socket : sockets)
            feedSink(socket);
    });
}

void StandInHttpServer::setSinkReadBytesPerTick(qint64 bytes)
{
    // The pace has three cases: 0 reads whatever arrives at once, a positive value reads that many
    // bytes per connection on each 10 ms tick, and a negative value pauses reading.
    m_sinkReadBytesPerTick = bytes;
    if (bytes == 0)
        m_sinkReadTimer.stop();
    else
        m_sinkReadTimer.start();
    for (auto it = m_sinkBodies.keyBegin(); it != m_sinkBodies.keyEnd(); ++it)
        applyReadLimit(*it);
    // Whatever waits is read now at the new pace.
    const QList<QTcpSocket *> sockets = m_sinkBodies.keys();
    // Reading is queued because a body that completes starts an exchange and runs the handler,
    // which should not happen inside the caller's call to this setter.
    for (QTcpSocket *socket : sockets)
        QMetaObject::invokeMethod(
            this, [this, guarded = QPointer<QTcpSocket>(socket)] {
                if (guarded)
                    feedSink(guarded);
            },
            Qt::QueuedConnection);
}

// A pace of 100 still gets a 4096-byte buffer and a pace of 10000 gets 10000; 0 means an unlimited
// buffer to Qt.
void StandInHttpServer::applyReadLimit(QTcpSocket *socket)
{
    // A small read buffer lets the sender feel the pace (TCP flow control).
    socket->setReadBufferSize(m_sinkReadBytesPerTick == 0 ? 0 : std::max<qint64>(m_sinkReadBytesPerTick, 4096));
}

void StandInHttpServer::feedSink(QTcpSocket *socket)
{
    auto it = m_sinkBodies.find(socket);
    if (it == m_sinkBodies.end())
        return;
    if (m_sinkReadBytesPerTick < 0)
        return;
    // Capping at what remains keeps the read inside this body: with a pace of 1000 and 300 bytes
    // left, 300 is the limit, and later bytes stay in the socket.
    const qint64 limit = m_sinkReadBytesPerTick > 0 ? std::min(m_sinkReadBytesPerTick, it->remaining) : it->remaining;
    // No more than is there: QIODevice::read allocates the whole size asked
    // for, which for a body of many megabytes read a few kilobytes at a time
    // made each read cost as much as the body (seconds per megabyte under the
    // sanitizers).
    const QByteArray data = socket->read(std::min(limit, socket->bytesAvailable()));
    if (!data.isEmpty()) {
        it->parsed.request.bodySink->take(data);
        it->remaining -= data.size();
    }
    if (it->remaining > 0)
        return;
    // Copied out before the erase, which invalidates the iterator. The entry must be gone before
    // the exchange starts, so that later input is buffered as a new request.
    const ParsedRequest parsed = it->parsed;
    m_sinkBodies.erase(it);
    socket->setReadBufferSize(0);
    startExchange(socket, parsed);
}

void StandInHttpServer::setTlsConfiguration(const QSslConfiguration &configuration)
{
    m_tlsConfiguration = configuration;
}

bool StandInHttpServer::listenOnLoopback(quint16 port)
{
    return listen(QHostAddress(QStringLiteral("127.0.0.1")), port);
}

QString StandInHttpServer::authority() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(serverPort());
}

QString StandInHttpServer::baseUrl() const
{
    return (m_tlsConfiguration ? QStringLiteral("https://") : QStringLiteral("http://")) + authority();
}

// Forgets the recorded requests and gives their memory back. Exchanges and sockets that still
// exist stay listed, so held replies can still be found and connections dropped.
void StandInHttpServer::clearRequests()
{
    m_requests = QList<RecordedRequest>();
    m_exchanges.removeIf([](const QPointer<StandInExchange> &exchange) { return exchange.isNull(); });
    m_exchanges.squeeze();
    m_sockets.removeIf([](const QPointer<QTcpSocket> &socket) { return socket.isNull(); });
    m_sockets.squeeze();
}

QList<StandInExchange *> StandInHttpServer::heldExchanges() const
{
    QList<StandInExchange *> held;
    for (const auto &exchange : m_exchanges) {
        if (exchange && !exchange->isAnswered() && exchange->isConnected())
            held.append(exchange);
    }
    return held;
}

void StandInHttpServer::dropAllConnections()
{
    // Aborting leads to deleteLater, not to immediate deletion, so the sockets outlive this loop.
    for (const auto &socket : m_sockets) {
        if (socket)
            socket->abort();
    }
}

void StandInHttpServer::incomingConnection(qintptr socketDescriptor)
{
    // Counted before any setup, so a connection whose TLS handshake fails later is included.
    ++m_acceptedConnectionCount;
    if (m_tlsConfiguration) {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(socketDescriptor)) {
            delete socket;
            return;
        }
        socket->setSslConfiguration(*m_tlsConfiguration);
        setUpConnection(socket);
        socket->startServerEncryption();
    } else {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(socketDescriptor)) {
            delete socket;
            return;
        }
        setUpConnection(socket);
    }
}

void StandInHttpServer::setUpConnection(QTcpSocket *socket)
{
    using namespace stand_in_http_server_cpp;
    m_sockets.append(socket);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (m_sinkBodies.contains(socket)) {
            // With a pace set, the bytes are left in the socket for the timer; draining them here
            // would defeat the read limit.
            if (m_sinkReadBytesPerTick == 0)
                feedSink(socket);
            return;
        }
        socket->setProperty(kBufferProperty, socket->property(kBufferProperty).toByteArray() + socket->readAll());
        processBuffer(socket);
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The map is keyed by raw pointer, so the entry must go with the socket, or a later socket at
    // the same address could inherit it.
    connect(socket, &QObject::destroyed, this, [this, socket] { m_sinkBodies.remove(socket); });
}

void StandInHttpServer::processBuffer(QTcpSocket *socket)
{
    using namespace stand_in_http_server_cpp;
    // An answer given at once clears the busy mark, so the loop goes on to a following request
    // already in the buffer; a held one ends the loop.
    while (!socket->property(kBusyProperty).toBool()) {
        QByteArray buffer = socket->property(kBufferProperty).toByteArray();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            // The limit counts only while the blank line is missing, so large bodies are not
            // affected by it.
            if (buffer.size() > kMaxHeaderBytes)
                socket->abort();
            return;
        }
        std::optional<ParsedHead> parsed = parseHead(buffer.left(headEnd));
        if (!parsed) {
            socket->abort();
            return;
        }
        const qsizetype bodyStart = headEnd + 4;
        std::shared_ptr<StandInBodySink> sink;
        if (m_bodySinkFactory && parsed->bodyLength > 0)
            sink = m_bodySinkFactory(parsed->request);
        if (sink) {
            // With a length of 100 and 30 body bytes here, the sink takes 30 and feedSink fetches
            // the other 70. With 130 here, it takes 100 and 30 stay buffered for the next request.
            const qsizetype now = std::min(buffer.size() - bodyStart, parsed->bodyLength);
            sink->take(buffer.mid(bodyStart, now));
            socket->setProperty(kBufferProperty, buffer.mid(bodyStart + now));
            socket->setProperty(kBusyProperty, true);
            parsed->request.bodySink = sink;
            const ParsedRequest request{parsed->request, parsed->closeAfter};
            if (now == parsed->bodyLength) {
                startExchange(socket, request);
                continue;
            }
            m_sinkBodies.insert(socket, SinkBody{request, parsed->bodyLength - now});
            applyReadLimit(socket);
            return;
        }
        // Nothing is consumed yet: the next arrival parses the head again from the buffer, and a
        // factory that gave no sink is asked again.
        if (buffer.size() - bodyStart < parsed->bodyLength)
            return;
        parsed->request.body = buffer.mid(bodyStart, parsed->bodyLength);
        socket->setProperty(kBufferProperty, buffer.mid(bodyStart + parsed->bodyLength));
        socket->setProperty(kBusyProperty, true);
        startExchange(socket, ParsedRequest{parsed->request, parsed->closeAfter});
    }
}

void StandInHttpServer::startExchange(QTcpSocket *socket, const ParsedRequest &parsed)
{
    using namespace stand_in_http_server_cpp;
    socket->setProperty(kBusyProperty, true);
    m_requests.append(parsed.request);

    auto *exchange = new StandInExchange(socket, parsed.request, socket);
    m_exchanges.append(exchange);
    const bool closeAfter = parsed.closeAfter;
    connect(exchange, &StandInExchange::answered, socket, [this, socket, closeAfter] {
        socket->setProperty(kBusyProperty, false);
        if (closeAfter) {
            socket->disconnectFromHost();
            return;
        }
        // Queued so that the next request is parsed from the event loop and not inside the respond
        // or endStream call that emitted the signal. The socket may be deleted by then, hence the
        // guard.
        QMetaObject::invokeMethod(
            this,
            [this, guarded = QPointer<QTcpSocket>(socket)] {
                if (guarded)
                    processBuffer(guarded);
            },
            Qt::QueuedConnection);
    });
    // The request is answered before the signal goes out, so a receiver may get an exchange that
    // is already finished.
    answer(exchange);
    emit requestReceived(exchange);
}

void StandInHttpServer::answer(StandInExchange *exchange)
{
    if (m_handler) {
        m_handler(exchange);
        return;
    }
    // Queued responses are used up in order, one per request; after that the default serves every
    // request.
    const StandInResponse response = m_queuedResponses.isEmpty() ? m_defaultResponse : m_queuedResponses.takeFirst();
    switch (response.kind) {
    case StandInResponse::Reply:
        exchange->respond(response.status, response.body, response.headers);
        break;
    // Nothing is written, so the connection stays busy and the exchange is listed by heldExchanges
    // until it is answered or disconnected.
    case StandInResponse::Hold:
        break;
    case StandInResponse::Drop:
        exchange->drop();
        break;
    }
}
