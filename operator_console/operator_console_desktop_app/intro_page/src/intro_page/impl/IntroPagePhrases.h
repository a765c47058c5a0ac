#pragma once

#include <QString>

// The help texts of the intro page's offline pages, as HTML. Those with a
// link build it once, on their first call.
class IntroPagePhrases
{
public:
    static const QString& cannotConnectToChatServer();
    static const QString& toResolveConnectionProblem();
    static const QString& ensureInternetConnectionWorks();
    static const QString& checkForUpdates();
    static const QString& checkProxySettings();
    static const QString& tryBrowserBasedConsole();
    static const QString& checkFirewallAndAntivirus();
    static const QString& submitErrorReport();
    static const QString& serviceIntroduction();
    static const QString& alreadyRegisteredClickLogin();
    static const QString& signupForTrialWithLink();
    static const QString& signupForTrial();
};
