/*
 * Turns the key/value pairs of a server answer into a checked description of an offered setup
 * file. parse() collects and converts the values in local variables and touches the members only
 * when every check has passed. Comparison and text output cover the same eight fields, so a
 * difference in any one of them, even a flag, makes two answers unequal.
 */
#include "live_update/impl/LiveUpdateInfo.h"

#include "qtaux_core/prime/StringToStringOrderedMap.h"

#include <QDebug>
#include <QRegularExpression>

namespace live_update_impl {

namespace live_update_info_cpp {

    // Accepts the two words in any letter case. Other text, such as 1, yes or nothing, returns
    // false and leaves value untouched.
    bool parseFlag(const QString& text, bool* value)
    {
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            *value = true;
        else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            *value = false;
        else
            return false;
        return true;
    }

    // The name may carry no folder, parent or drive part: setup.exe passes, while sub/setup.exe,
    // .. and C:setup.exe are refused.
    bool isPlainFileName(const QString& name)
    {
        return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
            && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
            && !name.contains(QLatin1Char(':'));
    }

} // namespace live_update_info_cpp

bool LiveUpdateInfo::parse(const StringToStringOrderedMap& params)
{
    using namespace live_update_info_cpp;
    const auto fail = [&params] {
        qCritical().noquote() << "Invalid UpdateInfo params:" << params.toString();
        return false;
    };
    // The position of a key here is its index in values, so values[3] is the text of Size. A new
    // key also needs the array size and the loop bound changed.
    static const char* const requiredKeys[] = {"Version", "Filename", "DownloadLink", "Size",
                                               "Checksum", "IsCritical", "IsNotify"};
    QString values[7];
    for (int i = 0; i < 7; ++i) {
        if (!params.find(QLatin1String(requiredKeys[i]), values[i]))
            return fail();
        values[i] = values[i].trimmed();
    }

    const Version version = Version::fromString(values[0]);
    if (version.isNull())
        return fail();
    const QString& filename = values[1];
    if (!isPlainFileName(filename))
        return fail();
    const QString& downloadLink = values[2];
    if (downloadLink.isEmpty())
        return fail();
    bool ok = false;
    // The whole text must be a decimal number that fits 64 bits: 1024 passes, while 10 KB and an
    // empty value fail.
    const qint64 size = values[3].toLongLong(&ok);
    if (!ok)
        return fail();
    const qint64 checksum = values[4].toLongLong(&ok);
    if (!ok)
        return fail();
    bool isCritical = false;
    bool isNotify = false;
    if (!parseFlag(values[5], &isCritical) || !parseFlag(values[6], &isNotify))
        return fail();
    QString sha256;
    // A missing key leaves sha256 empty and is accepted. A key that is present but malformed, or
    // empty, fails the whole answer and is not treated as missing.
    if (params.find(QStringLiteral("Sha256"), sha256)) {
        static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
        sha256 = sha256.trimmed();
        if (!hex.match(sha256).hasMatch())
            return fail();
        // One letter case keeps the same digest equal in operator==, however the server writes it.
        sha256 = sha256.toLower();
    }

    // Nothing below can fail, so the members change together or not at all.
    m_version = version;
    m_filename = filename;
    m_downloadLink = downloadLink;
    m_size = size;
    m_checksum = checksum;
    m_isCritical = isCritical;
    m_isNotify = isNotify;
    m_sha256 = sha256;
    return true;
}

QString LiveUpdateInfo::toString() const
{
    // One arg() call with all the values replaces the markers in a single pass. Chained calls
    // could replace a %1 that came in with the file name or the link.
    return QStringLiteral("LiveUpdateInfo[m_version=%1, m_filename=%2, m_downloadLink=%3, m_size=%4, m_checksum=%5, "
                          "m_isCritical=%6, m_isNotify=%7, m_sha256=%8]")
        .arg(m_version.toMajorMinorPatchString(), m_filename, m_downloadLink, QString::number(m_size),
             QString::number(m_checksum), m_isCritical ? QStringLiteral("true") : QStringLiteral("false"),
             m_isNotify ? QStringLiteral("true") : QStringLiteral("false"), m_sha256);
}

bool LiveUpdateInfo::operator==(const LiveUpdateInfo& other) const
{
    return m_version == other.m_version && m_filename == other.m_filename && m_downloadLink == other.m_downloadLink
        && m_size == other.m_size && m_checksum == other.m_checksum && m_isCritical == other.m_isCritical
        && m_isNotify == other.m_isNotify && m_sha256 == other.m_sha256;
}

} // namespace live_update_impl
