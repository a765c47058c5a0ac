/*
 * Stores canned responses by value and emits modelEvent whenever the list is replaced or reset.
 */
#pragma once

#include "model_core/model_entities/CannedResponse.h"

#include <QList>
#include <QObject>

class ModelEvent;

// The canned responses available to the operator, in the server's order.
class CannedResponsePool : public QObject
{
    Q_OBJECT

public:
    explicit CannedResponsePool(QObject* parent);

    void setCannedResponses(const QList<CannedResponse>& cannedResponses);
    // The reference is to the pool's own list, so its contents change with the next
    // setCannedResponses or reset; copy it to keep them.
    const QList<CannedResponse>& cannedResponses() const { return m_cannedResponses; }
    CannedResponse cannedResponseById(const QString& cannedResponseId) const;
    CannedResponse cannedResponseByTitleWithPath(const QString& titleWithPath) const;
    void reset();

signals:
    void modelEvent(const ModelEvent& event);

private:
    QList<CannedResponse> m_cannedResponses;
};
