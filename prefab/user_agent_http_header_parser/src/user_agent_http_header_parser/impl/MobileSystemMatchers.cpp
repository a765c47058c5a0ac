/*
 * Recognises phone and handheld systems in a User-Agent text and works out their versions. Where a
 * matcher has makePattern() and modelVersions(), the keys of the table become alternatives of the
 * recognition pattern, so a bare device code is enough for a match. The version is then looked for
 * in the text itself, and the table is the fallback. Those tables are function-local statics
 * shared by pattern and lookup, so a code added to one takes effect in both.
 */
#include "user_agent_http_header_parser/impl/MobileSystemMatchers.h"

#include "user_agent_http_header_parser/impl/AndroidMatchers.h"

#include <QList>
#include <QPair>

namespace user_agent_http_header_parser {

namespace mobile_system_matchers_cpp {

    // Turns lists of models per version into a lookup by model: {"4.6", {"8220", "8230"}} becomes
    // 8220 -> 4.6 and 8230 -> 4.6. A model listed under two versions keeps the later one, because
    // insert() replaces.
    QHash<QString, QString> modelVersionsByVersion(const QList<QPair<QString, QStringList>>& byVersion)
    {
        QHash<QString, QString> versions;
        for (const auto& [version, models] : byVersion) {
            for (const QString& model : models)
                versions.insert(model, version);
        }
        return versions;
    }

