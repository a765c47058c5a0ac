#pragma once

#include "model_core/model_events/ModelEvent.h"

#include <QList>
#include <QString>

// Events about the login's state and its smaller pools.

OC_MODEL_EVENT_WITHOUT_PAYLOAD(BillingMessagesChangedModelEvent);
OC_MODEL_EVENT_WITHOUT_PAYLOAD(CannedResponsePoolUpdatedModelEvent);
OC_MODEL_EVENT_WITHOUT_PAYLOAD(IsOperatorConsoleStateLoadedUpdatedModelEvent);
OC_MODEL_EVENT_WITHOUT_PAYLOAD(AccessRestrictionsPoolUpdatedModelEvent);

// Display events were added to the list and old ones dropped by the cap.
class DisplayEventListUpdatedModelEvent : public ModelEvent
{
public:
    DisplayEventListUpdatedModelEvent(const QList<qint64>& addedDisplayEventIds,
                                      const QList<qint64>& removedDisplayEventIds)
        : ModelEvent(ModelEventType::DisplayEventListUpdatedModelEvent)
        , m_addedDisplayEventIds(addedDisplayEventIds)
        , m_removedDisplayEventIds(removedDisplayEventIds)
    {
    }

    const QList<qint64>& addedDisplayEventIds() const { return m_addedDisplayEventIds; }
    const QList<qint64>& removedDisplayEventIds() const { return m_removedDisplayEventIds; }

private:
    QList<qint64> m_addedDisplayEventIds;
    QList<qint64> m_removedDisplayEventIds;
};

// A message for the views to show to the operator.
class AppealToUserModelEvent : public ModelEvent
{
public:
    AppealToUserModelEvent(const QString& title, const QString& text)
        : ModelEvent(ModelEventType::AppealToUserModelEvent)
        , m_title(title)
        , m_text(text)
    {
    }

    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }

private:
    QString m_title;
    QString m_text;
};
