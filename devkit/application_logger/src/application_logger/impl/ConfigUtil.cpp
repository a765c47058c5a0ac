/*
 * Converts a logger configuration to a compact byte array and back, and decodes hex text into
 * bytes. The layout is a 21-byte header of version, switches, severity and limits, with its
 * numbers in little-endian order, followed by the filter text as UTF-8. The reader relies on fixed
 * offsets, so a change to the order or width of what is written must be matched there and in the
 * header size.
 */
#include "application_logger/impl/ConfigUtil.h"

#include <QDebug>
#include <QtEndian>

namespace application_logger_impl {

namespace config_util_cpp {

    constexpr char kFormatVersion = 1;
    // The sum of the fixed fields: version 1, console 1, file 1, severity 1, maximum size 8,
    // maximum number 4, filter switch 1, filter length 4.
    constexpr int kHeaderSize = 21;

    template <typename T>
    void appendLittleEndian(QByteArray& bytes, T value)
    {
        char buffer[sizeof(T)];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, sizeof(T));
    }

    template <typename T>
    T readLittleEndian(const QByteArray& bytes, int offset)
    {
        return qFromLittleEndian<T>(bytes.constData() + offset);
    }

    int hexDigitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

} // namespace config_util_cpp

QByteArray ConfigUtil::toBytes(const ApplicationLoggerConfig& config)
{
    using namespace config_util_cpp;
    const QByteArray filter = config.logEventFilterConfig().toUtf8();
    QByteArray bytes;
    bytes.reserve(kHeaderSize + filter.size());
    bytes.append(kFormatVersion);
    bytes.append(char(config.writeLogEventsToSystemConsole() ? 1 : 0));
    bytes.append(char(config.writeLogEventsToLogFile() ? 1 : 0));
    bytes.append(char(config.logSeverity().value() & 0xff));
    appendLittleEndian<qint64>(bytes, config.logFileMaximumSizeInBytes());
    appendLittleEndian<qint32>(bytes, config.logFilesMaximumNumber());
    bytes.append(char(config.isLogFilterEnabled() ? 1 : 0));
    appendLittleEndian<qint32>(bytes, qint32(filter.size()));
    bytes.append(filter);
    return bytes;
}

ApplicationLoggerConfig ConfigUtil::fromBytes(const QByteArray& bytes)
{
    using namespace config_util_cpp;
    if (bytes.size() < kHeaderSize || bytes.at(0) != kFormatVersion)
        return ApplicationLoggerConfig();
    const bool console = bytes.at(1) != 0;
    const bool file = bytes.at(2) != 0;
    // Read as a signed byte, so a stored 0xff becomes -1, which fromInt turns into Debug.
    const LogSeverity severity = LogSeverity::fromInt(qint8(bytes.at(3)));
    const qint64 maxSize = readLittleEndian<qint64>(bytes, 4);
    const qint32 maxNumber = readLittleEndian<qint32>(bytes, 12);
    const bool filterEnabled = bytes.at(16) != 0;
    const qint32 filterLength = readLittleEndian<qint32>(bytes, 17);
    // The stored length must account for exactly the bytes after the header: a two-byte filter
    // needs 23 bytes in all. Widening to 64 bits first keeps a huge length from overflowing the
    // sum, and a negative one can never match.
    if (qint64(filterLength) + kHeaderSize != bytes.size())
        return ApplicationLoggerConfig();
    const QString filter = QString::fromUtf8(bytes.mid(kHeaderSize));
    return ApplicationLoggerConfig(console, file, severity, maxSize, maxNumber, filterEnabled,
                                   filter, QString());
}

bool ConfigUtil::fromHex(const QByteArray& hexEncoded, QByteArray& result)
{
    using namespace config_util_cpp;
    if (hexEncoded.size() % 2 != 0) {
        qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
        return false;
    }
    QByteArray decoded;
    decoded.reserve(hexEncoded.size() / 2);
    for (qsizetype i = 0; i < hexEncoded.size(); i += 2) {
        const int high = hexDigitValue(hexEncoded.at(i));
        const int low = hexDigitValue(hexEncoded.at(i + 1));
        if (high < 0 || low < 0) {
            qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
            return false;
        }
        // For example, "4a" gives 4 * 16 + 10 = 74.
        decoded.append(char(high * 16 + low));
    }
    // Assigned only once the whole input has decoded, so a failed call leaves the caller's value
    // untouched.
    result = decoded;
    return true;
}

} // namespace application_logger_impl
