/*
 * Recognises desktop systems, game consoles and television sets and words their versions. The
 * constructors hand name, pattern and exclusions to OsMatcher, whose matches() does the
 * recognition; the classes here replace just version(). The desktop systems start from
 * baseVersion() and then correct, complete or drop its result. The consoles share ConsoleVersion,
 * which tells "no version found" by a null string, and Smart TV gives the maker in place of a
 * number.
 */
#include "user_agent_http_header_parser/impl/DesktopSystemMatchers.h"

#include "user_agent_http_header_parser/impl/LinuxDistributionMatchers.h"

namespace user_agent_http_header_parser {

// The exclusions are needed because the pattern is loose: "like Mac OS X" in iPhone texts contains
// "OS X", and "CrOS x86_64" contains "OS x". The code names are keyed by the form that version()
// produces: "10.15", but "11" without a minor part.
MacOSXMatcher::MacOSXMatcher()
    : OsMatcher(QStringLiteral("macOS"), QStringLiteral("(OS\\s{0,1}X|Darwin)"),
                QStringLiteral("iOS|iPod|iPad|iPhone|like\\s+Mac\\s+OS\\s+X|\\s+Cr\\s*OS\\s+"), QString())
    , m_codeNames{{"10.0", "Cheetah"}, {"10.1", "Puma"}, {"10.2", "Jaguar"}, {"10.3", "Panther"}, {"10.4", "Tiger"}, {"10.5", "Leopard"}, {"10.6", "Snow Leopard"}, {"10.7", "Lion"}, {"10.8", "Mountain Lion"}, {"10.9", "Mavericks"}, {"10.10", "Yosemite"}, {"10.11", "El Capitan"}, {"10.12", "Sierra"}, {"10.13", "High Sierra"}, {"10.14", "Mojave"}, {"10.15", "Catalina"}, {"11", "Big Sur"}, {"12", "Monterey"}}
    , m_afterOsVersion(QStringLiteral("OS\\s+"))
{
}

QString MacOSXMatcher::version(const QString& userAgent) const
{
    QString version = baseVersion(userAgent);
    // Asks just for "OS" and white space ahead of the number, so "Mac OS 10.4" gives 10.4 although
    // no "OS X" stands there.
    if (version.isEmpty())
        version = m_afterOsVersion.extract(userAgent);
    if (!version.isEmpty()) {
        bool ok = false;
        // A blank between the numbers is not turned into a dot by VersionPattern, so "10 15" fails
        // to convert; major 0 then leaves the version as it was read.
        int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok);
        if (!ok)
            major = 0;
        // "10_15_7" arrives as "10.15" and stays; "11_2_3" arrives as "11.2" and becomes "11", the
        // key of Big Sur. "Darwin/19.6" gives 19, which is no macOS version here, so nothing is
        // returned.
        if (major > 12)
            version.clear();
        else if (major > 10)
            version = QString::number(major);
    }
    return withQuotedCodeName(version, m_codeNames);
}

// Group 2 is the number and group 1 the word. The standard pattern needs two number parts; this
// one also takes "Warp 4".
OS2Matcher::OS2Matcher()
    : OsMatcher(QStringLiteral("OS/2"), QStringLiteral("(Warp|OS/2)"))
    , m_shortVersionExpression(caseInsensitiveExpression(QStringLiteral("(Warp|OS/2)[^\\d]{0,1}(\\d{1,2}(\\.\\d)?)")))
{
}

QString OS2Matcher::version(const QString& userAgent) const
{
    QString version = baseVersion(userAgent);
    if (version.isEmpty()) {
        const QRegularExpressionMatch match = firstMatch(m_shortVersionExpression, userAgent);
        if (match.hasMatch())
            version = match.captured(2);
    }
    // "Warp 4" becomes "4.0", in line with texts that give both parts.
    if (!version.isEmpty() && !version.contains(QLatin1Char('.')))
        version += QStringLiteral(".0");
    return version;
}

// A text such as "Windows NT 10.0; Xbox" fits the pattern too, so the device names are ruled out.
WindowsNTMatcher::WindowsNTMatcher()
    : OsMatcher(QStringLiteral("Windows NT"), QStringLiteral("(Win\\w*\\s*NT|Win\\w*\\s*\\d{1,2})"),
                QStringLiteral("blackberry|Nintendo|Wii|PlayStation|Xbox"), QString())
{
}

QString WindowsNTMatcher::version(const QString& userAgent) const
{
    // "Windows NT 4.0" keeps "4.0", while "Windows NT 6.1" yields a null string. An unreadable
    // version counts as 0 and is returned unchanged.
    const QString version = baseVersion(userAgent);
    return readAsNumber(version) > 4.5f ? QString() : version;
}

