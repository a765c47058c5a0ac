#pragma once

#include "application_logger/ApplicationLogger.h"
#include "application_logger/impl/LogEventFilter.h"
#include "application_logger/impl/RecentLogBuffer.h"

#include <QLoggingCategory>

namespace application_logger_impl {

class ApplicationLoggerImpl : public ApplicationLogger
{
    Q_OBJECT

public:
    // How long a crash report's own log lines wait for the lock, which the
    // faulting thread may be holding while the report is shown elsewhere.
    static constexpr int kCrashLineLockTimeoutMs = 2000;

    ApplicationLoggerImpl();
    ~ApplicationLoggerImpl() override;

    ApplicationLoggerConfig config() const override;
    void setConfig(const ApplicationLoggerConfig& config) override;
    QString makeCrashReportFileName() const override;
    void removeAllCrashReports() override;
    QString recentLogText(int maxBytes) const override;
    QFileInfoList logFiles() const override;
    QFileInfoList crashReportFiles() const override;
    QDir logsDir() const override;
    QDir crashReportsDir() const override;

    void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // True while this thread runs the message handler.
    static bool isHandlingOnThisThread();

private:
    // Turns the levels the configured severity lets through on in every
    // logging category, on top of the filter installed before, so that a
    // line of a switched-off level costs its writer nothing.
    static void filterCategory(QLoggingCategory* category);
    // Takes the lock; inside a crash-report scope only within the bound,
    // returning false (and waiting no more during that report) when missed.
    static bool lockWithinCrashReportBound();
    void processEvent(const LogEvent& event);

    ApplicationLoggerConfig m_config;
    LogEventFilter m_logEventFilter;
    RecentLogBuffer m_recentLog;
};

} // namespace application_logger_impl
