#include "model_core/OperatorPool.h"

#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_entities/ModelPhrases.h"
#include "model_events/OperatorModelEvents.h"

#include <QStringList>

namespace
{

Operator* findByNumber(const QList<Operator*>& operators, qint64 operatorNumber)
{
    for (Operator* op : operators) {
        if (op->operatorNumber() == operatorNumber) {
            return op;
        }
    }
    return nullptr;
}

} // namespace

OperatorPool::OperatorPool(Model* model)
    : QObject(model)
    , m_model(model)
{
}

OperatorPool::~OperatorPool()
{
    qDeleteAll(m_operators);
}

void OperatorPool::setOperators(const QList<Operator*>& givenOperators)
{
    // A copy, since the caller may hand in the pool's own list.
    const QList<Operator*> operators = givenOperators;
    QList<qint64> createdNumbers;
    for (const Operator* op : operators) {
        if (!findByNumber(m_operators, op->operatorNumber()) && !createdNumbers.contains(op->operatorNumber())) {
            createdNumbers.append(op->operatorNumber());
        }
    }
    QList<qint64> deletedNumbers;
    QList<qint64> commonNumbers;
    for (const Operator* op : std::as_const(m_operators)) {
        if (findByNumber(operators, op->operatorNumber())) {
            commonNumbers.append(op->operatorNumber());
        } else {
            deletedNumbers.append(op->operatorNumber());
        }
    }

    for (qint64 number : std::as_const(createdNumbers)) {
        m_operators.append(new Operator(*findByNumber(operators, number)));
    }
    for (qint64 number : std::as_const(deletedNumbers)) {
        Operator* old = findByNumber(m_operators, number);
        if (old->presenceStatus() != OperatorPresenceStatus::Offline) {
            addPresenceDisplayEvent(*old, OperatorPresenceStatus::Offline);
        }
        m_operators.removeOne(old);
        delete old;
    }
    QList<Operator> oldUpdatedOperators;
    for (qint64 number : std::as_const(commonNumbers)) {
        const Operator* updated = findByNumber(operators, number);
        Operator* old = findByNumber(m_operators, number);
        if (*updated == *old) {
            continue;
        }
        oldUpdatedOperators.append(*old);
        if (updated->presenceStatus() != old->presenceStatus()) {
            addPresenceDisplayEvent(*updated, updated->presenceStatus());
        }
        *old = *updated;
    }

    emit modelEvent(OperatorPoolUpdatedModelEvent(createdNumbers, deletedNumbers, oldUpdatedOperators));
}

void OperatorPool::addPresenceDisplayEvent(const Operator& op, OperatorPresenceStatus presenceStatus)
{
    m_model->displayEventList()->addInfo(ModelPhrases::operatorIsNow().arg(op.nickName()) + QLatin1Char(' ')
                                         + presenceStatus.displayName());
}

Operator* OperatorPool::operatorByOperatorNumber(qint64 operatorNumber) const
{
    return findByNumber(m_operators, operatorNumber);
}

Operator* OperatorPool::operatorByOperatorSessionId(qint64 operatorSessionId) const
{
    for (Operator* op : m_operators) {
        if (op->operatorSessionId() == operatorSessionId) {
            return op;
        }
    }
    return nullptr;
}

int OperatorPool::operatorCountByPresenceStatus(OperatorPresenceStatus presenceStatus) const
{
    int count = 0;
    for (const Operator* op : m_operators) {
        if (op->presenceStatus() == presenceStatus) {
            ++count;
        }
    }
    return count;
}

void OperatorPool::reset()
{
    setOperators(QList<Operator*>());
}

QString OperatorPool::toString() const
{
    QStringList dumps;
    for (const Operator* op : m_operators) {
        dumps.append(op->toString());
    }
    return QStringLiteral("OperatorPool[") + dumps.join(QStringLiteral(", ")) + QLatin1Char(']');
}
