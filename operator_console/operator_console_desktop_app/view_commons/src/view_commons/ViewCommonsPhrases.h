#pragma once

#include <QString>

// Translated texts shared by the views of several subsystems: login words,
// view names, presence words and common column titles.
class ViewCommonsPhrases
{
public:
    static const QString& login();
    static const QString& logout();
    static const QString& cancelLogin();
    static const QString& cancel();
    static const QString& information();
    static const QString& chats();
    static const QString& team();
    static const QString& visitors();
    static const QString& location();
    static const QString& events();
    static const QString& options();
    static const QString& optionsEllipsis();
    static const QString& offline();
    static const QString& choosingServer();
    static const QString& connecting();
    static const QString& reconnecting();
    static const QString& authenticating();
    static const QString& online();
    static const QString& away();
    static const QString& dateAndTime();
    static const QString& details();
    // Put before the error text of a failed web-API request.
    static const QString& errorPrefix();
};
