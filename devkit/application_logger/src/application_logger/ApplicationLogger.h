#pragma once

#include "application_logger/ApplicationLoggerConfig.h"
#include "application_logger/LogEvent.h"

#include <QDir>
#include <QFileInfoList>
#include <QObject>

// The process-wide sink of Qt's message logging: filters every message,
// writes it to the console, the log file and a buffer of recent text, and
// announces it. Critical messages in the category "crash" also become
// crash-report files.
class ApplicationLogger : public QObject
{
    Q_OBJECT

public:
    // Marks the calling thread as handling a crash report for as long as it
    // lives: the thread's log lines and recentLogText() then wait for the
    // logger's lock only a bounded time (the faulting thread may hold it for
    // good). Scopes nest.
    class CrashReportScope
    {
    public:
        CrashReportScope();
        ~CrashReportScope();
        CrashReportScope(const CrashReportScope&) = delete;
        CrashReportScope& operator=(const CrashReportScope&) = delete;
    };

    // Constructed on first use; installs itself as Qt's message handler.
    static ApplicationLogger* instance();

    virtual ApplicationLoggerConfig config() const = 0;
    virtual void setConfig(const ApplicationLoggerConfig& config) = 0;
    virtual QString makeCrashReportFileName() const = 0;
    virtual void removeAllCrashReports() = 0;
    // The buffered lines, cut to their first maxBytes (negative: all). Inside
    // a CrashReportScope an empty text when the lock could not be had in time.
    virtual QString recentLogText(int maxBytes) const = 0;
    virtual QFileInfoList logFiles() const = 0;
    virtual QFileInfoList crashReportFiles() const = 0;
    virtual QDir logsDir() const = 0;
    virtual QDir crashReportsDir() const = 0;

signals:
    void logEvent(const LogEvent& event);

protected:
    ApplicationLogger() = default;
};
