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
    // %1: the start of the message's text, which is back in its room's
    // editor.
    static const QString& messageMayNotHaveBeenDelivered();
    // %1: the invitation's whole text.
    static const QString& invitationMayNotHaveBeenDelivered();
};
