/*
 * Holds one list that is replaced as a whole, announces each replacement, and answers lookups by
 * scanning from the front.
 */
#include "model_core/CannedResponsePool.h"

#include "model_core/model_events/ConsoleModelEvents.h"

CannedResponsePool::CannedResponsePool(QObject* parent)
    : QObject(parent)
{
}

void CannedResponsePool::setCannedResponses(const QList<CannedResponse>& cannedResponses)
{
    m_cannedResponses = cannedResponses;
    emit modelEvent(CannedResponsePoolUpdatedModelEvent());
}

// Without a match the result is a default-constructed CannedResponse, not an error.
CannedResponse CannedResponsePool::cannedResponseById(const QString& cannedResponseId) const
{
    for (const CannedResponse& response : m_cannedResponses) {
        if (response.cannedResponseId() == cannedResponseId) {
            return response;
        }
    }
    return CannedResponse();
}

// If several entries share a path, the first in list order wins.
CannedResponse CannedResponsePool::cannedResponseByTitleWithPath(const QString& titleWithPath) const
{
    for (const CannedResponse& response : m_cannedResponses) {
        if (response.titleWithPath() == titleWithPath) {
            return response;
        }
    }
    return CannedResponse();
}

void CannedResponsePool::reset()
{
    // Going through the setter makes clearing emit the update event too.
    setCannedResponses(QList<CannedResponse>());
}
