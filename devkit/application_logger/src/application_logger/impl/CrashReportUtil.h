#pragma once

#include <QDir>
#include <QFileInfoList>
#include <QString>

namespace application_logger_impl {

// Crash-report files: their folder, names, writing one report, listing and
// removing them. Holds no state and takes no lock.
class CrashReportUtil
{
public:
    static void handle(const QString& crashReport);
    static QDir crashReportsDir();
    static QString makeCrashReportFileName();
    static QFileInfoList crashReportFiles();
    static void removeAllCrashReports();

    static const QString s_crashReportFileNameSuffix;
};

} // namespace application_logger_impl
