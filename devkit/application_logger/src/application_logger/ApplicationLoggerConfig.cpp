/*
 * Builds, compares, prints and serialises the logger's configuration. The value constructor forces
 * the two log file limits into range, and both presets go through it. The hex functions leave the
 * byte format to ConfigUtil and only add the text layer around it. A text that is not valid hex
 * comes back as the null configuration, so callers of the decoder need to look at isNull().
 */
#include "application_logger/ApplicationLoggerConfig.h"

#include "application_logger/impl/ConfigUtil.h"

namespace application_logger_config_cpp {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace application_logger_config_cpp

// Out-of-range limits are clamped silently rather than refused: a size of 0 becomes 1048576 and a
// file count of 5000 becomes 1024. The getters may therefore return other numbers than were passed
// in. The result is non-null whatever the arguments are.
ApplicationLoggerConfig::ApplicationLoggerConfig(
    bool writeLogEventsToSystemConsole, bool writeLogEventsToLogFile, LogSeverity logSeverity,
    qint64 logFileMaximumSizeInBytes, int logFilesMaximumNumber, bool isLogFilterEnabled,
    const QString& logEventFilterConfig, const QString& logFilesDirectory)
    : m_isNull(false)
    , m_writeLogEventsToSystemConsole(writeLogEventsToSystemConsole)
    , m_writeLogEventsToLogFile(writeLogEventsToLogFile)
    , m_logSeverity(logSeverity)
    , m_logFileMaximumSizeInBytes(
          qBound(kMinLogFileSize, logFileMaximumSizeInBytes, kMaxLogFileSize))
    , m_logFilesMaximumNumber(qBound(kMinLogFilesNumber, logFilesMaximumNumber, kMaxLogFilesNumber))
    , m_isLogFilterEnabled(isLogFilterEnabled)
    , m_logEventFilterConfig(logEventFilterConfig)
    , m_logFilesDirectory(logFilesDirectory)
{
}

ApplicationLoggerConfig ApplicationLoggerConfig::initialConfig()
{
    return ApplicationLoggerConfig(true, true, LogSeverity(LogSeverity::Debug), kMinLogFileSize,
                                   10, false, QString(), QString());
}

ApplicationLoggerConfig ApplicationLoggerConfig::applicationDefault()
{
    // Differs from initialConfig() only in that both outputs, console and file, are off.
    return ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Debug),
                                   kMinLogFileSize, 10, false, QString(), QString());
}

bool ApplicationLoggerConfig::operator==(const ApplicationLoggerConfig& other) const
{
    // m_isNull is not compared, yet a default-constructed object never equals one from the value
    // constructor: its size limit is 0, while the other's is at least kMinLogFileSize.
    return m_writeLogEventsToSystemConsole == other.m_writeLogEventsToSystemConsole
        && m_writeLogEventsToLogFile == other.m_writeLogEventsToLogFile
        && m_logSeverity.value() == other.m_logSeverity.value()
        && m_logFileMaximumSizeInBytes == other.m_logFileMaximumSizeInBytes
        && m_logFilesMaximumNumber == other.m_logFilesMaximumNumber
        && m_isLogFilterEnabled == other.m_isLogFilterEnabled
        && m_logEventFilterConfig == other.m_logEventFilterConfig
        && m_logFilesDirectory == other.m_logFilesDirectory;
}

QString ApplicationLoggerConfig::toString() const
{
    using namespace application_logger_config_cpp;
    return QLatin1String("ApplicationLoggerConfig[")
        + QLatin1String("m_writeLogEventsToSystemConsole=") + boolText(m_writeLogEventsToSystemConsole)
        + QLatin1String(", m_writeLogEventsToLogFile=") + boolText(m_writeLogEventsToLogFile)
        + QLatin1String(", m_logSeverity=") + m_logSeverity.name()
        + QLatin1String(", m_logFileMaximumSizeInBytes=") + QString::number(m_logFileMaximumSizeInBytes)
        + QLatin1String(" , m_logFilesMaximumNumber=") + QString::number(m_logFilesMaximumNumber)
        + QLatin1String(" , m_isLogFilterEnabled=") + boolText(m_isLogFilterEnabled)
        + QLatin1String(" , m_logEventFilterConfig=") + m_logEventFilterConfig
        + QLatin1String(", m_logFilesDirectory=") + m_logFilesDirectory + QLatin1String("]");
}

QString ApplicationLoggerConfig::toHexString() const
{
    // Hex digits are plain ASCII, so the Latin-1 conversion loses nothing; each byte becomes two
    // characters.
    return QString::fromLatin1(application_logger_impl::ConfigUtil::toBytes(*this).toHex());
}

ApplicationLoggerConfig ApplicationLoggerConfig::fromHexString(const QString& hexString)
{
    QByteArray bytes;
    // The default constructor gives the null configuration, which tells a failed decoding apart
    // from a stored one with everything switched off.
    if (!application_logger_impl::ConfigUtil::fromHex(hexString.toUtf8(), bytes))
        return ApplicationLoggerConfig();
    return application_logger_impl::ConfigUtil::fromBytes(bytes);
}
