#pragma once

#include <QObject>

class QNetworkReply;
class QTimer;

// Fires when a reply has shown no activity (progress, TLS, errors, redirects,
// metadata, finish) for the whole interval; every activity restarts it.
class NetworkReplyTimeout : public QObject
{
    Q_OBJECT
public:
    NetworkReplyTimeout(QNetworkReply *networkReply, qint64 timeoutMillis, QObject *parent);

signals:
    void timeout();

public slots:
    void onNetworkReplyActivity();

private:
    QTimer *m_timer = nullptr;
};
