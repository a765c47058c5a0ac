#pragma once

#include "model_core/model_entities/Operator.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class Model;
class ModelEvent;

// The company's operators as the server last reported them. A new list is
// diffed against the pool: operators keep their objects and places, changes
// of presence become display events, and the difference is announced in
// one OperatorPoolUpdatedModelEvent. Lookups by number and by session id
// go through hash indexes beside the list.
class OperatorPool : public QObject
{
    Q_OBJECT

public:
    explicit OperatorPool(Model* model);
    ~OperatorPool() override;

    // Takes copies of the given operators; the caller keeps its objects.
    void setOperators(const QList<Operator*>& operators);
    const QList<Operator*>& operators() const { return m_operators; }
    Operator* operatorByOperatorNumber(qint64 operatorNumber) const;
    Operator* operatorByOperatorSessionId(qint64 operatorSessionId) const;
    bool containsOperator(qint64 operatorNumber) const { return operatorByOperatorNumber(operatorNumber) != nullptr; }
    int operatorCountByPresenceStatus(OperatorPresenceStatus presenceStatus) const;
    void reset();

    QString toString() const;

signals:
    void modelEvent(const ModelEvent& event);

private:
    void addPresenceDisplayEvent(const Operator& op, OperatorPresenceStatus presenceStatus);
    void appendOperator(const Operator& op);
    // Removes the operators from the pool and deletes them.
    void removeOperators(const QSet<Operator*>& departed);

    Model* m_model;
    QList<Operator*> m_operators;
    // Each pooled operator by its number; numbers are unique in the pool.
    QHash<qint64, Operator*> m_operatorByNumber;
    // The first pooled operator of each session id, made again on the first
    // lookup after a change.
    mutable QHash<qint64, Operator*> m_operatorBySessionId;
    mutable bool m_isSessionIdIndexValid = true;
};
