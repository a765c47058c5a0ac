/*
 * Gathers the parsed answers of a poll, keeps at most one of them and announces it after a short
 * delay. Each answer is compared with the stored one and the loser is deleted; the single-shot
 * timer then leads to flush(), which emits the signals. The depot owns the stored answer and
 * deletes it when a newer one is accepted, so receivers must not keep the pointer. The answer
 * stays stored after flush(), as the measure for later polls.
 */
#include "network_profile/impl/DispatchResponseDepot.h"

#include "network_profile/DispatchResponseFactory.h"

#include <QDebug>
#include <QTimer>

namespace network_profile_impl {

DispatchResponseDepot::DispatchResponseDepot(QObject *parent)
    : QObject(parent)
    , m_flushTimer(new QTimer(this))
{
    m_flushTimer->setSingleShot(true);
    connect(m_flushTimer, &QTimer::timeout, this, &DispatchResponseDepot::flush);
}

DispatchResponseDepot::~DispatchResponseDepot()
{
    delete m_dispatchResponse;
}

void DispatchResponseDepot::onDispatchResponseXml(const QString &dispatchResponseXml, const QString &accountName)
{
    DispatchResponse *response = DispatchResponseFactory::createDispatchResponse(dispatchResponseXml, accountName);
    if (!response) {
        qCritical() << "DispatchResponseFactory::createDispatchResponse(..) failed;"
                    << " dispatchResponseXmlStr=[pre]" << dispatchResponseXml << "[/pre]";
        return;
    }
    qDebug() << "serialVersionId=" << response->serialVersionId();
    if (isDispatchResponseUpdateRequired(response)) {
        delete m_dispatchResponse;
        m_dispatchResponse = response;
    } else {
        delete response;
    }

    // Ignored answers count as well as accepted ones; those that could not be parsed have returned
    // above.
    ++m_dispatchResponseCount;
    // Starting the timer again replaces the running countdown. With the first answer at 0 ms and
    // the third at 1000 ms, the flush moves from 5000 to 3000 ms; the second and fourth answers
    // change nothing.
    if (m_dispatchResponseCount == 1) {
        m_flushTimer->start(5000);
    } else if (m_dispatchResponseCount == 3) {
        m_flushTimer->start(2000);
    } else if (m_dispatchResponseCount >= 5) {
        // A zero timeout still goes through the event loop, so flush() runs after this call has
        // returned.
        m_flushTimer->start(0);
        m_dispatchResponseCount = 0;
    }
}

// The higher id wins, and at equal ids only a full profile can replace an answer of another type.
// With 7 stored, 6 is refused and 8 taken, while another 7 is taken only as a
// TypeNetworkProfileConfig over a different type.
bool DispatchResponseDepot::isDispatchResponseUpdateRequired(const DispatchResponse *newDispatchResponse) const
{
    const int newId = newDispatchResponse->serialVersionId();
    if (!m_dispatchResponse) {
        qDebug() << "DispatchResponse ACCEPTED because current m_dispatchResponse == nullptr; serialVersionId="
                 << newId << ".";
        return true;
    }
    const int oldId = m_dispatchResponse->serialVersionId();
    if (newId < oldId) {
        qDebug() << "DispatchResponse IGNORED because (old serial-version-id > new serial-version-id):" << oldId
                 << " > " << newId << ".";
        return false;
    }
    if (newId > oldId) {
        qDebug() << "DispatchResponse ACCEPTED because (old serial-version-id < new serial-version-id):" << oldId
                 << " < " << newId << ".";
        return true;
    }
    if (newDispatchResponse->type() == m_dispatchResponse->type()) {
        qDebug() << "DispatchResponse IGNORED because serial-version-id and type are the same as in previous "
                    "DispatchResponse.";
        return false;
    }
    if (newDispatchResponse->type() == DispatchResponse::TypeNotModifiedConfig) {
        qDebug() << "DispatchResponse IGNORED because because it's type is TypeNotModifiedConfig.";
        return false;
    }
    qCritical() << "newDispatchResponse has a different type, but the same serial-version-id";
    if (newDispatchResponse->type() == DispatchResponse::TypeNetworkProfileConfig) {
        qDebug() << "DispatchResponse ACCEPTED because it's type is TypeNetworkProfileConfig.";
        return true;
    }
    return false;
}

void DispatchResponseDepot::flush()
{
    // Fewer than five answers may have come, so the count must start afresh for the next poll.
    m_dispatchResponseCount = 0;
    if (!m_dispatchResponse) {
        qCritical() << "m_dispatchResponse == nullptr";
        return;
    }
    // Goes first, so that the poller has taken the new time to live before one of the signals
    // below makes the profile stop it.
    emit dispatchResponseUpdated();
    switch (m_dispatchResponse->type()) {
    case DispatchResponse::TypeNetworkProfileConfig:
        emit networkProfileConfigUpdated(static_cast<const NetworkProfileConfig *>(m_dispatchResponse));
        break;
    case DispatchResponse::TypeServerUnavailableErrorConfig:
        emit serverUnavailableError(static_cast<const ServerUnavailableErrorConfig *>(m_dispatchResponse));
        break;
    case DispatchResponse::TypeNotModifiedConfig:
        qCritical() << "Must never enter here";
        break;
    default:
        qCritical() << "Unexpected DispatchResponse type:" << int(m_dispatchResponse->type());
        break;
    }
}

} // namespace network_profile_impl
