#pragma once

#include <QString>

// The controller's texts for the operator, in the current display language.
class ControllerPhrases
{
public:
    static const QString& chatInvitationIsBlocked();
    // %1: the company login.
    static const QString& chatInvitationFeatureIsBlockedForAccount();
    // %1: the visitor's nickname.
    static const QString& visitorCallIgnored();
    // %1: the start of the message's text.
    static const QString& messageMayNotHaveBeenDelivered();
};
