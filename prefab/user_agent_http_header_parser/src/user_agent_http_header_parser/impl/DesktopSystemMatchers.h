#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"

#include <QHash>
#include <QList>
#include <QPair>

namespace user_agent_http_header_parser {

// macOS, OS/2, Windows NT, game consoles and smart TVs.

class MacOSXMatcher : public OsMatcher
{
public:
    MacOSXMatcher();
    QString version(const QString& userAgent) const override;

private:
    QHash<QString, QString> m_codeNames;
    VersionPattern m_afterOsVersion;
};

class OS2Matcher : public OsMatcher
{
public:
    OS2Matcher();
    QString version(const QString& userAgent) const override;

private:
    QRegularExpression m_shortVersionExpression;
};

// The last resort for Windows NT texts; only NT 4.0 and older keep their
// version.
class WindowsNTMatcher : public OsMatcher
{
public:
    WindowsNTMatcher();
    QString version(const QString& userAgent) const override;
};

// The version of a game console: the text behind the console word.
class ConsoleVersion
{
public:
    ConsoleVersion(const QString& versionPattern, const QString& prefixPattern);
    // Null when the version expression does not match.
    QString find(const QString& userAgent) const;

private:
    QRegularExpression m_versionExpression;
    QRegularExpression m_prefixExpression;
};

class NintendoMatcher : public OsMatcher
{
public:
    NintendoMatcher();
    QString version(const QString& userAgent) const override;

private:
    ConsoleVersion m_consoleVersion;
    QRegularExpression m_nitroExpression;
};

class PlaystationMatcher : public OsMatcher
{
public:
    PlaystationMatcher();
    QString version(const QString& userAgent) const override;

private:
    ConsoleVersion m_consoleVersion;
};

class XboxMatcher : public OsMatcher
{
public:
    XboxMatcher();
    QString version(const QString& userAgent) const override;

private:
    ConsoleVersion m_consoleVersion;
};

// Television sets and media players; the version is the maker's name.
class SmartTVMatcher : public OsMatcher
{
public:
    SmartTVMatcher();
    QString version(const QString& userAgent) const override;

    static QString makePattern();
    // Maker name and pattern, in the order that the version rule tries them.
    static const QList<QPair<QString, QString>>& tvPatterns();

private:
    QList<QPair<QString, QRegularExpression>> m_makerExpressions;
};

} // namespace user_agent_http_header_parser
