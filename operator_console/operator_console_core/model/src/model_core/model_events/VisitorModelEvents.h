#pragma once

#include "model_core/model_entities/Visitor.h"
#include "model_core/model_events/ModelEvent.h"

#include <QHash>
#include <QList>

OC_MODEL_EVENT_WITHOUT_PAYLOAD(VisitorPoolLoadingStartedModelEvent);
OC_MODEL_EVENT_WITHOUT_PAYLOAD(VisitorPoolLoadingFinishedModelEvent);
OC_MODEL_EVENT_WITHOUT_PAYLOAD(VisitorMonitoringChangedModelEvent);

// The visitor pool changed: the ids of the visitors added, the visitors
// updated as they were before, and the visitors removed.
class VisitorPoolUpdatedModelEvent : public ModelEvent
{
public:
    VisitorPoolUpdatedModelEvent(const QList<qint64>& createdVisitorIds, const QList<Visitor>& oldUpdatedVisitors,
                                 const QList<Visitor>& deletedVisitors)
        : ModelEvent(ModelEventType::VisitorPoolUpdatedModelEvent)
        , m_createdVisitorIds(createdVisitorIds)
        , m_oldUpdatedVisitors(oldUpdatedVisitors)
        , m_deletedVisitors(deletedVisitors)
    {
    }

    const QList<qint64>& createdVisitorIds() const { return m_createdVisitorIds; }
    const QList<Visitor>& oldUpdatedVisitors() const { return m_oldUpdatedVisitors; }
    const QList<Visitor>& deletedVisitors() const { return m_deletedVisitors; }

    QString toString() const override;

private:
    QList<qint64> m_createdVisitorIds;
    QList<Visitor> m_oldUpdatedVisitors;
    QList<Visitor> m_deletedVisitors;
};

// The visitor pool was cleared (visitors still in a room stay).
class VisitorPoolClearedModelEvent : public ModelEvent
{
public:
    VisitorPoolClearedModelEvent()
        : ModelEvent(ModelEventType::VisitorPoolClearedModelEvent)
    {
    }

    QString toString() const override;
};

// The visitor-to-room relations changed: relations new or moved with their
// new room ids, and relations dropped or moved with their old room ids.
class VisitorToRoomRelationUpdatedModelEvent : public ModelEvent
{
public:
    VisitorToRoomRelationUpdatedModelEvent(const QHash<qint64, qint64>& addedOrChangedRelations,
                                           const QHash<qint64, qint64>& removedOrChangedRelations)
        : ModelEvent(ModelEventType::VisitorToRoomRelationUpdatedModelEvent)
        , m_addedOrChangedRelations(addedOrChangedRelations)
        , m_removedOrChangedRelations(removedOrChangedRelations)
    {
    }

    const QHash<qint64, qint64>& addedOrChangedRelations() const { return m_addedOrChangedRelations; }
    const QHash<qint64, qint64>& removedOrChangedRelations() const { return m_removedOrChangedRelations; }

private:
    QHash<qint64, qint64> m_addedOrChangedRelations;
    QHash<qint64, qint64> m_removedOrChangedRelations;
};
