#include "application_logger/impl/ApplicationLoggerImpl.h"

#include "application_logger/impl/CrashReportUtil.h"
#include "application_logger/impl/LogFileUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRecursiveMutex>

#include <atomic>
#include <mutex>
#include <cstdio>
#include <optional>

namespace application_logger_impl {

namespace application_logger_impl_cpp {

    Q_GLOBAL_STATIC(QRecursiveMutex, s_mutex)

    // Set while this thread handles a crash report, so that the messages of that
    // handling never wait without limit for a lock the faulting thread may hold.
    thread_local int t_crashReportDepth = 0;
    thread_local int t_handlerDepth = 0;
    // Once the lock could not be had during one report, its further lines do not
    // wait again.
    thread_local bool t_crashLockGaveUp = false;

    const char kCrashCategory[] = "crash";

    QLoggingCategory::CategoryFilter s_previousCategoryFilter = nullptr;
    bool s_isCategoryFilterInstalled = false;
    // The configured severity, read without the lock by the message handler and
    // the category filter.
    std::atomic<int> s_severity{LogSeverity::Debug};

    void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        static_cast<ApplicationLoggerImpl*>(ApplicationLogger::instance())
            ->handleMessage(type, context, text);
    }

    void restoreDefaultHandler()
    {
        qInstallMessageHandler(nullptr);
        if (s_isCategoryFilterInstalled) {
            s_isCategoryFilterInstalled = false;
            QLoggingCategory::installFilter(s_previousCategoryFilter);
        }
    }

    void writeToConsole(LogSeverity severity, const QByteArray& line)
    {
        if (severity.value() <= LogSeverity::Warning) {
            std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        } else {
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fflush(stdout);
        }
    }

    class HandlerScope
    {
    public:
        HandlerScope() { ++t_handlerDepth; }
        ~HandlerScope() { --t_handlerDepth; }
    };

} // namespace application_logger_impl_cpp

bool ApplicationLoggerImpl::lockWithinCrashReportBound()
{
    using namespace application_logger_impl_cpp;
    if (t_crashReportDepth == 0) {
        s_mutex->lock();
        return true;
    }
    if (s_mutex->tryLock(t_crashLockGaveUp ? 0 : kCrashLineLockTimeoutMs))
        return true;
    t_crashLockGaveUp = true;
    return false;
}

ApplicationLoggerImpl::ApplicationLoggerImpl()
{
    using namespace application_logger_impl_cpp;
    qRegisterMetaType<LogEvent>("LogEvent");
    setConfig(ApplicationLoggerConfig::initialConfig());
    qInstallMessageHandler(messageHandler);
    s_previousCategoryFilter = QLoggingCategory::installFilter(filterCategory);
    s_isCategoryFilterInstalled = true;
    qAddPostRoutine(restoreDefaultHandler);
}

ApplicationLoggerImpl::~ApplicationLoggerImpl()
{
    using namespace application_logger_impl_cpp;
    restoreDefaultHandler();
}

void ApplicationLoggerImpl::filterCategory(QLoggingCategory* category)
{
    using namespace application_logger_impl_cpp;
    if (s_previousCategoryFilter)
        s_previousCategoryFilter(category);
    const int severity = s_severity.load();
    if (severity < LogSeverity::Debug)
        category->setEnabled(QtDebugMsg, false);
    if (severity < LogSeverity::Info)
        category->setEnabled(QtInfoMsg, false);
    if (severity < LogSeverity::Warning)
        category->setEnabled(QtWarningMsg, false);
    // Critical lines stay on: the crash category carries crash reports,
    // which are written whatever the severity.
}

bool ApplicationLoggerImpl::isHandlingOnThisThread()
{
    using namespace application_logger_impl_cpp;
    return t_handlerDepth > 0;
}

void ApplicationLoggerImpl::handleMessage(QtMsgType type, const QMessageLogContext& context,
                                          const QString& text)
{
    using namespace application_logger_impl_cpp;
    const HandlerScope handlerScope;
    const bool isCrashReport = type == QtCriticalMsg && context.category
        && qstrcmp(context.category, kCrashCategory) == 0;
    std::optional<ApplicationLogger::CrashReportScope> crashScope;
    if (isCrashReport) {
        crashScope.emplace();
        CrashReportUtil::handle(text);
    }
    // The severity first: a line that does not pass costs no text work. (The
    // lines of a crash report go on, since they may reach the console when
    // the lock cannot be had.)
    if (t_crashReportDepth == 0 && LogSeverity::fromQtMsgType(type).value() > s_severity.load(std::memory_order_relaxed))
        return;
    const LogEvent event = LogEvent::fromMessage(type, context, text);
    if (s_mutex.isDestroyed())
        return;
    if (!lockWithinCrashReportBound()) {
        // Someone holds the lock and may never let go (a faulting thread
        // waiting for this report): keep the line on the console.
        writeToConsole(event.severity(), event.text() + "\r\n");
        return;
    }
    processEvent(event);
    s_mutex->unlock();
}

