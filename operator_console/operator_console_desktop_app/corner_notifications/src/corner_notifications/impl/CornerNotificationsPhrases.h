/*
 * Offers each text through a static accessor returning a const reference, so no object is needed
 * and %1 is filled in on a copy.
 */
#pragma once

#include <QString>

// The translated texts of the corner notifications.
class CornerNotificationsPhrases
{
public:
    static const QString& newVisitor();
    static const QString& show();
    static const QString& ipAddress();
    // For several visitors at once; %1 is their number.
    static const QString& newVisitorsEnterTheSite();
    static const QString& messageFrom();
    static const QString& systemMessage();
    static const QString& room();
    static const QString& incomingCall();
    static const QString& accept();
    static const QString& deny();
    static const QString& visitorIsCalling();
    static const QString& operatorCallFromRoom();
    static const QString& operatorIsNow();
};
