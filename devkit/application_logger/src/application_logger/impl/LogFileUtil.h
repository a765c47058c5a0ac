#pragma once

#include "application_logger/ApplicationLoggerConfig.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfoList>

namespace application_logger_impl {

// The log files on disk: the logs folder, the current file, roll-over at the
// configured size and pruning beyond the configured number. Called only by
// the application logger under its lock.
class LogFileUtil
{
public:
    static QDir logsDir(const ApplicationLoggerConfig& config);
    static void write(const ApplicationLoggerConfig& config, const QByteArray& line);
    static QFileInfoList logFiles(const ApplicationLoggerConfig& config);
    static void removeOldLogFiles(const ApplicationLoggerConfig& config);

    static QString makeLogFileName();
    // Closes the current file; the next line starts a new one.
    static void closeCurrentFile();

    static const QString s_logFileNameSuffix;
};

} // namespace application_logger_impl
