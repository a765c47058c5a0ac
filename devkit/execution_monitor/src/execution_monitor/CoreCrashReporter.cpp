/*
 * Writes a crash report as a critical message and notes in a process-wide atomic flag that one
 * came in.
 */
#include "execution_monitor/CoreCrashReporter.h"

#include "application_logger/LogWriter.h"

#include <QLoggingCategory>

#include <atomic>

namespace core_crash_reporter_cpp {

Q_LOGGING_CATEGORY(crashCategory, "crash")

std::atomic<bool> s_reported{false};

} // namespace core_crash_reporter_cpp

void CoreCrashReporter::onCrashReport(const QString& crashReport)
{
    using namespace core_crash_reporter_cpp;
    if (crashCategory().isCriticalEnabled()) {
        log_writer::write(QtCriticalMsg, LOG_WRITER_CONTEXT(crashCategory().categoryName()),
                          crashReport);
    }
    // Set even when the category is disabled and nothing was written.
    s_reported = true;
}

bool CoreCrashReporter::hasReported()
{
    return core_crash_reporter_cpp::s_reported;
}
