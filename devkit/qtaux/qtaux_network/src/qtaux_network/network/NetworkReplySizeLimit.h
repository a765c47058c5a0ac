#pragma once

#include <QNetworkReply>
#include <QObject>

// Holds the body of a reply from outside to a bound: the size its header
// announces and what has arrived are checked as the body comes in, and a
// reply past the bound is aborted, the reason logged once. Lives as a child
// of the reply, so the reply's users can ask after it when it finished.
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

    qint64 maxBytes() const { return m_maxBytes; }
    bool isExceeded() const { return m_exceeded; }

signals:
    // The reply is past its bound; it is aborted right after.
    void exceeded();

private:
    NetworkReplySizeLimit(QNetworkReply *reply, qint64 maxBytes);
    void check(qint64 bytes);

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    qint64 m_seenBytes = 0;
    bool m_exceeded = false;
};