    // The version behind the prefix, else the version of the first model code.
    QString versionOrModelVersion(const VersionPattern& versionPattern, const QString& userAgent,
                                  const QHash<QString, QString>& modelVersions)
    {
        const QString version = versionPattern.extract(userAgent);
        if (!version.isEmpty())
            return version;
        return versionOfFirstModelCode(userAgent, modelVersions);
    }

} // namespace mobile_system_matchers_cpp

QString patternFromModelCodes(const QString& leadingAlternative, const QHash<QString, QString>& modelVersions,
                              const QString& closing)
{
    QString pattern = QLatin1Char('(') + leadingAlternative;
    // Keys are joined unescaped, as expression text. QHash has no fixed order, so nothing may
    // depend on which code comes first; the leading alternative does keep its place in front.
    // LiMo's table gives "(limo|i6410)".
    for (auto it = modelVersions.cbegin(); it != modelVersions.cend(); ++it)
        pattern += QLatin1Char('|') + it.key();
    return pattern + closing;
}

// The model codes are not part of the pattern, so a text needs the word blackberry or playbook.
// The gap of m_modelCode has no length limit: the code may stand far behind the name as long as no
// other digit comes between them.
BlackBerryMatcher::BlackBerryMatcher()
    : OsMatcher(QStringLiteral("BlackBerry"), QStringLiteral("(blackberry|playbook)"), QStringLiteral("Android"),
                QString())
    , m_modelVersions(mobile_system_matchers_cpp::modelVersionsByVersion(
          {{"4.1", {"7290"}},
           {"4.2", {"8700"}},
           {"4.5", {"8100", "8110", "8120", "8130", "8300", "8310", "8320", "8800", "8820", "8830"}},
           {"4.6", {"8220", "8230"}},
           {"5.0", {"8330", "8520", "8530", "8900", "9000", "9100", "9300", "9330", "9500", "9530", "9550", "9630", "9650", "9700"}},
           {"6.0", {"9670", "9780", "9800"}},
           {"7.0", {"9350", "9360", "9370", "9380", "9620", "9790", "9810", "9850", "9860", "9900", "9930"}},
           {"7.1", {"9220", "9320"}}}))
    , m_modelCode(QStringLiteral("BlackBerry"), QStringLiteral("[^\\d]*"), QStringLiteral("\\d\\d\\d\\d"), false)
{
}

QString BlackBerryMatcher::version(const QString& userAgent) const
{
    // The base search wants one to three digits and then a separator, so "BlackBerry9700/5.0"
    // gives it nothing: after 970 comes another digit. The model code 9700 is then cut out and the
    // table answers 5.0.
    const QString version = baseVersion(userAgent);
    if (!version.isEmpty())
        return version;
    // A missing or unknown code ends in an empty string that is not null.
    return m_modelVersions.value(m_modelCode.extract(userAgent), QStringLiteral(""));
}

const QHash<QString, QString>& BrewMatcher::modelVersions()
{
    // Codes with an empty version widen the pattern without naming a version; U960 is the one that
    // does.
    static const QHash<QString, QString> table{{"C395", ""}, {"M735", ""}, {"F5151", ""}, {"F3188", ""}, {"Z431", ""}, {"P6030", ""}, {"P6020", ""}, {"P5000", ""}, {"P6010", ""}, {"VX10000", ""}, {"U960", "3.1"}};
    return table;
}

QString BrewMatcher::makePattern()
{
    return patternFromModelCodes(QStringLiteral("brew"), modelVersions());
}

BrewMatcher::BrewMatcher()
    : OsMatcher(QStringLiteral("Brew"), makePattern())
    , m_brewVersion(QStringLiteral("brew"), QStringLiteral("[^\\d]{0,5}"), QStringLiteral("\\d{1,2}\\.{0,1}\\d{1,2}"),
                    false)
{
}

QString BrewMatcher::version(const QString& userAgent) const
{
    using namespace mobile_system_matchers_cpp;
    return versionOrModelVersion(m_brewVersion, userAgent, modelVersions());
}

// Desktop Macs are kept out by the exclusion of "Intel Mac OS X", while the "like Mac OS X" of
// handheld devices is accepted by the pattern.
IOsMatcher::IOsMatcher()
    : OsMatcher(QStringLiteral("iOS"), QStringLiteral("(iOS|iPod|iPad|iPhone|like\\s+Mac\\s+OS\\s+X)"),
                QStringLiteral("webos|Intel\\s+Mac\\s+OS\\s+X|Android|nintendo"), QString())
    , m_releaseExpression(caseInsensitiveExpression(QStringLiteral("OS[^\\d]{0,5}(\\d{1,2})([._]\\d)?")))
{
}

QString IOsMatcher::version(const QString& userAgent) const
{
    // In "CPU iPhone OS 7_1_2" the groups are "7" and "_1", which gives 7.1. "OS 12" has no second
    // group and gives 12.0.
    const QRegularExpressionMatch match = firstMatch(m_releaseExpression, userAgent);
    if (!match.hasMatch())
        return QString();
    // Holds the separator too; mid(1) drops it below so that "_" and "." both end up as a dot.
    const QString minor = match.captured(2);
    return match.captured(1) + (minor.isEmpty() ? QStringLiteral(".0") : QLatin1Char('.') + minor.mid(1));
}

const QHash<QString, QString>& LimoMatcher::modelVersions()
{
    static const QHash<QString, QString> table{{"i6410", "2.0"}};
    return table;
}

QString LimoMatcher::makePattern()
{
    return patternFromModelCodes(QStringLiteral("limo"), modelVersions());
}

// The recognition pattern is compiled a second time because version() needs its first group, and
// the base class keeps its own expression private.
LimoMatcher::LimoMatcher()
    : OsMatcher(QStringLiteral("LiMo"), makePattern())
    , m_alternativeExpression(caseInsensitiveExpression(makePattern()))
{
}

QString LimoMatcher::version(const QString& userAgent) const
{
    const QString version = baseVersion(userAgent);
    if (!version.isEmpty())
        return version;
    // Group 1 tells which alternative matched: i6410 leads to 2.0, whereas the word limo is no key
    // of the table and gives an empty string.
    const QRegularExpressionMatch match = firstMatch(m_alternativeExpression, userAgent);
    if (!match.hasMatch())
        return QString();
    return modelVersions().value(match.captured(1), QStringLiteral(""));
}

// Entries are expression fragments rather than plain names, so special characters need escaping.
// Unlike the model tables, they carry no version.
const QStringList& MobileMatcher::devicePatterns()
{
    static const QStringList patterns{
        "A340", "GR700", "GS290", "GT550", "GU295",
        "GW370", "G6609", "G7300", "C3262", "C3312",
        "E2252", "S5222", "A777", "A797", "A817",
        "A847", "A897", "A927", "M6868N", "M5885",
        "M6800", "M6900", "810i", "Nokia2690", "Nokia300",
        "Nokia302", "Nokia311", "Nokia5230", "Nokia5330\\w{0,1}", "nokia5530\\w{0,1}",
        "Nokia6260\\w{0,1}", "Nokia6303\\w{0,1}classic", "Nokia6350", "Nokia6700\\w{0,1}", "Nokia7230",
        "NokiaC\\w{0,1}", "NokiaX\\w{0,1}", "C790", "P7000", "PantechP2000",
        "PantechP2020", "PantechP7040", "PantechP9020", "A667", "A597",
        "A687", "A767", "SonyEricssonW710\\w{0,1}", "Z221", "Z331",
        "F160", "MOT-A45", "MOTOQA1", "Nokia3710fold"};
    return patterns;
}

QString MobileMatcher::makePattern()
{
    // The alternatives stand without a group around them. No number is read behind this pattern,
    // since version() returns null for this matcher.
    return QStringLiteral("j2me|Java|SpreadTrum|MTK|VRE|") + devicePatterns().join(QLatin1Char('|'));
}

MobileMatcher::MobileMatcher()
    : OsMatcher(QStringLiteral("Mobile Device"), makePattern())
    , m_refusedExpression(QStringLiteral("symbian|symb|android"),
                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption)
{
    // Compiles the expression now instead of during the first calls of matches().
    m_refusedExpression.optimize();
}

bool MobileMatcher::matches(const QString& userAgent) const
{
    // A text with both Nokia5230 and SymbianOS hits a device pattern but is still refused, as is
    // one that names Android.
    return OsMatcher::matches(userAgent) && !containsMatch(m_refusedExpression, userAgent);
}

QString MobileMatcher::version(const QString&) const
{
    return QString();
}

const QHash<QString, QString>& SymbianMatcher::modelVersions()
{
    // These codes are not in the recognition pattern. They supply a version once a Symbian or
    // series name has matched.
    static const QHash<QString, QString> table{
        {"NokiaC6", "9.4"}, {"Nokia5230", "9.4"}, {"Nokia5233", "9.4"}, {"nokia5530c", "9.4"}};
    return table;
}

// The release expression leaves out the series names that the pattern accepts, so in
// "SymbianOS/9.2 Series60/3.1" the version is 9.2, and the number behind Series60 is not taken for
// it.
SymbianMatcher::SymbianMatcher()
    : OsMatcher(QStringLiteral("Symbian"), QStringLiteral("(SymbOS|SymbianOS|Symbian|Series\\s*60|Series\\s*40|S60|S40)"))
    , m_releaseExpression(
          caseInsensitiveExpression(QStringLiteral("(SymbOS|SymbianOS|Symbian)[^\\d]{0,1}(\\d{1,2}(\\.\\d{1,2})?)")))
{
}

QString SymbianMatcher::version(const QString& userAgent) const
{
    const QRegularExpressionMatch match = firstMatch(m_releaseExpression, userAgent);
    if (match.hasMatch())
        return match.captured(2);
    return versionOfFirstModelCode(userAgent, modelVersions());
}

const QHash<QString, QString>& WindowsCEMatcher::modelVersions()
{
    static const QHash<QString, QString> table{{"CV41C", "6.0"}, {"CV41W", "6.0"}};
    return table;
}

QString WindowsCEMatcher::makePattern()
{
    return patternFromModelCodes(QStringLiteral("Win\\w*\\s*CE"), modelVersions());
}

// m_ceVersion is built from the system name without the model codes, so digits that follow a code
// are not read as a version. "Windows CE 5.0" gives 5.0. The Windows Mobile and Windows Phone
// matchers do the same.
WindowsCEMatcher::WindowsCEMatcher()
    : OsMatcher(QStringLiteral("Windows CE"), makePattern())
    , m_ceVersion(QStringLiteral("Win\\w*\\s*CE"))
{
}

QString WindowsCEMatcher::version(const QString& userAgent) const
{
    using namespace mobile_system_matchers_cpp;
    return versionOrModelVersion(m_ceVersion, userAgent, modelVersions());
}

const QHash<QString, QString>& WindowsMobileMatcher::modelVersions()
{
    using namespace mobile_system_matchers_cpp;
    // Some codes begin with another one, such as T7377 with T737 and T5555 with T555. Both of each
    // pair belong to 6.5, so it does not matter which is found; keep this in mind when adding a
    // code.
    static const QHash<QString, QString> table = modelVersionsByVersion(
        {{"5.0", {"S410", "S411", "S350", "S310", "S320", "S620", "P4300", "P4500", "P3600", "P3300", "P3301", "P4350", "P6000", "P3340", "P3350", "P3400", "P6300", "X7500"}},
         {"6.0", {"S621", "S710", "S711", "S720", "S630", "S631", "S640", "S730", "P4351", "P3450", "P4000", "P3050", "P3000", "P4550", "P5500", "P5520", "P3452", "P6500", "P3650", "P3651", "P5510", "P5530", "X7501"}},
         {"6.1", {"S740", "S510", "S511", "S521", "S522", "T727", "T222", "T323", "T828", "T829", "T424", "i220", "P3470", "P3490", "P3700", "P3701", "P3051", "P3702", "X7510", "F900", "A3100"}},
         {"6.5", {"B7300", "i8000", "T8585", "T5555", "T5353", "T737", "T738", "T7377", "T3333", "T8388", "T5399", "T555", "T3320"}},
         {"2003", {"9090"}}});
    return table;
}

QString WindowsMobileMatcher::makePattern()
{
    return patternFromModelCodes(QStringLiteral("Win\\w*\\s*Mobile"), modelVersions());
}

WindowsMobileMatcher::WindowsMobileMatcher()
    : OsMatcher(QStringLiteral("Windows Mobile"), makePattern())
    , m_mobileVersion(QStringLiteral("Win\\w*\\s*Mobile"))
    , m_linuxExpression(caseInsensitiveExpression(QStringLiteral("Linux")))
{
}

bool WindowsMobileMatcher::matches(const QString& userAgent) const
{
    // A model code alone satisfies the pattern, so a text that names Linux is refused whatever
    // code it holds.
    return !containsMatch(m_linuxExpression, userAgent) && OsMatcher::matches(userAgent);
}

QString WindowsMobileMatcher::version(const QString& userAgent) const
{
    using namespace mobile_system_matchers_cpp;
    return versionOrModelVersion(m_mobileVersion, userAgent, modelVersions());
}

const QHash<QString, QString>& WindowsPhoneMatcher::modelVersions()
{
    using namespace mobile_system_matchers_cpp;
    // The lambda completes the table before it becomes const.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> versions = modelVersionsByVersion(
            {{"7.0", {"7545MBW", "FD400", "U772", "Q552", "X131e", "E6230", "E6320", "E6430", "E6530", "M6700", "L421X", "S752", "S762", "8470w", "8570p", "8570w", "8770w", "4340s", "4440s", "4441s", "4540s", "6470b", "6475b", "6570b", "E530", "Q550"}},
             {"8.0", {"PM23300"}}});
        // As expression text the dot stands for any character, so "CF.19" also accepts "CF-19".
        // The empty version means that these codes serve recognition alone.
        for (const char* code : {"CF.19", "CF.31", "CF.53", "CF.H2"})
            versions.insert(QString::fromLatin1(code), QStringLiteral(""));
        return versions;
    }();
    return table;
}

QString WindowsPhoneMatcher::makePattern()
{
    // ARM joins as an alternative without being a key of the table, so it can identify the system
    // but not its version.
    return patternFromModelCodes(QStringLiteral("Win\\w*\\s*Phone"), modelVersions(), QStringLiteral("|ARM)"));
}

// ARM alone is enough for the pattern; the exclusion keeps out texts that also name one of the
// listed TV or console platforms.
WindowsPhoneMatcher::WindowsPhoneMatcher()
    : OsMatcher(QStringLiteral("Windows Phone"), makePattern(),
                QStringLiteral("(crkey|netcast|hbbtv|nettv|sony|googletv|xbox)"), QString())
    , m_phoneVersion(QStringLiteral("Win\\w*\\s*Phone"))
{
}

QString WindowsPhoneMatcher::version(const QString& userAgent) const
{
    using namespace mobile_system_matchers_cpp;
    return versionOrModelVersion(m_phoneVersion, userAgent, modelVersions());
}

} // namespace user_agent_http_header_parser
