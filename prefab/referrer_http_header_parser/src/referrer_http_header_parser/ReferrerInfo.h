#pragma once

#include "referrer_http_header_parser/ReferrerCategory.h"

#include <QImage>
#include <QString>

// What a referrer says about where a visitor came from: the kind of source,
// the referrer's host, the source's name and icon, the search phrase and
// whether the referrer came over a secure connection. The default record is
// null.
class ReferrerInfo
{
public:
    ReferrerInfo() = default;
    ReferrerInfo(int category, const QString& host, const QString& iconPath, const QImage& icon, const QString& name,
                 const QString& searchPhrase, bool isSecure);

    bool isNull() const { return m_isNull; }
    int category() const { return m_category; }
    const QString& host() const { return m_host; }
    const QString& iconPath() const { return m_iconPath; }
    const QImage& icon() const { return m_icon; }
    const QString& name() const { return m_name; }
    const QString& searchPhrase() const { return m_searchPhrase; }
    bool isSecure() const { return m_isSecure; }

    QString toString() const;

private:
    bool m_isNull = true;
    int m_category = NoReferrer;
    QString m_host;
    QString m_iconPath;
    QImage m_icon;
    QString m_name;
    QString m_searchPhrase;
    bool m_isSecure = false;
};
