#pragma once

#include <QString>

// The left tool bar's own texts.
class LeftToolBarPhrases
{
public:
    static const QString& lightMode();
    static const QString& darkMode();
};
