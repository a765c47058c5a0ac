#pragma once

#include "qtaux_gui/DpiInfo.h"

#include <QImage>
#include <QRegExp>
#include <QString>
#include <QStringList>

#include <optional>

namespace referrer_http_header_parser_impl {

// One known referring site: its id (names the icon file; may be empty), its
// display name, the host pattern searched in a referrer's match text, the
// query keys that may carry the search phrase, in priority order, and its
// category with the icon of that category's folder.
class ReferrerSource
{
public:
    // Loads the icon for the DPI when the id is not empty; a missing icon
    // stops the program.
    ReferrerSource(const QString& id, const QString& name, const QString& hostPattern, const QString& keyText,
                   int category, const DpiInfo& iconDpi);

    const QString& id() const { return m_id; }
    const QString& name() const { return m_name; }
    const QString& hostPattern() const { return m_hostPattern; }
    const QStringList& queryKeys() const { return m_queryKeys; }
    const QString& iconPath() const { return m_iconPath; }
    const QImage& icon() const { return m_icon; }
    int category() const { return m_category; }

    // The host pattern found anywhere in the text; an invalid pattern never
    // matches. The pattern is compiled on the first call and keeps its last
    // match: one thread at a time.
    bool matches(const QString& matchText) const;

    // The pattern that matches() searches for: the host pattern without the
    // optional groups it starts with, when it is not anchored. Such a group
    // cannot change whether the pattern is found anywhere (it may be empty),
    // but trying its runs from every start of the text costs quadratic time.
    static QString searchedPattern(const QString& hostPattern);

    // The resource path of the icon of an id in a category's folder; empty
    // for a category without icons.
    static QString iconPathOf(const QString& id, int category);

private:
    QString m_id;
    QString m_name;
    QString m_hostPattern;
    // Most rows are never tried (the list's index skips them), and a
    // compiled pattern takes several kilobytes.
    mutable std::optional<QRegExp> m_hostRegExp;
    QStringList m_queryKeys;
    QString m_iconPath;
    QImage m_icon;
    int m_category;
};

} // namespace referrer_http_header_parser_impl
