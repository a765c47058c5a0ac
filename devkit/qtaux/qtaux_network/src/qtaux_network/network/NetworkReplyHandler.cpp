#include "qtaux_network/network/NetworkReplyHandler.h"

#include "qtaux_network/network/AvailableBytes.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "qtaux_network/network/NetworkReplyTimeout.h"

#include <QTimer>

NetworkReplyHandler::NetworkReplyHandler(QObject *parent)
    : QObject(parent)
{
}

NetworkReplyHandler::~NetworkReplyHandler()
{
    // Deleting a reply that is still running aborts its request; what the
    // reply signals on its way out is no outcome of this handler.
    if (m_networkReply) {
        disconnect(m_networkReply, nullptr, this, nullptr);
        delete m_networkReply.data();
    }
}

void NetworkReplyHandler::startAndDeleteLater(QNetworkReply *networkReply, qint64 timeoutMillis,
                                              qint64 maxBodyBytes)
{
    if (!networkReply) {
        qCritical() << "Invalid argument: networkReply == nullptr";
        return;
    }
    if (m_networkReply) {
        qCritical() << "NetworkReplyHandler::setNetworkReply already called";
        return;
    }
    m_networkReply = networkReply;
    auto *timeout = new NetworkReplyTimeout(networkReply, timeoutMillis, this);
    connect(timeout, &NetworkReplyTimeout::timeout, this, &NetworkReplyHandler::onNetworkReplyTimeout);
    NetworkReplySizeLimit::watch(networkReply, maxBodyBytes);
    connect(networkReply, &QNetworkReply::finished, this, &NetworkReplyHandler::onNetworkReplyFinished);
    connect(networkReply, &QObject::destroyed, this, &NetworkReplyHandler::onNetworkReplyDestroyed);
}

void NetworkReplyHandler::abort()
{
    if (!takeReport())
        return;
    scheduleDeleteLater();
    if (m_networkReply) {
        disconnect(m_networkReply, nullptr, this, nullptr);
        m_networkReply->abort();
    }
}

bool NetworkReplyHandler::takeReport()
{
    if (m_reported)
        return false;
    m_reported = true;
    return true;
}

void NetworkReplyHandler::scheduleDeleteLater()
{
    QTimer::singleShot(0, this, &QObject::deleteLater);
}

void NetworkReplyHandler::onNetworkReplyFinished()
{
    if (!takeReport())
        return;
    scheduleDeleteLater();
    if (!m_networkReply) {
        qCritical() << "m_networkReply == nullptr, must never enter here.";
        return;
    }
    if (NetworkReplySizeLimit::isExceeded(m_networkReply)) {
        // The size limit has told why it aborted the reply.
        emit finished(QByteArray(), NetworkReplySizeLimit::TooLargeError);
        return;
    }
    if (m_networkReply->error() != QNetworkReply::NoError) {
        qCritical() << LoggedNetworkAccessManager::networkErrorText(m_networkReply);
        emit finished(QByteArray(), m_networkReply->error());
        return;
    }
    emit finished(AvailableBytes::read(m_networkReply), QNetworkReply::NoError);
}

void NetworkReplyHandler::onNetworkReplyTimeout()
{
    if (!takeReport())
        return;
    scheduleDeleteLater();
    if (m_networkReply)
        qCritical() << "Timed out:" << LoggedNetworkAccessManager::toString(m_networkReply);
    emit finished(QByteArray(), QNetworkReply::TimeoutError);
}

void NetworkReplyHandler::onNetworkReplyDestroyed()
{
    // Its access manager went, taking the reply along: no answer will come,
    // so the request ends as one that timed out. That is told from the event
    // loop, not from inside the manager's destruction, whose owner may be
    // half gone by now (and then takes this handler along first).
    if (!takeReport())
        return;
    qCritical() << "The reply was destroyed before it finished";
    QMetaObject::invokeMethod(
        this,
        [this] {
            scheduleDeleteLater();
            emit finished(QByteArray(), QNetworkReply::TimeoutError);
        },
        Qt::QueuedConnection);
}
