#pragma once

#include <QList>
#include <QObject>

class ViewContext;

// A main window's corner-notification service. The caller decides whether a
// notification is wanted; the service builds it, lets it place itself and
// ties its life to the main window.
class CornerNotifications : public QObject
{
public:
    // A new service for the context, owned by parent.
    static CornerNotifications* create(ViewContext* viewContext, QObject* parent);

    explicit CornerNotifications(QObject* parent)
        : QObject(parent)
    {
    }

    // The list holds at least one id.
    virtual void showNewVisitorNotification(const QList<qint64>& visitorIds) = 0;
    virtual void showNewMessageNotification(qint64 roomId, qint64 textMessageId) = 0;
    virtual void showNewCallNotification(qint64 roomId) = 0;
    virtual void showOperatorPresenceChangedNotification(qint64 operatorNumber) = 0;
};
