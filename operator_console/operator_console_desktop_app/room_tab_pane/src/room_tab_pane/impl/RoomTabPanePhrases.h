#pragma once

#include <QString>

// The translated texts of the room tab pane.
class RoomTabPanePhrases
{
public:
    static const QString& myChats();
    static const QString& monitoredChats();
    static const QString& acceptCall();
    static const QString& acceptThisCall();
    static const QString& joinChat();
    static const QString& joinThisChat();
};
