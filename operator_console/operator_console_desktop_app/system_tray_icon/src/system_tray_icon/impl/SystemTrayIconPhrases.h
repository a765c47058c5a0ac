#pragma once

#include <QString>

// The texts of a main window's tray icon.
class SystemTrayIconPhrases
{
public:
    static const QString& accountName();
    static const QString& operatorLogin();
    static const QString& status();
    static const QString& secured();
    static const QString& myStatus();
};
