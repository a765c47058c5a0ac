#pragma once

#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringMatcher>

namespace user_agent_http_header_parser {

// An expression, case-insensitive, normal greediness; compiled on first use.
QRegularExpression caseInsensitiveExpression(const QString& pattern);
// The first match in the text, which must be valid UTF-16 (the parser
// replaces lone surrogates): the subject is not checked again for each of the
// many expressions that one text meets.
QRegularExpressionMatch firstMatch(const QRegularExpression& expression, const QString& text);
// Whether the expression matches somewhere in the text (valid UTF-16).
bool containsMatch(const QRegularExpression& expression, const QString& text);
// The whole text read as a single-precision number; 0 when it is not one.
float readAsNumber(const QString& text);

// The version found behind a prefix: the first match of prefix +
// "[^\d]{0,4}" + "\d{1,3}[.\s_,]\d{1,2}", less every match of prefix +
// "[^\d]{0,4}", with "_" and "," turned into ".". Both expressions are
// compiled once, here; the prefix is joined as text, without a group.
class VersionPattern
{
public:
    VersionPattern() = default;
    explicit VersionPattern(const QString& prefixPattern);
    // The same with other gap and number expressions, without the "_" and ","
    // replacement unless asked for.
    VersionPattern(const QString& prefixPattern, const QString& gapPattern, const QString& numberPattern,
                   bool normaliseSeparators);

    // Null when nothing matches.
    QString extract(const QString& text) const;

private:
    QRegularExpression m_fullExpression;
    QRegularExpression m_prefixExpression;
    bool m_normaliseSeparators = true;
};

// Recognises one operating system, browser or robot in a User-Agent text
// and finds its version there.
class Matcher
{
public:
    Matcher() = default;
    Matcher(const QString& name, const QString& iconPath, const QString& pattern, const QString& excludePattern,
            const QString& fixedVersion);
    virtual ~Matcher() = default;

    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    virtual QString version(const QString& userAgent) const;
    virtual bool matches(const QString& userAgent) const;

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    const QImage& icon() const { return m_icon; }
    const QString& iconPath() const { return m_iconPath; }
    QString pattern() const { return m_regExp.pattern(); }

    static QString extractVersion(const QString& prefixPattern, const QString& userAgent);

    // Words without which the pattern cannot match, each looked for first
    // (a plain word search is linear, where a pattern with ".*" between two
    // words tries every start). Only while the lists are built.
    void requireWords(const QStringList& words);

protected:
    // The base version: the fixed version, or the version behind the pattern.
    QString baseVersion(const QString& userAgent) const;

private:
    bool m_isNull = true;
    QString m_name;
    QImage m_icon;
    QString m_iconPath;
    QRegularExpression m_regExp;
    QRegularExpression m_excludeRegExp;
    QString m_fixedVersion;
    VersionPattern m_versionPattern;
    QList<QRegularExpression> m_requiredWords;
    // A pattern that is a plain word is looked for as text: the expression
    // engine's caseless match of ASCII letters, digits, blanks, "-", "_" and
    // "/" finds exactly what a case-insensitive text search finds.
    bool m_patternIsWord = false;
    QStringMatcher m_patternWord;
};

// Whether the text holds every word, with the recognition patterns' options.
bool containsEveryWord(const QList<QRegularExpression>& words, const QString& text);
QList<QRegularExpression> wordExpressions(const QStringList& words);

QString osIconFilePath(const QString& name);
QString browserIconFilePath(const QString& name);

class OsMatcher : public Matcher
{
public:
    OsMatcher() = default;
    OsMatcher(const QString& name, const QString& pattern);
    OsMatcher(const QString& name, const QString& pattern, const QString& excludePattern,
              const QString& fixedVersion);
};

class BrowserMatcher : public Matcher
{
public:
    BrowserMatcher() = default;
    BrowserMatcher(const QString& name, const QString& pattern);
    BrowserMatcher(const QString& name, const QString& pattern, const QString& excludePattern,
                   const QString& fixedVersion);
};

// A robot, recognised by its name as a whole token of the text.
class BotMatcher : public Matcher
{
public:
    BotMatcher() = default;
    explicit BotMatcher(const QString& name);
};

} // namespace user_agent_http_header_parser
