#include "execution_monitor/CoreCrashReporter.h"

#include "application_logger/LogWriter.h"

#include <QLoggingCategory>

namespace core_crash_reporter_cpp {

Q_LOGGING_CATEGORY(crashCategory, "crash")

} // namespace core_crash_reporter_cpp

void CoreCrashReporter::onCrashReport(const QString& crashReport)
{
    using namespace core_crash_reporter_cpp;
    if (crashCategory().isCriticalEnabled()) {
        log_writer::write(QtCriticalMsg, LOG_WRITER_CONTEXT(crashCategory().categoryName()),
                          crashReport);
    }
}
