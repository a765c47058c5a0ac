/*
 * Offers the texts as static functions, so callers need no object; each returns a reference to a
 * QString held elsewhere, not a new string.
 */
#pragma once

#include <QString>

// The translated texts of the core actions and the operator login dialog.
class CoreActionsPhrases
{
public:
    static const QString& online();
    static const QString& away();
    static const QString& sendErrorReport();
    static const QString& checkForNewVersion();
    static const QString& darkMode();
    static const QString& logoutOnAllDevices();
    static const QString& versionIsObsolete();
    static const QString& downloadLatestVersion();
    static const QString& useHelpMenu();
    static const QString& useMainToolBarButton();
    static const QString& visitChatAppsPage();

    // These serve OperatorLoginDialog; its button captions and the caption of the login action
    // come from ViewCommonsPhrases instead.
    static const QString& loginToTheChatServer();
    static const QString& accountName();
    static const QString& operatorLogin();
    static const QString& operatorPassword();
    static const QString& showPassword();
    static const QString& rememberPassword();
    static const QString& noAccountYet();
    static const QString& forgotPassword();
};
