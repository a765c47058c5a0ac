#include "execution_monitor/CoreCrashReporter.h"

#include "application_logger/LogWriter.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(crashCategory, "crash")

} // namespace

void CoreCrashReporter::onCrashReport(const QString& crashReport)
{
    if (crashCategory().isCriticalEnabled()) {
        log_writer::write(QtCriticalMsg, LOG_WRITER_CONTEXT(crashCategory().categoryName()),
                          crashReport);
    }
}
