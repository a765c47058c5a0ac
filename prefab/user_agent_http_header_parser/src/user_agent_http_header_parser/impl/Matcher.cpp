/*
 * Decides whether a user agent text fits a name and reads the version from it. A Matcher compiles
 * its expressions and loads its icon once, in the constructor; matches() then tests required
 * words, pattern and exclusion, and version() gives a fixed text or the number behind the pattern.
 * The same pattern thus serves as recognition rule and as version prefix. Null and empty strings
 * differ here: a null exclusion or fixed version means that none was given.
 */
#include "user_agent_http_header_parser/impl/Matcher.h"

#include "user_agent_http_header_parser/impl/IconProvider.h"

namespace user_agent_http_header_parser {

namespace matcher_cpp {

    // Inverted greediness ends a match as early as possible, enough for a yes or no. Version
    // expressions must not use it: "10.15" would be cut to "10.1".
    constexpr QRegularExpression::PatternOptions recognitionOptions =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption;

    QRegularExpression recognitionExpression(const QString& pattern)
    {
        QRegularExpression expression(pattern, recognitionOptions);
        // Compiles now, so that the first text does not pay for it.
        expression.optimize();
        return expression;
    }

    // True when the characters stand for themselves in an expression, so a plain text search gives
    // the same answer. "OS/2" qualifies; "K.{0,1}Meleon" does not. Admitting a character with a
    // special meaning, such as the dot, would change what a pattern finds.
    bool isPlainWord(const QString& pattern)
    {
        if (pattern.isEmpty())
            return false;
        for (const QChar c : pattern) {
            const char16_t u = c.unicode();
            const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' '
                || u == '-' || u == '_' || u == '/';
            if (!plain)
                return false;
        }
        return true;
    }

