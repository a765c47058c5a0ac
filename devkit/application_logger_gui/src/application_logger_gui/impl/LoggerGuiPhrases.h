#pragma once

#include "application_logger/LogSeverity.h"

#include <QString>

// The translated texts of the log viewer and the logger settings.
class LoggerGuiPhrases
{
public:
    static const QString& logViewer();
    static const QString& writeLogEventsToSystemConsole();
    static const QString& writeLogEventsToLogFile();
    static const QString& openLogFolder();
    static const QString& enableLogEventFilter();
    static const QString& logSeverity();
    static const QString& maxSizeOfLogFileInMb();
    static const QString& maxNumberOfLogFiles();
    static const QString& fatal();
    static const QString& critical();
    static const QString& warning();
    static const QString& info();
    static const QString& debug();
    // The name of the severity; an empty text for a value outside 0 to 4.
    static const QString& severityName(LogSeverity severity);
};
