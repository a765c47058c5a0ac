#pragma once

#include <QString>

// The application shell's own translated texts.
class AppShellPhrases
{
public:
    static const QString& applicationDisplayName();
};
