/*
 * Sends one request to each dispatch host on every timer tick and takes the pace of the ticks from
 * the answers. Usable replies go to the depot, which keeps one and later emits
 * dispatchResponseUpdated; that signal comes back here and restarts the timer with the stored
 * answer's time to live. After stop(), replies and depot signals that still come in are ignored
 * here.
 */
#include "network_profile/impl/DispatchPoller.h"

#include "network_profile/impl/DispatchInfoGetter.h"
#include "network_profile/impl/DispatchResponseDepot.h"
#include "network_profile/DispatchResponse.h"
#include "network_profile/NetworkProfileNeeds.h"

#include <QDebug>
#include <QTimer>

namespace network_profile_impl {

DispatchPoller::DispatchPoller(NetworkProfileNeeds *needs, QObject *parent)
    : QObject(parent)
    , m_needs(needs)
    , m_dispatchResponseDepot(new DispatchResponseDepot(this))
    , m_pollTimer(new QTimer(this))
{
    connect(m_dispatchResponseDepot, &DispatchResponseDepot::dispatchResponseUpdated, this,
            &DispatchPoller::onDispatchResponseUpdated);
    connect(m_pollTimer, &QTimer::timeout, this, &DispatchPoller::startDispatchInfoGetters);
}

void DispatchPoller::start()
{
    // The timer first fires after a full interval, so the first round is sent directly.
    startDispatchInfoGetters();
    m_pollTimer->start(StartIntervalMillis);
}

void DispatchPoller::stop()
{
    m_stopped = true;
    m_pollTimer->stop();
}

int DispatchPoller::secondsUntilDispatchPoll() const
{
    // Cut to whole seconds: 9999 ms gives 9. A timer that is not running gives -1.
    return m_pollTimer->isActive() ? m_pollTimer->remainingTime() / 1000 : -1;
}

int DispatchPoller::pollIntervalMillis() const
{
    return m_pollTimer->interval();
}

void DispatchPoller::startDispatchInfoGetters()
{
    if (m_needs->accountName().isEmpty()) {
        qCritical() << "m_accountName.isEmpty()";
        return;
    }
    qDebug() << "Starting DispatchInfoGetter(s)";
    for (const QString &host : DispatchInfoGetter::dispatchHosts()) {
        const DispatchResponse *stored = m_dispatchResponseDepot->dispatchResponse();
        auto *getter = new DispatchInfoGetter(host, stored ? stored->serialVersionId() : -1, 1, m_needs);
        connect(getter, &NetworkReplyHandler::finished, this, &DispatchPoller::onDispatchInfoGetterFinished);
        getter->request();
    }
}

void DispatchPoller::onDispatchInfoGetterFinished(const QByteArray &data, QNetworkReply::NetworkError error)
{
    // A failed host is passed over silently, as the other hosts of the round may still answer and
    // the timer goes on.
    if (m_stopped || error != QNetworkReply::NoError)
        return;
    if (data.isEmpty()) {
        qCritical() << "sender->dispatchResponseXml().isEmpty()";
        return;
    }
    const QString xml = QString::fromUtf8(data);
    qDebug() << "Received Dispatch Response:\r\n[pre]" << xml << "[/pre]";
    m_dispatchResponseDepot->onDispatchResponseXml(xml, m_needs->accountName());
}

void DispatchPoller::onDispatchResponseUpdated()
{
    if (m_stopped)
        return;
    const DispatchResponse *response = m_dispatchResponseDepot->dispatchResponse();
    if (!response) {
        qCritical() << "dispatchResponse == nullptr";
        return;
    }
    int timeToLiveSec = response->timeToLiveSec();
    // Zero and negative values end up here too, and would otherwise make the timer fire far too
    // often. Exactly 60 is accepted and gives 60000 ms.
    if (timeToLiveSec < 60) {
        qCritical() << "Invalid ttlSec:" << timeToLiveSec << ". Default value will be used.";
        timeToLiveSec = DefaultTimeToLiveSec;
    }
    m_pollTimer->start(timeToLiveSec * 1000);
}

} // namespace network_profile_impl
