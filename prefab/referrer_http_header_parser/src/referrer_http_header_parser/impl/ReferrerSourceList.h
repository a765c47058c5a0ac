#pragma once

#include "qtaux_gui/DpiInfo.h"
#include "referrer_http_header_parser/impl/HostPatternIndex.h"
#include "referrer_http_header_parser/impl/ReferrerSource.h"

#include <QList>
#include <QRegExp>
#include <QStringList>

#include <memory>

namespace referrer_http_header_parser_impl {

// The process-wide, read-only table of known referring sources in matching
// order (the first source whose host pattern matches wins), with the two
// exclusions that keep Google's sign-in and history pages out of the search
// engines. Built once; lookups are made from one thread at a time.
class ReferrerSourceList
{
public:
    // The one table, built on first use with the icons chosen for iconDpi
    // (else for the primary screen when called on the GUI thread, else for
    // the default DPI); a caller meanwhile waits for the building to end.
    static const ReferrerSourceList& instance(const DpiInfo* iconDpi = nullptr);

    explicit ReferrerSourceList(const DpiInfo& iconDpi);

    const QList<ReferrerSource>& sources() const { return m_sources; }
    const QStringList& exclusions() const { return m_exclusions; }
    const DpiInfo& iconDpi() const { return m_iconDpi; }

    bool isExcluded(const QString& matchText) const;
    // The first source whose pattern matches; null when excluded or none.
    const ReferrerSource* findByHost(const QString& matchText) const;
    // The same answer as findByHost through a plain scan of every row.
    const ReferrerSource* findByHostLinearly(const QString& matchText) const;
    // The first source whose display name occurs in the text, ignoring case.
    const ReferrerSource* findByName(const QString& text) const;
    // The "google_secure" source that stands for a secure referrer matched by
    // a "google" row (all of them search engines named "Google"), built once.
    const ReferrerSource& secureGoogle() const { return *m_secureGoogle; }

private:
    void add(const QString& id, const QString& name, const QString& hostPattern, const QString& keyText,
             int category);
    void addSources();

    DpiInfo m_iconDpi;
    QStringList m_exclusions;
    QList<QRegExp> m_exclusionRegExps;
    QList<ReferrerSource> m_sources;
    std::unique_ptr<HostPatternIndex> m_index;
    std::unique_ptr<ReferrerSource> m_secureGoogle;
};

} // namespace referrer_http_header_parser_impl
