#pragma once

#include <QString>

// Translated texts shared by the views of several subsystems: login words,
// view names, presence words, common column titles and the other texts that
// more than one view shows.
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

    // Visitor facts: column titles and labels of the visitor views.
    static const QString& visitorLocation();
    static const QString& localTime();
    static const QString& ip();
    static const QString& ipAddress();
    static const QString& ipAddressLabel();
    static const QString& host();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& userAgent();
    static const QString& navigations();
    static const QString& currentPage();
    static const QString& currentPageLabel();
    static const QString& duration();
    static const QString& customFields();

    // Column menus and selection.
    static const QString& ascendingOrder();
    static const QString& descendingOrder();
    static const QString& hideColumn();
    static const QString& selectAll();
    static const QString& copyToClipboard();

    // Words of the window, its menus and its tray icon.
    static const QString& general();
    static const QString& close();
    static const QString& send();
    static const QString& room();
    static const QString& departments();
    static const QString& myStatus();
    static const QString& statusLabel();
    static const QString& operatorLogin();
    static const QString& darkMode();
};