ConsoleVersion::ConsoleVersion(const QString& versionPattern, const QString& prefixPattern)
    : m_versionExpression(caseInsensitiveExpression(versionPattern))
    , m_prefixExpression(caseInsensitiveExpression(prefixPattern))
{
}

QString ConsoleVersion::find(const QString& userAgent) const
{
    const QRegularExpressionMatch match = firstMatch(m_versionExpression, userAgent);
    if (!match.hasMatch())
        return QString();
    // "PLAYSTATION 3; 4.55" is matched whole, loses the console word and the semicolon, and leaves
    // "3 4.55".
    QString version = match.captured(0);
    version.remove(m_prefixExpression);
    version.remove(QLatin1Char(';'));
    version.remove(QLatin1Char(')'));
    return version;
}

NintendoMatcher::NintendoMatcher()
    : OsMatcher(QStringLiteral("Nintendo"), QStringLiteral("nintendo|nitro"))
    , m_consoleVersion(QStringLiteral("nintendo\\s[\\.\\w]+"), QStringLiteral("nintendo\\s"))
    , m_nitroExpression(caseInsensitiveExpression(QStringLiteral("nitro")))
{
}

QString NintendoMatcher::version(const QString& userAgent) const
{
    const QString version = m_consoleVersion.find(userAgent);
    if (!version.isNull())
        return version;
    // Reached when no word follows "nintendo" after white space: a text with "Nitro" alone is a
    // DS.
    return containsMatch(m_nitroExpression, userAgent) ? QStringLiteral("DS") : QString();
}

PlaystationMatcher::PlaystationMatcher()
    : OsMatcher(QStringLiteral("PlayStation"), QStringLiteral("playstation"))
    , m_consoleVersion(QStringLiteral("playstation\\s[\\s\\.\\w]+([;)\\s\\d\\.]+\\d)?"),
                       QStringLiteral("playstation\\s"))
{
}

QString PlaystationMatcher::version(const QString& userAgent) const
{
    QString version = m_consoleVersion.find(userAgent);
    if (version.isNull())
        return QString();
    // Sets the firmware number apart from the model: "3 4.55" becomes "3 v.4.55" and "Vita 3.61"
    // becomes "Vita v.3.61".
    return version.replace(QLatin1Char(' '), QStringLiteral(" v."));
}

XboxMatcher::XboxMatcher()
    : OsMatcher(QStringLiteral("Xbox"), QStringLiteral("xbox"))
    , m_consoleVersion(QStringLiteral("xbox\\s[\\s\\.\\w]+([;)\\s\\d\\.]+\\d)?"), QStringLiteral("xbox\\s"))
{
}

QString XboxMatcher::version(const QString& userAgent) const
{
    const QString version = m_consoleVersion.find(userAgent);
    // "Xbox One" gives "One"; a bare "Xbox" without a word behind it is taken for the 360.
    return version.isNull() ? QStringLiteral("360") : version;
}

const QList<QPair<QString, QString>>& SmartTVMatcher::tvPatterns()
{
    static const QList<QPair<QString, QString>> patterns{
        {"Google Chromecast", "CrKey"},
        {"LG NetCast TV", "(lg\\snetcast.tv|netcast)"},
        {"Philips NETTV", "philipstv|nettv"},
        {"Panasonic Smart Viera", "viera"},
        {"Roku TV", "roku"},
        {"Samsung Smart TV", "maple|smart-?tv"},
        {"Sharp Aquos TV", "espial"},
        {"Sony Smart TV", "sony(dtv|bdp)"},
        {"Toshiba Smart TV", "tsbnettv"}};
    return patterns;
}

// Joins the maker patterns into one alternation, so a new row in tvPatterns() serves both
// recognition and version(). Static because the constructor calls it before the base class exists.
// "opera tv" belongs to no maker: such a text is recognised but may have an empty version.
QString SmartTVMatcher::makePattern()
{
    QString pattern = QStringLiteral("(opera\\stv");
    for (const auto& [maker, makerPattern] : tvPatterns())
        pattern += QLatin1Char('|') + makerPattern;
    return pattern + QLatin1Char(')');
}

// A text like "SMART-TV; Tizen 2.3" fits the pattern, but hbbtv and tizen rule it out.
SmartTVMatcher::SmartTVMatcher()
    : OsMatcher(QStringLiteral("Smart TV"), makePattern(), QStringLiteral("hbbtv|tizen"), QString())
{
    for (const auto& [maker, makerPattern] : tvPatterns())
        m_makerExpressions.append({maker, caseInsensitiveExpression(makerPattern)});
}

QString SmartTVMatcher::version(const QString& userAgent) const
{
    // The first maker found wins, so the order of the rows matters when a text fits several.
    for (const auto& [maker, expression] : m_makerExpressions) {
        if (containsMatch(expression, userAgent))
            return maker;
    }
    return QString();
}

} // namespace user_agent_http_header_parser