    // The resource files must be named by this rule: "OS/2" becomes "os-2".
    QString iconFileName(const QString& name)
    {
        QString fileName = name;
        fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
        fileName.replace(QLatin1Char('.'), QLatin1Char('-'));
        fileName.replace(QLatin1Char('/'), QLatin1Char('-'));
        return fileName.toLower();
    }

} // namespace matcher_cpp

QRegularExpression caseInsensitiveExpression(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

QRegularExpressionMatch firstMatch(const QRegularExpression& expression, const QString& text)
{
    // The option skips Qt's check for valid UTF-16 on each match, so the text must be well formed.
    return expression.match(text, 0, QRegularExpression::NormalMatch,
                            QRegularExpression::DontCheckSubjectStringMatchOption);
}

bool containsMatch(const QRegularExpression& expression, const QString& text)
{
    return firstMatch(expression, text).hasMatch();
}

float readAsNumber(const QString& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    // Empty or unreadable text counts as 0, which callers see as a very low version.
    return ok ? value : 0.0f;
}

// Allows up to four non-digits before a number that must have two parts: "Firefox/115.0" gives
// "115.0", "Firefox 115" nothing.
VersionPattern::VersionPattern(const QString& prefixPattern)
    : VersionPattern(prefixPattern, QStringLiteral("[^\\d]{0,4}"), QStringLiteral("\\d{1,3}[.\\s_,]\\d{1,2}"), true)
{
}

// The parts are joined as text, so alternatives in the prefix need brackets, as in "(Warp|OS/2)",
// for gap and number to follow each of them.
VersionPattern::VersionPattern(const QString& prefixPattern, const QString& gapPattern,
                               const QString& numberPattern, bool normaliseSeparators)
    : m_fullExpression(caseInsensitiveExpression(prefixPattern + gapPattern + numberPattern))
    , m_prefixExpression(caseInsensitiveExpression(prefixPattern + gapPattern))
    , m_normaliseSeparators(normaliseSeparators)
{
}

QString VersionPattern::extract(const QString& text) const
{
    const QRegularExpressionMatch match = firstMatch(m_fullExpression, text);
    if (!match.hasMatch())
        return QString();
    QString version = match.captured(0);
    // "OS X 10_15_7" matches as "OS X 10_15"; without prefix and gap "10_15" is left, which
    // becomes "10.15" below. A blank as separator stays.
    version.remove(m_prefixExpression);
    if (m_normaliseSeparators) {
        version.replace(QLatin1Char('_'), QLatin1Char('.'));
        version.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return version;
}

Matcher::Matcher(const QString& name, const QString& iconPath, const QString& pattern,
                 const QString& excludePattern, const QString& fixedVersion)
    : m_isNull(false)
    , m_name(name)
    , m_iconPath(iconPath)
    , m_regExp(matcher_cpp::recognitionExpression(pattern))
    , m_fixedVersion(fixedVersion)
{
    using namespace matcher_cpp;
    if (isPlainWord(pattern)) {
        m_patternIsWord = true;
        m_patternWord = QStringMatcher(pattern, Qt::CaseInsensitive);
    }
    if (!excludePattern.isNull())
        m_excludeRegExp = recognitionExpression(excludePattern);
    // A fixed version, even an empty one, switches off reading from the text.
    if (m_fixedVersion.isNull())
        m_versionPattern = VersionPattern(pattern);
    // The first matcher built creates the provider and so settles the icon resolution; it must be
    // handed over before.
    m_icon = IconProvider::instance()->icon(m_iconPath);
}

// The default for matchers without a rule of their own; overrides can still start from
// baseVersion().
QString Matcher::version(const QString& userAgent) const
{
    return baseVersion(userAgent);
}

QString Matcher::baseVersion(const QString& userAgent) const
{
    if (m_fixedVersion.isNull())
        return m_versionPattern.extract(userAgent);
    return m_fixedVersion;
}

void Matcher::requireWords(const QStringList& words)
{
    // Replaces words set earlier. An empty list demands nothing, as containsEveryWord() is then
    // true.
    m_requiredWords = wordExpressions(words);
}

bool containsEveryWord(const QList<QRegularExpression>& words, const QString& text)
{
    for (const QRegularExpression& word : words) {
        if (!containsMatch(word, text))
            return false;
    }
    return true;
}

QList<QRegularExpression> wordExpressions(const QStringList& words)
{
    using namespace matcher_cpp;
    QList<QRegularExpression> expressions;
    for (const QString& word : words)
        expressions.append(recognitionExpression(QRegularExpression::escape(word)));
    return expressions;
}

bool Matcher::matches(const QString& userAgent) const
{
    if (!containsEveryWord(m_requiredWords, userAgent))
        return false;
    if (m_patternIsWord ? m_patternWord.indexIn(userAgent) < 0 : !containsMatch(m_regExp, userAgent))
        return false;
    // Needed because an empty expression matches any text: without this return, a matcher with no
    // exclusion would refuse everything.
    if (m_excludeRegExp.pattern().isEmpty())
        return true;
    return !containsMatch(m_excludeRegExp, userAgent);
}

QString Matcher::extractVersion(const QString& prefixPattern, const QString& userAgent)
{
    // Compiles two expressions per call; a matcher that asks often should keep a VersionPattern,
    // as MacOSXMatcher does.
    return VersionPattern(prefixPattern).extract(userAgent);
}

QString osIconFilePath(const QString& name)
{
    using namespace matcher_cpp;
    return QStringLiteral(":/os-icons/") + iconFileName(name) + QStringLiteral(".png");
}

QString browserIconFilePath(const QString& name)
{
    using namespace matcher_cpp;
    return QStringLiteral(":/browser-icons/") + iconFileName(name) + QStringLiteral(".png");
}

OsMatcher::OsMatcher(const QString& name, const QString& pattern)
    : OsMatcher(name, pattern, QString(), QString())
{
}

OsMatcher::OsMatcher(const QString& name, const QString& pattern, const QString& excludePattern,
                     const QString& fixedVersion)
    : Matcher(name, osIconFilePath(name), pattern, excludePattern, fixedVersion)
{
}

BrowserMatcher::BrowserMatcher(const QString& name, const QString& pattern)
    : BrowserMatcher(name, pattern, QString(), QString())
{
}

BrowserMatcher::BrowserMatcher(const QString& name, const QString& pattern, const QString& excludePattern,
                               const QString& fixedVersion)
    : Matcher(name, browserIconFilePath(name), pattern, excludePattern, fixedVersion)
{
}

// The name is the pattern as it stands, so "Googlebot/2.1" yields "2.1", and special characters in
// a name keep their meaning in the expression. Bots share one image, which the provider loads
// once.
BotMatcher::BotMatcher(const QString& name)
    : Matcher(name, QStringLiteral(":/browser-icons/bot.png"), name, QString(), QString())
{
}

} // namespace user_agent_http_header_parser
