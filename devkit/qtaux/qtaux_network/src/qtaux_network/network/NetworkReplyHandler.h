#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

// Watches one reply, gives up on it after a period of inactivity or when its
// body grows past a bound, reports the outcome once through finished() and
// then deletes itself and the reply.
// Subclasses issue the request and hand the reply to startAndDeleteLater().
// A reply that its access manager destroys before it finished is reported as
// a time-out on the next turn of the event loop.
class NetworkReplyHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 DefaultTimeoutMillis = 15000;

    explicit NetworkReplyHandler(QObject *parent);
    ~NetworkReplyHandler() override;

    // maxBodyBytes: the most the body may hold, checked as it arrives.
    void startAndDeleteLater(QNetworkReply *networkReply, qint64 timeoutMillis, qint64 maxBodyBytes);
    // Gives the request up at once, without a report: the reply is aborted,
    // and the handler goes on the next turn of the event loop.
    void abort();

signals:
    // On success the whole body and NoError; on failure an empty body and the
    // reply's error, TimeoutError after the inactivity time-out, or
    // NetworkReplySizeLimit::TooLargeError for a body past its bound.
    void finished(const QByteArray &data, QNetworkReply::NetworkError error);

private slots:
    void onNetworkReplyFinished();
    void onNetworkReplyTimeout();
    void onNetworkReplyDestroyed();

private:
    void scheduleDeleteLater();
    // Marks the outcome as reported; false when it already was.
    bool takeReport();

    QPointer<QNetworkReply> m_networkReply;
    bool m_reported = false;
};
