/*
 * Holds the logger's settings as a plain value that has no setters: a change means building a new
 * object and assigning it. An object is either null, from the default constructor, or filled by
 * the value constructor, which keeps the file limits within the constants below. The hex pair
 * turns it into text for storage and back.
 */
#pragma once

#include "application_logger/LogSeverity.h"

#include <QString>

// Where the application logger writes, what passes and how log files grow.
class ApplicationLoggerConfig
{
public:
    // Bounds in bytes, both inclusive: 1 MiB (1024 * 1024) and 1 GiB (1024 * 1024 * 1024).
    static constexpr qint64 kMinLogFileSize = 1048576;
    static constexpr qint64 kMaxLogFileSize = 1073741824;
    // At least one file is kept, so a count of 0 or less becomes 1.
    static constexpr int kMinLogFilesNumber = 1;
    static constexpr int kMaxLogFilesNumber = 1024;

    // The null configuration.
    ApplicationLoggerConfig() = default;
    ApplicationLoggerConfig(bool writeLogEventsToSystemConsole, bool writeLogEventsToLogFile,
                            LogSeverity logSeverity, qint64 logFileMaximumSizeInBytes,
                            int logFilesMaximumNumber, bool isLogFilterEnabled,
                            const QString& logEventFilterConfig,
                            const QString& logFilesDirectory);

    // What the logger starts with before anyone configures it.
    static ApplicationLoggerConfig initialConfig();
    // What the settings hold when nothing decodable was stored.
    static ApplicationLoggerConfig applicationDefault();

    bool isNull() const { return m_isNull; }
    bool writeLogEventsToSystemConsole() const { return m_writeLogEventsToSystemConsole; }
    bool writeLogEventsToLogFile() const { return m_writeLogEventsToLogFile; }
    LogSeverity logSeverity() const { return m_logSeverity; }
    qint64 logFileMaximumSizeInBytes() const { return m_logFileMaximumSizeInBytes; }
    int logFilesMaximumNumber() const { return m_logFilesMaximumNumber; }
    bool isLogFilterEnabled() const { return m_isLogFilterEnabled; }
    // The two strings are returned by reference: copy them if they must outlive this object or an
    // assignment to it.
    const QString& logEventFilterConfig() const { return m_logEventFilterConfig; }
    const QString& logFilesDirectory() const { return m_logFilesDirectory; }

    bool operator==(const ApplicationLoggerConfig& other) const;
    bool operator!=(const ApplicationLoggerConfig& other) const { return !(*this == other); }

    QString toString() const;
    QString toHexString() const;
    static ApplicationLoggerConfig fromHexString(const QString& hexString);

private:
    // These initialisers describe the null configuration; the value constructor overrides them
    // all.
    bool m_isNull = true;
    bool m_writeLogEventsToSystemConsole = false;
    bool m_writeLogEventsToLogFile = false;
    LogSeverity m_logSeverity = LogSeverity(LogSeverity::Critical);
    // Zero lies below the minimum here and for the file count, so check isNull() before using
    // either limit.
    qint64 m_logFileMaximumSizeInBytes = 0;
    int m_logFilesMaximumNumber = 0;
    bool m_isLogFilterEnabled = false;
    QString m_logEventFilterConfig;
    QString m_logFilesDirectory;
};
