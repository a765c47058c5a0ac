/*
 * Writes one HTTP/1.1 answer to a socket, either whole with a Content-Length or as a chunked
 * stream. Two flags steer it: m_streaming opens the way for chunks, and m_answered ends all
 * further output, so calls that come out of order are ignored. Large bodies are fed by the
 * socket's own progress signals instead of being queued at once. A normal end emits answered,
 * which tells the owner that the connection is free again.
 */
#include "stand_in/StandInExchange.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace stand_in_exchange_cpp {

QByteArray statusLine(int status)
{
    static const QHash<int, QByteArray> reasons{{200, "OK"}, {204, "No Content"}, {302, "Found"}, {400, "Bad Request"}, {401, "Unauthorized"}, {403, "Forbidden"}, {404, "Not Found"}, {500, "Internal Server Error"}, {503, "Service Unavailable"}};
    // A status outside the table still gets a reason text: 418 becomes "HTTP/1.1 418 Status".
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasons.value(status, "Status") + "\r\n";
}

QByteArray headerLines(const StandInExchange::Headers &headers)
{
    QByteArray lines;
    for (const auto &header : headers)
        lines += header.first + ": " + header.second + "\r\n";
    return lines;
}

} // namespace stand_in_exchange_cpp

StandInExchange::StandInExchange(QTcpSocket *socket, const RecordedRequest &request, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_request(request)
{
}

bool StandInExchange::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void StandInExchange::respond(int status, const QByteArray &body, const Headers &headers)
{
    using namespace stand_in_exchange_cpp;
    if (m_answered || m_streaming)
        return;
    write(statusLine(status) + headerLines(headers) + "Content-Length: " + QByteArray::number(body.size())
          + "\r\n\r\n" + body);
    // The flag is set before the signal, so a slot that calls back into this exchange finds it
    // finished.
    m_answered = true;
    emit answered();
}

void StandInExchange::startStream(int status, const Headers &headers)
{
    using namespace stand_in_exchange_cpp;
    if (m_answered || m_streaming)
        return;
    m_streaming = true;
    write(statusLine(status) + headerLines(headers) + "Transfer-Encoding: chunked\r\n\r\n");
}

void StandInExchange::writeChunk(const QByteArray &data)
{
    // An empty chunk must not be written: its size line would be 0, which ends a chunked body.
    if (!m_streaming || m_answered || data.isEmpty())
        return;
    write(QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n");
}

void StandInExchange::endStream()
{
    if (!m_streaming || m_answered)
        return;
    write("0\r\n\r\n");
    m_answered = true;
    emit answered();
}

void StandInExchange::streamBody(int status, qint64 bodyBytes, char fill, const Headers &headers)
{
    streamRepeated(status, bodyBytes, QByteArray(256 * 1024, fill), headers);
}

QByteArray StandInExchange::gzipHeader()
{
    // Deflate, no name, no time, unknown system.
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
}

QByteArray StandInExchange::deflateBlock(char byte, int count)
{
    // Bits go in from the lowest of each byte; Huffman codes highest bit first.
    QByteArray out;
    quint32 bits = 0;
    int held = 0;
    // Fewer than 8 bits remain held between calls, so adding a code of at most 8 bits fits easily
    // in the 32-bit store.
    const auto put = [&](quint32 value, int width) {
        bits |= value << held;
        held += width;
        while (held >= 8) {
            out += char(bits & 0xffu);
            bits >>= 8;
            held -= 8;
        }
    };
    const auto putCode = [&](quint32 code, int width) {
        quint32 reversed = 0;
        for (int i = 0; i < width; ++i)
            reversed |= ((code >> i) & 1u) << (width - 1 - i);
        // Reversing makes the code's highest bit leave first: 0xc5 (11000101) is put as 0xa3
        // (10100011).
        put(reversed, width);
    };
    put(0, 1); // not the last block
    put(1, 2); // fixed Huffman codes
    putCode(0x30u + quint8(byte), 8); // the literal (byte < 144)
    // With count 1000, one literal leaves 999: three copies of 258 cover 774, and the loop below
    // writes the other 225 as literals. A count below 1 still yields the one literal.
    for (int left = count - 1; left >= 258; left -= 258) {
        putCode(0xc5u, 8); // length 258 (code 285)
        putCode(0, 5); // distance 1
    }
    for (int i = 0; i < (count - 1) % 258; ++i)
        putCode(0x30u + quint8(byte), 8);
    putCode(0, 7); // end of block
    // An empty stored block: what follows starts on a byte.
    put(0, 3);
    if (held > 0)
        put(0, 8 - held);
    return out + QByteArray("\x00\x00\xff\xff", 4);
}

void StandInExchange::streamRepeated(int status, qint64 bodyBytes, const QByteArray &piece, const Headers &headers)
{
    constexpr qint64 maxQueuedBytes = 1024 * 1024;
    startStream(status, headers);
    if (!m_streaming || !m_socket || piece.isEmpty())
        return;
    const auto pump = [this, bodyBytes, piece] {
        // The connection is tested first because queuedBytes uses m_socket without a null check.
        // The limit is checked before each piece, so the queue can exceed it by about one piece.
        while (isConnected() && !m_answered && queuedBytes() < maxQueuedBytes) {
            const qint64 left = bodyBytes - m_streamedBodyBytes;
            if (left <= 0) {
                endStream();
                return;
            }
            const QByteArray data = left < piece.size() ? piece.first(left) : piece;
            writeChunk(data);
            m_streamedBodyBytes += data.size();
        }
    };
    connect(m_socket, &QIODevice::bytesWritten, this, pump);
    // Encrypted bytes drain after the plain ones are reported as written, so without this signal
    // the pump could stop with the queue full and not be woken again.
    if (auto *tls = qobject_cast<QSslSocket *>(m_socket.data()))
        connect(tls, &QSslSocket::encryptedBytesWritten, this, pump);
    pump();
}

qint64 StandInExchange::queuedBytes() const
{
    // Over TLS what is written waits in two places: before and after encryption.
    const auto *tls = qobject_cast<const QSslSocket *>(m_socket.data());
    return m_socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

void StandInExchange::drop()
{
    // No answered signal is emitted here, so the server keeps the connection marked busy and
    // starts no further request on it.
    m_answered = true;
    if (m_socket)
        m_socket->abort();
}

void StandInExchange::closeAfterWritten()
{
    m_answered = true;
    if (m_socket)
        m_socket->disconnectFromHost();
}

void StandInExchange::write(const QByteArray &data)
{
    if (m_socket)
        m_socket->write(data);
}
