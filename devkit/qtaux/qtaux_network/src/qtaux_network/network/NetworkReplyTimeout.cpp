/*
 * Restarts a single-shot timer whenever the watched reply emits one of the connected signals, and
 * emits timeout() when the timer runs out. It only reports: the reply is neither aborted nor owned
 * here, so what follows is up to the receiver of timeout().
 */
#include "qtaux_network/network/NetworkReplyTimeout.h"

#include <QNetworkReply>
#include <QTimer>

NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply *networkReply, qint64 timeoutMillis, QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(std::chrono::milliseconds(timeoutMillis));
    // One stretch of silence gives one timeout(); later activity arms the timer again.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &NetworkReplyTimeout::timeout);
    m_timer->start();

    connect(networkReply, &QNetworkReply::downloadProgress, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::encrypted, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::errorOccurred, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::metaDataChanged, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::preSharedKeyAuthenticationRequired, this,
            &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::redirectAllowed, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::redirected, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::sslErrors, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::uploadProgress, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(networkReply, &QNetworkReply::finished, this, &NetworkReplyTimeout::onNetworkReplyActivity);
}

void NetworkReplyTimeout::onNetworkReplyActivity()
{
    // Starting a running timer begins the whole interval anew: with 30000 ms, activity at 20000 ms
    // moves the timeout to 50000 ms.
    if (m_timer)
        m_timer->start();
}
