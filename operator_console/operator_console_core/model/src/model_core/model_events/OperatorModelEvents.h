/*
 * Declares the events about operators: two bare signals about the current login's own operator,
 * and one that describes a change of the whole pool. The signals carry no values, so a receiver
 * has to read the new state from the model. The pool event carries enough to compare old with new.
 */
#pragma once

#include "model_core/model_entities/Operator.h"
#include "model_core/model_events/ModelEvent.h"

#include <QList>

OC_MODEL_EVENT_WITHOUT_PAYLOAD(MyOperatorPresenceStatusChangedModelEvent);
OC_MODEL_EVENT_WITHOUT_PAYLOAD(MyOperatorPermissionsChangedModelEvent);

// The operator pool took a new list: the numbers of the operators added and
// removed, and the changed operators as they were before.
class OperatorPoolUpdatedModelEvent : public ModelEvent
{
public:
    // The first two lists have the same type, so swapping created and deleted numbers compiles
    // without a warning.
    OperatorPoolUpdatedModelEvent(const QList<qint64>& createdOperatorNumbers,
                                  const QList<qint64>& deletedOperatorNumbers,
                                  const QList<Operator>& oldUpdatedOperators)
        : ModelEvent(ModelEventType::OperatorPoolUpdatedModelEvent)
        , m_createdOperatorNumbers(createdOperatorNumbers)
        , m_deletedOperatorNumbers(deletedOperatorNumbers)
        , m_oldUpdatedOperators(oldUpdatedOperators)
    {
    }

    const QList<qint64>& createdOperatorNumbers() const { return m_createdOperatorNumbers; }
    const QList<qint64>& deletedOperatorNumbers() const { return m_deletedOperatorNumbers; }
    // These are the former states; a receiver compares each with the operator now in the pool to
    // see what changed.
    const QList<Operator>& oldUpdatedOperators() const { return m_oldUpdatedOperators; }

private:
    QList<qint64> m_createdOperatorNumbers;
    QList<qint64> m_deletedOperatorNumbers;
    // Whole operators are kept here, not numbers, because the pool no longer holds their old state
    // when the event describes it.
    QList<Operator> m_oldUpdatedOperators;
};
