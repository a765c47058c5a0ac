#pragma once

#include <QString>

// The titles of the main menu's menus.
class MainMenuPhrases
{
public:
    static const QString& file();
    static const QString& view();
    static const QString& room();
    static const QString& tools();
    static const QString& help();
    static const QString& diagnostics();
    static const QString& myStatus();
};
