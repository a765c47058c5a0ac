#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"

#include <QHash>

namespace user_agent_http_header_parser {

// Android, named by the word or by a device's model code, with the release's
// code name.
class AndroidMatcher : public OsMatcher
{
public:
    AndroidMatcher();
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

    static QString makePattern();
    static const QHash<QString, QString>& modelVersions();
    QString codeName(const QString& version) const;

private:
    VersionPattern m_androidVersion;
    QRegularExpression m_windowsExpression;
    QRegularExpression m_majorOnlyExpression;
};

// Android television sets, which the Android matcher refuses.
class AndroidTVMatcher : public OsMatcher
{
public:
    AndroidTVMatcher();
    QString version(const QString& userAgent) const override;

    static const AndroidMatcher* androidMatcher();
};

// Splits the text into runs of ASCII letters and digits (what a separator
// expression of white space, non-word characters and "_" leaves) and gives
// the first non-empty value that the table holds for a run.
QString versionOfFirstModelCode(const QString& userAgent, const QHash<QString, QString>& modelVersions);

} // namespace user_agent_http_header_parser
