#pragma once

#include <QNetworkReply>
#include <QObject>

// Holds the body of a reply from outside to a bound: the size its header
// announces and what has arrived are checked as the body comes in, and a
// reply past the bound is aborted, the reason logged once. Lives as a child
// of the reply, so the reply's users can ask after it when it finished. A
// body that Qt decodes itself (gzip) it cannot see: the requests of the
// readers it bounds ask for bodies as they are (LoggedNetworkAccessManager
// does so for all of its requests).
class NetworkReplySizeLimit : public QObject
{
    Q_OBJECT
public:
    // What the users of a reply given up for its size report.
    static constexpr QNetworkReply::NetworkError TooLargeError = QNetworkReply::ProtocolFailure;

    // Starts holding reply to maxBytes; nothing for a null reply, and a
    // reply held already keeps its limit.
    static NetworkReplySizeLimit *watch(QNetworkReply *reply, qint64 maxBytes);
    // True when reply was given up for its size.
    static bool isExceeded(const QNetworkReply *reply);
    // TooLargeError for a reply given up for its size, else the reply's own error.
    static QNetworkReply::NetworkError errorOf(const QNetworkReply *reply);
    // Why the reply was given up, fit for logs and the operator; empty when it was not.
    static QString errorText(const QNetworkReply *reply);

    // For a reader that takes the body as it arrives (on readyRead): reads
    // at most maxBytes of it, or skips all there is, counting what it took
    // against the reply's bound (where it has one) together with what is
    // left. What readyRead and downloadProgress tell misses what such a
    // reader took before this object saw it, and a compressed body tells no
    // progress at all: counted here the bound holds whatever order the
    // reply's slots run in and whatever the body's encoding. Past the bound
    // nothing is handed on, and the reply is aborted once the reader's
    // slot has returned.
    static QByteArray read(QNetworkReply *reply, qint64 maxBytes);
    static qint64 skip(QNetworkReply *reply);

    qint64 maxBytes() const { return m_maxBytes; }
    bool isExceeded() const { return m_exceeded; }

signals:
    // The reply is past its bound; it is aborted right after.
    void exceeded();

private:
    NetworkReplySizeLimit(QNetworkReply *reply, qint64 maxBytes);
    static NetworkReplySizeLimit *of(const QNetworkReply *reply);
    // Counts what a reader took; true when that is past the bound.
    bool take(qint64 bytes);
    void check(qint64 bytes, bool abortLater = false);

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    qint64 m_seenBytes = 0;
    qint64 m_takenBytes = 0;
    bool m_exceeded = false;
};
