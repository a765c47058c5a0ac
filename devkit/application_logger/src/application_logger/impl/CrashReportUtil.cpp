/*
 * Saves each crash report as its own text file, and lists or deletes the saved ones. Saving builds
 * a name from the current UTC time, claims a file that did not exist before, then writes a header
 * and the report text in one call. The logger calls it from inside its message handler, so success
 * is announced through log_writer, which hands the line directly back to the logger.
 */
#include "application_logger/impl/CrashReportUtil.h"

#include "application_logger/LogWriter.h"
#include "application_logger/impl/OutputDir.h"
#include "application_logger/impl/OutputFailure.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QSysInfo>

namespace application_logger_impl {

const QString CrashReportUtil::s_crashReportFileNameSuffix = QStringLiteral(".log");

namespace crash_report_util_cpp {

    // Reports that arrive within one second share a time stamp; later ones get
    // "-1", "-2", ... before the suffix so that none replaces another.
    constexpr int kMaxNameAttempts = 1000;

    // Attempt 0 keeps the name; attempt 2 turns "crash-05-03-2024-10-20-30.log" into
    // "crash-05-03-2024-10-20-30-2.log".
    QString withAttemptSuffix(const QString& fileName, int attempt)
    {
        if (attempt == 0)
            return fileName;
        const QString& suffix = CrashReportUtil::s_crashReportFileNameSuffix;
        return fileName.chopped(suffix.size()) + QLatin1Char('-') + QString::number(attempt) + suffix;
    }

    QByteArray fileHeader()
    {
        const QString header =
            QLatin1String("Please, send this crash report to application manufacturer.\r\n\r\n")
            + QLatin1String("Timestamp: ") + QDateTime::currentDateTimeUtc().toString(Qt::TextDate)
            + QLatin1String("\r\n") + QLatin1String("Application: ")
            + QCoreApplication::applicationName() + QLatin1String("\r\n")
            + QLatin1String("Version: ") + QCoreApplication::applicationVersion()
            + QLatin1String("\r\n") + QLatin1String("Platform: ") + QSysInfo::prettyProductName()
            + QLatin1String("\r\n\r\n");
        return header.toUtf8();
    }

    QFileInfoList reportEntries(const QDir& dir, QDir::SortFlags sort)
    {
        return dir.entryInfoList({QLatin1Char('*') + CrashReportUtil::s_crashReportFileNameSuffix},
                                 QDir::Files, sort);
    }

} // namespace crash_report_util_cpp

void CrashReportUtil::handle(const QString& crashReport)
{
    using namespace crash_report_util_cpp;
    const QString folder = crashReportsDir().absolutePath();
    const QString baseName = makeCrashReportFileName();
    QFile file;
    QString path;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        path = QDir::toNativeSeparators(folder + QLatin1Char('/')
                                        + withAttemptSuffix(baseName, attempt));
        file.setFileName(path);
        // NewOnly makes the open fail when the name is taken, so the check and the creation are
        // one step and an existing report is not overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, kOwnerOnlyFile))
            break;
        // The open failed although no such file exists, so the name is not the obstacle and
        // another suffix would not help.
        if (!file.exists())
            break;
    }
    if (!file.isOpen()) {
        reportOutputFailure(QStringLiteral("Cannot create file: "), path);
        return;
    }
    // What fits stays in the file: its beginning names the fault.
    const QByteArray content = fileHeader() + crashReport.toUtf8();
    // A write can store fewer bytes than asked, for example on a full disk, so the count is
    // compared with the full size.
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written) {
        reportOutputFailure(QStringLiteral("Cannot write to file: "), path);
        return;
    }
    // The "default" category matters: handleMessage calls handle() only for critical messages in
    // the "crash" category, so this line does not start another report.
    log_writer::write(QtDebugMsg, LOG_WRITER_CONTEXT("default"),
                      log_writer::debugText("Wrote new Crash Report by path: ", path));
}

QDir CrashReportUtil::crashReportsDir()
{
    const QString path = appDataSubdirPath(QStringLiteral("crash_reports"));
    return makeOutputDir(path, true) ? QDir(path) : QDir(QString());
}

QString CrashReportUtil::makeCrashReportFileName()
{
    return QLatin1String("crash-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("dd-MM-yyyy-hh-mm-ss"))
        + s_crashReportFileNameSuffix;
}

QFileInfoList CrashReportUtil::crashReportFiles()
{
    using namespace crash_report_util_cpp;
    // QDir::Time alone lists the newest first; reversed, the oldest comes first. Sorting by name
    // would not give this order, since the names begin with the day of the month.
    return reportEntries(crashReportsDir(), QDir::Time | QDir::Reversed);
}

void CrashReportUtil::removeAllCrashReports()
{
    using namespace crash_report_util_cpp;
    // Files are chosen by suffix alone, so other ".log" files placed in this folder are removed
    // too.
    for (const QFileInfo& info : reportEntries(crashReportsDir(), QDir::NoSort))
        QFile::remove(info.absoluteFilePath());
}

} // namespace application_logger_impl
