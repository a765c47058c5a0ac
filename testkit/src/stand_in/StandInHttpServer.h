#pragma once

#include "stand_in/StandInExchange.h"

#include <QHash>
#include <QList>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// Takes a request body piece by piece as it arrives, so that large bodies
// are not kept.
class StandInBodySink
{
public:
    virtual ~StandInBodySink() = default;
    virtual void take(const QByteArray &data) = 0;
};

// A canned answer of a stand-in server.
struct StandInResponse
{
    enum Kind
    {
        Reply,
        Hold,
        Drop
    };

    Kind kind = Reply;
    int status = 200;
    QByteArray body;
    StandInExchange::Headers headers;

    static StandInResponse reply(int status, const QByteArray &body, const StandInExchange::Headers &headers = {})
    {
        return {Reply, status, body, headers};
    }
    static StandInResponse hold() { return {Hold, 0, {}, {}}; }
    static StandInResponse drop() { return {Drop, 0, {}, {}}; }
};

// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or over TLS. It records
// every request and answers through a handler, or else with queued canned
// answers, or else with the default answer. An exchange left unanswered is
// held until the test answers or drops it.
class StandInHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    using Handler = std::function<void(StandInExchange *exchange)>;

    explicit StandInHttpServer(QObject *parent = nullptr);

    // Serve over TLS with this configuration (from TestCertificates::serverConfiguration).
    void setTlsConfiguration(const QSslConfiguration &configuration);
    bool listenOnLoopback(quint16 port = 0);
    // "127.0.0.1:port".
    QString authority() const;
    // "https://127.0.0.1:port" or "http://127.0.0.1:port".
    QString baseUrl() const;

    void setHandler(const Handler &handler) { m_handler = handler; }
    void enqueueResponse(const StandInResponse &response) { m_queuedResponses.append(response); }
    // Forgets the queued answers that no request took.
    void clearQueuedResponses() { m_queuedResponses.clear(); }
    void setDefaultResponse(const StandInResponse &response) { m_defaultResponse = response; }

    // Asked with each request's head: a sink gets that request's body as it
    // arrives (the recorded body stays empty, the request names the sink);
    // null keeps the body as usual.
    using BodySinkFactory = std::function<std::shared_ptr<StandInBodySink>(const RecordedRequest &head)>;
    void setBodySinkFactory(const BodySinkFactory &factory) { m_bodySinkFactory = factory; }
    // Bodies going to a sink are read at most this many bytes every 10 ms;
    // 0 (the default) reads them as they come, a negative value reads nothing
    // more until changed (a stalled server).
    void setSinkReadBytesPerTick(qint64 bytes);

    QList<RecordedRequest> requests() const { return m_requests; }
    // Forgets the recorded requests and the exchanges and connections that are
    // over, and gives back the memory they took.
    void clearRequests();
    // Exchanges not answered yet whose connection is still open, oldest first.
    QList<StandInExchange *> heldExchanges() const;
    int acceptedConnectionCount() const { return m_acceptedConnectionCount; }
    // Closes every open connection.
    void dropAllConnections();

signals:
    void requestReceived(StandInExchange *exchange);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void setUpConnection(QTcpSocket *socket);
    void processBuffer(QTcpSocket *socket);
    void answer(StandInExchange *exchange);
    struct ParsedRequest
    {
        RecordedRequest request;
        bool closeAfter = false;
    };
    void startExchange(QTcpSocket *socket, const ParsedRequest &parsed);
    struct SinkBody
    {
        ParsedRequest parsed;
        qint64 remaining = 0;
    };
    // Feeds what may be read now of the socket's body to its sink.
    void feedSink(QTcpSocket *socket);
    void applyReadLimit(QTcpSocket *socket);

    std::optional<QSslConfiguration> m_tlsConfiguration;
    Handler m_handler;
    QList<StandInResponse> m_queuedResponses;
    StandInResponse m_defaultResponse = StandInResponse::reply(404, "not scripted");
    QList<RecordedRequest> m_requests;
    QList<QPointer<StandInExchange>> m_exchanges;
    QList<QPointer<QTcpSocket>> m_sockets;
    int m_acceptedConnectionCount = 0;
    BodySinkFactory m_bodySinkFactory;
    QHash<QTcpSocket *, SinkBody> m_sinkBodies;
    qint64 m_sinkReadBytesPerTick = 0;
    QTimer m_sinkReadTimer;
};
