#include "model_core/AccessRestrictionsPool.h"

#include "model_core/Model.h"
#include "model_core/model_events/ConsoleModelEvents.h"

#include <QSet>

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
    // An entry handed in again stays alive; only the others are deleted. The
    // server sends the company's whole list, thousands of entries at times:
    // each held one is looked for in a set of the given ones.
    const QList<AccessRestrictionsIpAddress*> given = ipAddresses;
    const QSet<AccessRestrictionsIpAddress*> kept(given.cbegin(), given.cend());
    for (AccessRestrictionsIpAddress* old : std::as_const(m_ipAddresses)) {
        if (!kept.contains(old)) {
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
