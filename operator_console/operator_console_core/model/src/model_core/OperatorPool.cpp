/*
 * Keeps copies of the operators in a list, with one hash by number and another by session id
 * pointing at the same objects. A new list is first sorted into created, deleted and common
 * numbers, then applied in that order, and announced once at the end. Whatever adds, removes or
 * overwrites an operator must mark the session index invalid, because it is rebuilt only on
 * lookup.
 */
#include "model_core/OperatorPool.h"

#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/model_entities/impl/ModelPhrases.h"
#include "model_core/model_events/OperatorModelEvents.h"

#include <QStringList>

OperatorPool::OperatorPool(Model* model)
    : QObject(model)
    , m_model(model)
{
}

OperatorPool::~OperatorPool()
{
    // The operators are plain heap copies without a QObject parent, so the pool must delete them
    // itself.
    qDeleteAll(m_operators);
}

void OperatorPool::setOperators(const QList<Operator*>& givenOperators)
{
    // A copy, since the caller may hand in the pool's own list.
    const QList<Operator*> operators = givenOperators;
    // The first given operator of each number.
    QHash<qint64, const Operator*> givenByNumber;
    givenByNumber.reserve(operators.size());
    QList<qint64> createdNumbers;
    for (const Operator* op : operators) {
        // A repeated number is skipped, which keeps numbers unique in the pool and createdNumbers
        // free of duplicates.
        if (givenByNumber.contains(op->operatorNumber())) {
            continue;
        }
        givenByNumber.insert(op->operatorNumber(), op);
        if (!m_operatorByNumber.contains(op->operatorNumber())) {
            createdNumbers.append(op->operatorNumber());
        }
    }
    // With 1, 2 and 3 pooled and 2, 3 and 4 given, 4 is created, 1 is deleted, and 2 and 3 are
    // common.
    QList<qint64> deletedNumbers;
    QList<qint64> commonNumbers;
    for (const Operator* op : std::as_const(m_operators)) {
        if (givenByNumber.contains(op->operatorNumber())) {
            commonNumbers.append(op->operatorNumber());
        } else {
            deletedNumbers.append(op->operatorNumber());
        }
    }

    // Newcomers get no display event, whatever their presence.
    for (qint64 number : std::as_const(createdNumbers)) {
        appendOperator(*givenByNumber.value(number));
    }
    QSet<Operator*> departed;
    departed.reserve(deletedNumbers.size());
    for (qint64 number : std::as_const(deletedNumbers)) {
        Operator* old = m_operatorByNumber.value(number);
        // Someone who drops off the list is shown as going offline, unless already Offline. This
        // reads the old object, so it must precede removeOperators.
        if (old->presenceStatus() != OperatorPresenceStatus::Offline) {
            addPresenceDisplayEvent(*old, OperatorPresenceStatus::Offline);
        }
        departed.insert(old);
    }
    removeOperators(departed);
    QList<Operator> oldUpdatedOperators;
    for (qint64 number : std::as_const(commonNumbers)) {
        const Operator* updated = givenByNumber.value(number);
        Operator* old = m_operatorByNumber.value(number);
        // Equal operators are left out of the event and keep the session index valid.
        if (*updated == *old) {
            continue;
        }
        // Copied before the overwrite below, since the event carries the former state.
        oldUpdatedOperators.append(*old);
        if (updated->presenceStatus() != old->presenceStatus()) {
            addPresenceDisplayEvent(*updated, updated->presenceStatus());
        }
        *old = *updated;
        // The object is overwritten in place, so pointers to it and its entry by number still
        // hold, but its session id may have changed.
        m_isSessionIdIndexValid = false;
    }

    emit modelEvent(OperatorPoolUpdatedModelEvent(createdNumbers, deletedNumbers, oldUpdatedOperators));
}

void OperatorPool::appendOperator(const Operator& op)
{
    auto* copy = new Operator(op);
    m_operators.append(copy);
    m_operatorByNumber.insert(copy->operatorNumber(), copy);
    m_isSessionIdIndexValid = false;
}

void OperatorPool::removeOperators(const QSet<Operator*>& departed)
{
    // In one pass: the server's list may be long, and those who left may be
    // anywhere in it.
    m_operators.removeIf([&departed](Operator* op) { return departed.contains(op); });
    // The number is read for the hash before the object is deleted.
    for (Operator* op : departed) {
        m_operatorByNumber.remove(op->operatorNumber());
        delete op;
    }
    // Otherwise the session index could still return deleted operators.
    m_isSessionIdIndexValid = false;
}

// The presence is passed apart from the operator, because a departing one is shown as Offline
// while its object still holds the last status.
void OperatorPool::addPresenceDisplayEvent(const Operator& op, OperatorPresenceStatus presenceStatus)
{
    m_model->displayEventList()->addInfo(ModelPhrases::operatorIsNow().arg(op.nickName()) + QLatin1Char(' ')
                                         + presenceStatus.displayName());
}

Operator* OperatorPool::operatorByOperatorNumber(qint64 operatorNumber) const
{
    // Gives null for an unknown number, which containsOperator relies on.
    return m_operatorByNumber.value(operatorNumber);
}

Operator* OperatorPool::operatorByOperatorSessionId(qint64 operatorSessionId) const
{
    if (!m_isSessionIdIndexValid) {
        m_operatorBySessionId.clear();
        for (Operator* op : m_operators) {
            // Where two operators share a session id, the one earlier in the list wins.
            if (!m_operatorBySessionId.contains(op->operatorSessionId())) {
                m_operatorBySessionId.insert(op->operatorSessionId(), op);
            }
        }
        m_isSessionIdIndexValid = true;
    }
    return m_operatorBySessionId.value(operatorSessionId);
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

// Runs as an update to an empty list: operators not Offline are shown going offline, and the pool
// event is emitted even if the pool was empty.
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
