#pragma once

#include <QString>

// Translated texts of the settings folder: the notices about missing working
// folders, the names of the events that raise alarms and the login settings.
class ConfigPhrases
{
public:
    static const QString& cannotCreateTempDirectory();
    static const QString& criticalProblemApplicationWillBeTerminated();
    static const QString& soundDirectoryNotFound();
    // %1 is the folder's path.
    static const QString& soundDirectoryNotFoundDetails();
    static const QString& reinstallingMayFixThisProblem();

    static const QString& visitorCall();
    static const QString& operatorToOperatorCall();
    static const QString& userMessage();
    static const QString& systemMessage();
    static const QString& newVisitorEnteredTheSite();
    static const QString& operatorComesOnline();
    static const QString& operatorGoesOffline();
    static const QString& operatorGoesAway();

    // Login settings, shown by the login form and the options.
    static const QString& showPassword();
    static const QString& rememberPassword();
};
