/*
 * Appends finished log lines to one process-wide file, opening it on demand under a name made from
 * the current UTC time. The first line, a file past its size limit, a failed write or a call to
 * closeCurrentFile all lead to the same path: the next write opens a new file and then prunes the
 * oldest ones.
 */
#include "application_logger/impl/LogFileUtil.h"

#include "application_logger/impl/OutputDir.h"
#include "application_logger/impl/OutputFailure.h"

#include <QDateTime>
#include <QFile>

namespace application_logger_impl {

const QString LogFileUtil::s_logFileNameSuffix = QStringLiteral(".log");

namespace log_file_util_cpp {

    // Lives until exit without being torn down while late messages may arrive.
    Q_GLOBAL_STATIC(QFile, s_logFile)

} // namespace log_file_util_cpp

QDir LogFileUtil::logsDir(const ApplicationLoggerConfig& config)
{
    const QString configured = QDir::toNativeSeparators(config.logFilesDirectory());
    if (!configured.isEmpty() && makeOutputDir(configured, false))
        return QDir(configured);
    const QString fallback = appDataSubdirPath(QStringLiteral("logs"));
    return makeOutputDir(fallback, true) ? QDir(fallback) : QDir(QString());
}

QString LogFileUtil::makeLogFileName()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss-zzz"))
        + s_logFileNameSuffix;
}

void LogFileUtil::closeCurrentFile()
{
    using namespace log_file_util_cpp;
    // The global may already be gone during exit, and using it then would be invalid.
    if (!s_logFile.isDestroyed())
        s_logFile->close();
}

void LogFileUtil::write(const ApplicationLoggerConfig& config, const QByteArray& line)
{
    using namespace log_file_util_cpp;
    if (s_logFile.isDestroyed())
        return;
    QFile& file = *s_logFile;
    // The size is checked before writing, so a file may pass the limit by one line: with a limit
    // of 1048576, a file of 1048570 bytes still takes a line of 100.
    if (file.isOpen() && file.size() > config.logFileMaximumSizeInBytes())
        file.close();
    if (!file.isOpen()) {
        const QDir dir = logsDir(config);
        const QString path =
            QDir::toNativeSeparators(dir.absolutePath() + QLatin1Char('/') + makeLogFileName());
        file.setFileName(path);
        // NewOnly refuses an existing file, so no earlier log is overwritten. On failure this line
        // is dropped, and the next one tries again with a fresh name.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, kOwnerOnlyFile)) {
            reportOutputFailure(QStringLiteral("Cannot create file: "), path);
            return;
        }
        removeOldLogFiles(config);
    }
    if (file.write(line) <= 0 && !line.isEmpty()) {
        reportOutputFailure(QStringLiteral("Cannot write to file: "), file.fileName());
        file.close();
    }
}

QFileInfoList LogFileUtil::logFiles(const ApplicationLoggerConfig& config)
{
    // Time alone sorts the newest first; Reversed puts the oldest first, which removeOldLogFiles
    // relies on.
    return logsDir(config).entryInfoList({QLatin1Char('*') + s_logFileNameSuffix}, QDir::Files,
                                         QDir::Time | QDir::Reversed);
}

void LogFileUtil::removeOldLogFiles(const ApplicationLoggerConfig& config)
{
    QFileInfoList files = logFiles(config);
    while (files.size() > config.logFilesMaximumNumber())
        QFile::remove(files.takeFirst().absoluteFilePath());
}

} // namespace application_logger_impl
