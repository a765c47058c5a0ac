#pragma once

#include "network_core/impl/ScriptChunkBuffer.h"

#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>
#include <QStringList>

class QTimer;

namespace network_core_impl {

class NetworkImpl;

// One long-lived GET of the chat server's event stream. Reads the endless
// body as it arrives, cuts it into script calls, answers the server's pings
// itself and passes every other call on. Gives the request up when the
// server stops pinging. Sends its request at most once.
class JsStream : public QObject
{
    Q_OBJECT

public:
    JsStream(NetworkImpl* network, QObject* parent);
    ~JsStream() override;

    void sendRequest();
    // Takes the next piece of the body, as the reply delivers it.
    void takeBody(const QByteArray& bytes);

signals:
    // Never emitted with an empty list.
    void jsCommands(const QStringList& jsCommands);
    // The outcome of a ping acknowledgement, passed on unchanged.
    void httpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void pingFromServer();
    void failed(JsStream* sender);

private slots:
    void onNetworkReplyReadyRead();
    void onNetworkReplyFinished();
    void onPingTimeout();

private:
    void onJsCommands(const QStringList& jsCommands);
    void sendAck(qint64 pingId);
    void fail(const QString& errorText);

    NetworkImpl* m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_pingTimer;
    // Keeps a character cut between two reads until its last byte arrives.
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    // The text of the piece being read. The buffer reads a piece where it
    // lies and copies what it keeps, so the room serves the next piece.
    QString m_pieceText;
    ScriptChunkBuffer m_chunks;
    bool m_failed = false;
};

} // namespace network_core_impl
