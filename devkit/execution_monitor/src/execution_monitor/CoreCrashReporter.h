#pragma once

#include <QString>

// Hands a crash report to the message logging in the category "crash", from
// where the application logger writes it to a crash-report file and the log.
class CoreCrashReporter
{
public:
    static void onCrashReport(const QString& crashReport);
    // Whether a crash report was handed on in this process.
    static bool hasReported();
};
