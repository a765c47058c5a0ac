/*
 * Holds the table of sources and finds the one that fits a referrer. The constructor registers the
 * icon resources, fills the table from the included rows, compiles the exclusions and then builds
 * the index over the host patterns. A host lookup first tests the exclusions, then lets the index
 * propose rows that the sources themselves confirm. Table order is the priority throughout.
 */
#include "referrer_http_header_parser/impl/ReferrerSourceList.h"

#include "qtaux_gui/PrimaryScreenDpi.h"
#include "referrer_http_header_parser/ReferrerCategory.h"

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void registerReferrerIcons()
{
    Q_INIT_RESOURCE(referrer_http_header_parser);
}

namespace referrer_http_header_parser_impl {

namespace referrer_source_list_cpp {

    struct SourceRow
    {
        const char* id;
        const char* name;
        const char* hostPattern;
        const char* keys;
        int category;
    };

    const SourceRow sourceRows[] = {
#include "ReferrerSourceRows.inc"
    };

    // The text is dereferenced, so a row gives "" and not a null pointer for a missing id or key
    // list.
    QString nullIfEmpty(const char* text)
    {
        return *text ? QString::fromUtf8(text) : QString();
    }

} // namespace referrer_source_list_cpp

const ReferrerSourceList& ReferrerSourceList::instance(const DpiInfo* iconDpi)
{
    // The DPI counts only in the call that builds the list; later calls get the same list whatever
    // they pass.
    static const ReferrerSourceList list(iconDpi ? *iconDpi : primaryScreenWholeRatioDpi());
    return list;
}

ReferrerSourceList::ReferrerSourceList(const DpiInfo& iconDpi)
    : m_iconDpi(iconDpi)
{
    // Must come before addSources(), because each source with an id loads its icon from these
    // resources while it is constructed.
    registerReferrerIcons();
    addSources();
    m_exclusions = {QStringLiteral(R"(^(www\.)?google\.\S+/servicelogin/?$)"),
                    QStringLiteral(R"(^(www\.)?google\.\S+/history/find/?$)")};
    for (const QString& exclusion : std::as_const(m_exclusions))
        m_exclusionRegExps.append(QRegExp(exclusion, Qt::CaseSensitive, QRegExp::RegExp));
    // The patterns go in the order of m_sources, since findByHost() uses the row numbers of the
    // index as positions in that list.
    QStringList patterns;
    for (const ReferrerSource& source : std::as_const(m_sources))
        patterns.append(source.hostPattern());
    m_index = std::make_unique<HostPatternIndex>(patterns);
    // Kept outside m_sources, so no lookup returns it; callers reach it through secureGoogle().
    m_secureGoogle = std::make_unique<ReferrerSource>(QStringLiteral("google_secure"), QStringLiteral("Google"),
                                                      QString(), QString(), SearchEngine, m_iconDpi);
}

void ReferrerSourceList::add(const QString& id, const QString& name, const QString& hostPattern,
                             const QString& keyText, int category)
{
    m_sources.append(ReferrerSource(id, name, hostPattern, keyText, category, m_iconDpi));
}

void ReferrerSourceList::addSources()
{
    using namespace referrer_source_list_cpp;
    m_sources.reserve(std::size(sourceRows));
    for (const SourceRow& row : sourceRows) {
        add(nullIfEmpty(row.id), QString::fromUtf8(row.name), QString::fromUtf8(row.hostPattern),
            nullIfEmpty(row.keys), row.category);
    }
}

bool ReferrerSourceList::isExcluded(const QString& matchText) const
{
    for (qsizetype i = 0; i < m_exclusions.size(); ++i) {
        if (matchText.contains(m_exclusions.at(i), Qt::CaseInsensitive))
            return true;
        if (m_exclusionRegExps.at(i).indexIn(matchText) == 0)
            return true;
    }
    return false;
}

const ReferrerSource* ReferrerSourceList::findByHost(const QString& matchText) const
{
    if (isExcluded(matchText))
        return nullptr;
    const int row = m_index->findFirst(matchText, [&](int r) { return m_sources.at(r).matches(matchText); });
    // The pointer stays valid as long as the list lives, because m_sources does not change after
    // construction.
    return row < 0 ? nullptr : &m_sources.at(row);
}

const ReferrerSource* ReferrerSourceList::findByHostLinearly(const QString& matchText) const
{
    if (isExcluded(matchText))
        return nullptr;
    for (const ReferrerSource& source : m_sources) {
        if (source.matches(matchText))
            return &source;
    }
    return nullptr;
}

const ReferrerSource* ReferrerSourceList::findByName(const QString& text) const
{
    // A text with "Google Ads" also contains "Google", so the more specific name has to stand
    // earlier in the table.
    for (const ReferrerSource& source : m_sources) {
        if (text.contains(source.name(), Qt::CaseInsensitive))
            return &source;
    }
    return nullptr;
}

} // namespace referrer_http_header_parser_impl
