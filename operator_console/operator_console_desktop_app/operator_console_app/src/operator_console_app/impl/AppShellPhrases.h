#pragma once

#include <QString>

// The application shell's translated texts: each function returns the text
// of the display language in force, or the English one where the language
// has none.
class AppShellPhrases
{
public:
    static const QString& applicationDisplayName();

    // The box of the running instance when the program is started again.
    static const QString& operatorConsoleAlreadyRunning();
    static const QString& cantRunMoreThanOneInstance();
    static const QString& createAdditionalProfilesHint();
    static const QString& openProfileManager();
    static const QString& close();

    // The application-wide actions.
    static const QString& exit();
    static const QString& profileManager();
    static const QString& language();
    static const QString& simulateDivisionByZero();
    static const QString& simulateAssertFailure();
    static const QString& simulateFatalError();
    static const QString& openLogViewer();
    static const QString& onlineUserManual();
    static const QString& faq();
    static const QString& faqShortcuts();
    static const QString& homePage();
    static const QString& prices();

    // The offer to apply a newly chosen display language.
    static const QString& applicationRestartRequired();
    static const QString& languageSettingsWillBeApplied();
    static const QString& yesRestartNow();
    static const QString& noRestartLater();

    // The profile manager's hint in its create-profile dialog.
    static const QString& newProfileHint();
};
