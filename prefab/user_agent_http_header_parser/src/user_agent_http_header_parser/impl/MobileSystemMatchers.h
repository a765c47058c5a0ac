/*
 * Declares operating system matchers that hand a name and a pattern to the OsMatcher base and then
 * override version(); two of them also narrow matches(). Their expressions are members, set up in
 * the constructor and read by const methods afterwards. makePattern() and modelVersions() are
 * static because the constructors call them before the base object exists.
 */
#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"

#include <QHash>
#include <QStringList>

namespace user_agent_http_header_parser {

// Phone and handheld systems. Most carry a table of device model codes: each
// code is one more alternative of the pattern, and a code with a version
// names the system version that the device runs.

// "(" + leading alternative + "|" + every key of the table + closing.
QString patternFromModelCodes(const QString& leadingAlternative, const QHash<QString, QString>& modelVersions,
                              const QString& closing = QStringLiteral(")"));

class BlackBerryMatcher : public OsMatcher
{
public:
    BlackBerryMatcher();
    QString version(const QString& userAgent) const override;

private:
    // Keyed by the four-digit code that m_modelCode cuts out of the text.
    QHash<QString, QString> m_modelVersions;
    VersionPattern m_modelCode;
};

class BrewMatcher : public OsMatcher
{
public:
    BrewMatcher();
    QString version(const QString& userAgent) const override;

    static QString makePattern();
    static const QHash<QString, QString>& modelVersions();

private:
    // Allows a longer gap and looser digits than the standard version search.
    VersionPattern m_brewVersion;
};

class IOsMatcher : public OsMatcher
{
public:
    IOsMatcher();
    QString version(const QString& userAgent) const override;

private:
    // Group 1 is the major number; group 2, when present, is the separator with one minor digit.
    QRegularExpression m_releaseExpression;
};

class LimoMatcher : public OsMatcher
{
public:
    LimoMatcher();
    QString version(const QString& userAgent) const override;

    static QString makePattern();
    static const QHash<QString, QString>& modelVersions();

private:
    // Same pattern as the recognition, kept for its first group.
    QRegularExpression m_alternativeExpression;
};

class MobileMatcher : public OsMatcher
{
public:
    MobileMatcher();
    // Null whatever the text says.
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

    static QString makePattern();
    static const QStringList& devicePatterns();

private:
    // A hit here overrules a device pattern that matched.
    QRegularExpression m_refusedExpression;
};

class SymbianMatcher : public OsMatcher
{
public:
    SymbianMatcher();
    QString version(const QString& userAgent) const override;

    // Fallback of version(); a new code here does not widen recognition.
    static const QHash<QString, QString>& modelVersions();

private:
    // The version is group 2; group 1 is the system name.
    QRegularExpression m_releaseExpression;
};

class WindowsCEMatcher : public OsMatcher
{
public:
    WindowsCEMatcher();
    QString version(const QString& userAgent) const override;

    static QString makePattern();
    static const QHash<QString, QString>& modelVersions();

private:
    // Looks behind the system name, not behind a model code.
    VersionPattern m_ceVersion;
};

class WindowsMobileMatcher : public OsMatcher
{
public:
    WindowsMobileMatcher();
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

    static QString makePattern();
    static const QHash<QString, QString>& modelVersions();

private:
    VersionPattern m_mobileVersion;
    // A hit makes matches() refuse the text.
    QRegularExpression m_linuxExpression;
};

class WindowsPhoneMatcher : public OsMatcher
{
public:
    WindowsPhoneMatcher();
    QString version(const QString& userAgent) const override;

    static QString makePattern();
    static const QHash<QString, QString>& modelVersions();

private:
    VersionPattern m_phoneVersion;
};

} // namespace user_agent_http_header_parser
