#pragma once

#include <QString>

// The model's user-visible texts in the current display language.
class ModelPhrases
{
public:
    static const QString& online();
    static const QString& offline();
    static const QString& away();
    static const QString& visitorCallMissed();
    static const QString& visitorCallAccepted();
    static const QString& nickname();
    // "%1" stands for the operator's nick name.
    static const QString& operatorIsNow();
    static const QString& cannotInitiateProactiveChatTitle();
    static const QString& proactiveChatNotPossibleWhenAway();
    static const QString& changeConsoleStatusToOnlineFirst();
    static const QString& cannotInitiateProactiveChat();
    static const QString& visitorAlreadyChatting();
    // "%1" stands for the whole text of the message.
    static const QString& unsentMessageOfClosedChat();
};
