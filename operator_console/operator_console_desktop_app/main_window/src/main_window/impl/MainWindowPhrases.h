#pragma once

#include <QString>

// The translated texts of the main window's own parts: action captions and
// tool tips, window titles, button captions, the login-error boxes, the
// file-transfer refusals and the lines of the About box. Each returns its
// text in the display language of the moment of the call (English where a
// language has no entry).
class MainWindowPhrases
{
public:
    // Window-level actions.
    static const QString& close();
    static const QString& aboutOperatorConsole();
    static const QString& mainMenu();

    // Action classes of the main window.
    static const QString& showOperatorConsole();
    static const QString& hideTo();
    static const QString& systemTray();
    static const QString& cannedResponses();
    static const QString& blockedIps();
    static const QString& optionDisabledByAdmin();
    static const QString& menuBar();
    static const QString& sidebar();
    static const QString& statusBar();
    static const QString& splitMode();
    static const QString& filesTransferManager();

    // About box, in the order the box shows them.
    static const QString& aboutLiveChatOperatorConsole();
    static const QString& operatorConsoleVersion();
    static const QString& build();
    static const QString& platform();
    static const QString& distributionChannel();
    static const QString& legalNotice();
    static const QString& companyName();
    static const QString& streetAddress();
    static const QString& cityStateZip();
    static const QString& nationwideTollFree();
    static const QString& cityPhoneLabel();
    static const QString& fax();
    static const QString& serviceOfferedUnderThe();
    static const QString& termsOfService();
    static const QString& ok();

    // The no-such-account box; %1 is the account name.
    static const QString& noSuchAccount();
    static const QString& accountNotFound();
    static const QString& checkAccountNameSpelling();
    static const QString& contactCustomerServiceIfLoginProblemsPersist();
    static const QString& moreInfo();

    // The operator-login-error box.
    static const QString& operatorLoginError();

    // The box of an account without a chat server that has secure
    // addresses; %1 is the account name.
    static const QString& noSecureConnection();
    static const QString& noSecureChatServer();
    static const QString& contactCustomerService();

    // Sending a screenshot or files to a chat.
    static const QString& sendScreenshotToCurrentChatRoom();
    static const QString& send();
    static const QString& copyToClipboard();
    static const QString& cannotTransferFile();
    static const QString& cannotTransferFileInviteVisitorFirst();
};