void ApplicationLoggerImpl::processEvent(const LogEvent& event)
{
    using namespace application_logger_impl_cpp;
    if (event.severity().value() > m_config.logSeverity().value())
        return;
    if (m_config.isLogFilterEnabled() && !m_logEventFilter.accepts(event))
        return;
    // The console and the file take the line as text at once, and the recent
    // lines keep it; where neither takes it, the recent lines make it when
    // read.
    if (m_config.writeLogEventsToSystemConsole() || m_config.writeLogEventsToLogFile()) {
        const QByteArray line = event.text() + "\r\n";
        if (m_config.writeLogEventsToSystemConsole())
            writeToConsole(event.severity(), line);
        if (m_config.writeLogEventsToLogFile())
            LogFileUtil::write(m_config, line);
        m_recentLog.appendText(line);
    } else {
        m_recentLog.append(event);
    }
    emit logEvent(event);
}

ApplicationLoggerConfig ApplicationLoggerImpl::config() const
{
    using namespace application_logger_impl_cpp;
    QMutexLocker locker(s_mutex());
    return m_config;
}

void ApplicationLoggerImpl::setConfig(const ApplicationLoggerConfig& config)
{
    using namespace application_logger_impl_cpp;
    QMutexLocker locker(s_mutex());
    if (config == m_config)
        return;
    m_config = config;
    m_logEventFilter = LogEventFilter(config.logEventFilterConfig());
    const bool isSeverityChanged = s_severity.exchange(config.logSeverity().value()) != config.logSeverity().value();
    // Again over every category, with the new severity (the first time, from
    // the constructor, the filter is not installed yet).
    if (isSeverityChanged && s_isCategoryFilterInstalled)
        QLoggingCategory::installFilter(filterCategory);
    qInfo() << "Logs write to a log files are: "
            << (config.writeLogEventsToLogFile() ? "ENABLED" : "DISABLED");
    if (config.writeLogEventsToLogFile())
        qInfo() << "Current Logs directory: " << LogFileUtil::logsDir(config).absolutePath();
    qInfo() << "Current Crash Reports directory: "
            << CrashReportUtil::crashReportsDir().absolutePath();
}

QString ApplicationLoggerImpl::makeCrashReportFileName() const
{
    return CrashReportUtil::makeCrashReportFileName();
}

void ApplicationLoggerImpl::removeAllCrashReports()
{
    CrashReportUtil::removeAllCrashReports();
}

QString ApplicationLoggerImpl::recentLogText(int maxBytes) const
{
    using namespace application_logger_impl_cpp;
    if (s_mutex.isDestroyed() || !lockWithinCrashReportBound())
        return QString();
    // A copy shares the lines: they are made into text without the lock.
    RecentLogBuffer recentLog;
    {
        const std::unique_lock<QRecursiveMutex> locker(*s_mutex, std::adopt_lock);
        recentLog = m_recentLog;
    }
    return QString::fromUtf8(recentLog.text(maxBytes));
}

QFileInfoList ApplicationLoggerImpl::logFiles() const
{
    using namespace application_logger_impl_cpp;
    QMutexLocker locker(s_mutex());
    return LogFileUtil::logFiles(m_config);
}

QFileInfoList ApplicationLoggerImpl::crashReportFiles() const
{
    using namespace application_logger_impl_cpp;
    QMutexLocker locker(s_mutex());
    return CrashReportUtil::crashReportFiles();
}

QDir ApplicationLoggerImpl::logsDir() const
{
    using namespace application_logger_impl_cpp;
    QMutexLocker locker(s_mutex());
    return LogFileUtil::logsDir(m_config);
}

QDir ApplicationLoggerImpl::crashReportsDir() const
{
    return CrashReportUtil::crashReportsDir();
}

} // namespace application_logger_impl

ApplicationLogger::CrashReportScope::CrashReportScope()
{
    if (application_logger_impl::application_logger_impl_cpp::t_crashReportDepth++ == 0)
        application_logger_impl::application_logger_impl_cpp::t_crashLockGaveUp = false;
}

ApplicationLogger::CrashReportScope::~CrashReportScope()
{
    --application_logger_impl::application_logger_impl_cpp::t_crashReportDepth;
}
