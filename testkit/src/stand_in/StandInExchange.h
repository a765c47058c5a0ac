#pragma once

#include "stand_in/RecordedRequest.h"

#include <QObject>
#include <QPointer>

class QTcpSocket;

// One request on one connection of a stand-in server, waiting for its answer.
// A handler may answer at once, later (a held reply), stream, or drop the connection.
class StandInExchange : public QObject
{
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    StandInExchange(QTcpSocket *socket, const RecordedRequest &request, QObject *parent);

    const RecordedRequest &request() const { return m_request; }
    bool isAnswered() const { return m_answered; }
    bool isConnected() const;

    // A complete response with a Content-Length.
    void respond(int status, const QByteArray &body, const Headers &headers = {});
    // A chunked response whose body is written piece by piece.
    void startStream(int status, const Headers &headers = {});
    void writeChunk(const QByteArray &data);
    void endStream();
    // A chunked response of bodyBytes bytes of fill, written as the
    // connection takes them, so that a body of any size is never held whole;
    // it stops when the connection goes. On a response streaming already,
    // the bytes follow what was written.
    void streamBody(int status, qint64 bodyBytes, char fill = 'x', const Headers &headers = {});
    // The same with piece written again and again (the last time cut).
    void streamRepeated(int status, qint64 bodyBytes, const QByteArray &piece, const Headers &headers = {});
    // A gzip body without end (RFC 1952 and 1951): the header, then deflate
    // blocks, none of them the last, each decoding to count copies of byte
    // (a literal and copies of it, about 160 to 1) and written as often as
    // wanted.
    static QByteArray gzipHeader();
    static QByteArray deflateBlock(char byte, int count);
    // How many body bytes streamBody wrote so far.
    qint64 streamedBodyBytes() const { return m_streamedBodyBytes; }
    // Closes the connection at once, without (more of) an answer.
    void drop();
    // Closes the connection once what was written so far has gone out.
    void closeAfterWritten();

signals:
    // The response is complete; the connection may carry the next request.
    void answered();

private:
    void write(const QByteArray &data);
    // What was written and has not gone out yet.
    qint64 queuedBytes() const;

    QPointer<QTcpSocket> m_socket;
    RecordedRequest m_request;
    bool m_answered = false;
    bool m_streaming = false;
    qint64 m_streamedBodyBytes = 0;
};
