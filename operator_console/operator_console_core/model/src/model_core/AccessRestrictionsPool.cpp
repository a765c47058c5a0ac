#include "model_core/AccessRestrictionsPool.h"

#include "model_core/Model.h"
#include "model_core/model_events/ConsoleModelEvents.h"

AccessRestrictionsPool::AccessRestrictionsPool(Model* model)
    : QObject(model)
    , m_model(model)
{
}

AccessRestrictionsPool::~AccessRestrictionsPool()
{
    qDeleteAll(m_ipAddresses);
}

void AccessRestrictionsPool::setIpAddresses(const QList<AccessRestrictionsIpAddress*>& ipAddresses)
{
    // An entry handed in again stays alive; only the others are deleted.
    const QList<AccessRestrictionsIpAddress*> given = ipAddresses;
    for (AccessRestrictionsIpAddress* old : std::as_const(m_ipAddresses)) {
        if (!given.contains(old)) {
            delete old;
        }
    }
    m_ipAddresses = given;
    m_model->emitModelEvent(AccessRestrictionsPoolUpdatedModelEvent());
}

void AccessRestrictionsPool::reset()
{
    qDeleteAll(m_ipAddresses);
    m_ipAddresses.clear();
}
