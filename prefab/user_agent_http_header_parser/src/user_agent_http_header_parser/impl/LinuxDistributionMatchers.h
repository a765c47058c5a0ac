#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"

#include <QHash>

namespace user_agent_http_header_parser {

// Linux distributions with version rules of their own; Debian, Fedora, Mint
// and Ubuntu add the release's code name to the version.

class ALTLinuxMatcher : public OsMatcher
{
public:
    ALTLinuxMatcher();
    QString version(const QString& userAgent) const override;

private:
    VersionPattern m_versionAfterTenCharacters;
};

class DebianMatcher : public OsMatcher
{
public:
    DebianMatcher();
    QString version(const QString& userAgent) const override;

private:
    QHash<QString, QString> m_codeNames;
};

class FedoraMatcher : public OsMatcher
{
public:
    FedoraMatcher();
    QString version(const QString& userAgent) const override;

private:
    QHash<QString, QString> m_codeNames;
    QRegularExpression m_releaseExpression;
};

class MandrivaMatcher : public OsMatcher
{
public:
    MandrivaMatcher();
    QString version(const QString& userAgent) const override;

private:
    QRegularExpression m_releaseExpression;
};

class MintMatcher : public OsMatcher
{
public:
    MintMatcher();
    QString version(const QString& userAgent) const override;

private:
    QHash<QString, QString> m_codeNames;
    QRegularExpression m_releaseExpression;
};

class RedHatMatcher : public OsMatcher
{
public:
    RedHatMatcher();
    QString version(const QString& userAgent) const override;

private:
    QRegularExpression m_releaseExpression;
};

class UbuntuMatcher : public OsMatcher
{
public:
    UbuntuMatcher();
    QString version(const QString& userAgent) const override;

private:
    QHash<QString, QString> m_codeNames;
};

// The version followed by the code name in double quotes, when the table
// names one.
QString withQuotedCodeName(const QString& version, const QHash<QString, QString>& codeNames);

} // namespace user_agent_http_header_parser
