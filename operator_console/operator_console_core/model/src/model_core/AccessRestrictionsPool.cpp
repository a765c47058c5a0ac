#include "model_core/AccessRestrictionsPool.h"

#include "model_core/Model.h"
#include "model_events/ConsoleModelEvents.h"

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
    reset();
    m_ipAddresses = ipAddresses;
    m_model->emitModelEvent(AccessRestrictionsPoolUpdatedModelEvent());
}

void AccessRestrictionsPool::reset()
{
    qDeleteAll(m_ipAddresses);
    m_ipAddresses.clear();
}
