/*
 * Provides log texts for two visitor pool events in place of the base class's "[..]".
 */
#include "model_core/model_events/VisitorModelEvents.h"

QString VisitorPoolUpdatedModelEvent::toString() const
{
    // Prints list sizes only, which keeps the text short for a large pool.
    return type().name()
        + QStringLiteral("[m_createdVisitorIds[size=%1], m_oldUpdatedVisitors[size=%2], m_deletedVisitors[size=%3]]")
              .arg(m_createdVisitorIds.size())
              .arg(m_oldUpdatedVisitors.size())
              .arg(m_deletedVisitors.size());
}

QString VisitorPoolClearedModelEvent::toString() const
{
    // Empty brackets show that there is no payload.
    return type().name() + QStringLiteral("[]");
}
