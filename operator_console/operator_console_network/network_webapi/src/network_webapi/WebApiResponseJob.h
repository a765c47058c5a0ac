#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

// Watches one web API request: keeps the body (a body past maxReplyBytes is
// given up as an error), extracts the server's error description and
// announces the end of the request once. The reply goes
// once it has finished, or with the job (which aborts it), so that a shared
// access manager keeps none of them. A reply destroyed unanswered (its
// access manager went) ends the job with an error on the next turn of the
// event loop.
class WebApiResponseJob : public QObject
{
    Q_OBJECT
public:
    // The answer is a short confirmation or error description; an error page
    // of a few mebibytes is still read (its log and error text quote its start).
    static constexpr qint64 maxReplyBytes = 8 * 1024 * 1024;

    WebApiResponseJob(QNetworkReply *reply, qint64 timeoutMillis, QObject *parent);
    ~WebApiResponseJob() override;

    bool isFinished() const;
    QNetworkReply::NetworkError error() const;
    QString errorString() const { return m_errorString; }
    QByteArray data() const { return m_data; }

signals:
    void finished();

private slots:
    void onFinished();
    void onTimeout();
    void onReplyDestroyed();

private:
    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
    QString m_errorString;
    // What the reply said when it finished, kept for after the reply is gone.
    bool m_finished = false;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    bool m_timedOut = false;
};
