/*
 * Collects facts about the program, the machine, the active profiles and the recent log into one
 * text. The system facts are fetched first, then written section by section through a single
 * builder, each section running from a title through its items to a break. The application's
 * configuration and logger are used without a check, so both must exist before build() is called.
 */
#include "error_report/impl/SystemInformationText.h"

#include "application_logger/ApplicationLogger.h"
#include "system_info_kit/CpuInfo.h"
#include "error_report/impl/ErrorReportTextBuilder.h"
#include "system_info_kit/OsInfo.h"
#include "system_info_kit/RamInfo.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/misc/DistributionChannel.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace system_information_text_cpp {

constexpr qint64 kBytesInMegabyte = 1048576;

// Whole megabytes, rounded down by the integer division: 1572864 bytes give "1", and anything
// below 1048576 gives "0".
QString megabytes(qint64 bytes)
{
    return QString::number(bytes / kBytesInMegabyte);
}

} // namespace system_information_text_cpp

QString SystemInformationText::build()
{
    using system_information_text_cpp::megabytes;
    // Taken once before any text is written, so the memory figures in different sections come from
    // the same moment.
    const CpuInfo cpuInfo = CpuInfo::fetch();
    const RamInfo ramInfo = RamInfo::fetch();
    const OsInfo osInfo = OsInfo::fetch();

    ErrorReportTextBuilder builder;
    builder.addSection(QStringLiteral("Application Info"));
    builder.addItem(QStringLiteral("Application Name"), QCoreApplication::applicationName());
    builder.addItem(QStringLiteral("Application Version"), QCoreApplication::applicationVersion());
    builder.addItem(QStringLiteral("Distribution Channel"), DistributionChannel::channelName());
    builder.addBreak();

    builder.addSection(QStringLiteral("Process Info"));
    builder.addItem(QStringLiteral("Process Use RAM (MB)"), megabytes(ramInfo.currentProcessRamUseInBytes()));
    builder.addItem(QStringLiteral("Process Binary Translated"),
                    cpuInfo.isProcessTranslated() ? QStringLiteral("true") : QStringLiteral("false"));
    builder.addBreak();

    builder.addSection(QStringLiteral("Hardware Info"));
    builder.addItem(QStringLiteral("CPU Name"), cpuInfo.processorName());
    builder.addItem(QStringLiteral("System Total RAM (MB)"), megabytes(ramInfo.systemTotalRamInBytes()));
    builder.addItem(QStringLiteral("System Free RAM (MB)"), megabytes(ramInfo.systemFreeRamInBytes()));
    builder.addBreak();

    builder.addSection(QStringLiteral("OS Info"));
    builder.addItem(QStringLiteral("OS Name"), osInfo.osName());
    // All processes form one item: the first name follows "OS Processes: " and each further one
    // has its own line, ended in the Windows manner. A reader that compares texts must allow for
    // the "\r".
    builder.addItem(QStringLiteral("OS Processes"), osInfo.processNames().join(QLatin1String("\r\n")));
    builder.addBreak();

    builder.addSection(QStringLiteral("Active Profiles"));
    // With no active profile the section still appears, with its title and nothing below it.
    for (const Profile* profile : ApplicationConfig::global()->profiles()) {
        if (!profile->isActive())
            continue;
        builder.addItem(QStringLiteral("----------Profile Name"), profile->profileName());
        // The profile's JSON form carries no option whose name holds a secret.
        builder.addItem(QString(),
                        QString::fromUtf8(QJsonDocument(profile->toJson()).toJson(QJsonDocument::Indented)));
    }
    builder.addBreak();

    builder.addSection(QStringLiteral("Logs"));
    // An empty log text still yields the item's line break, so the report then ends with "Logs"
    // and four "\n": one from the title, one from the item and two from the break.
    builder.addItem(QString(), ApplicationLogger::instance()->recentLogText(kMaxLogBytes));
    builder.addBreak();
    return builder.text();
}
