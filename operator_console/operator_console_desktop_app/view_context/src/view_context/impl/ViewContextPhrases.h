#pragma once

#include <QString>

// Translated texts of the view context: why an own message cannot be edited.
class ViewContextPhrases
{
public:
    static const QString& youMustBeLoggedIn();
    static const QString& editingDisabledByAccountAdmin();
    static const QString& youCanEditThreeLatestMessages();
};
