#pragma once

#include <QString>

// The texts of the main window's status bar.
class StatusBarPhrases
{
public:
    static const QString& profile();
    static const QString& myChats();
    static const QString& monitoredChats();
    static const QString& visitors();
    static const QString& visitorsLoading();
    static const QString& onlineOperators();
    static const QString& status();
    static const QString& secure();
};
