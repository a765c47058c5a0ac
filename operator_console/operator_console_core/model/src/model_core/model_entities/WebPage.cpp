/*
 * Builds, compares and prints one visited page.
 */
#include "model_core/model_entities/WebPage.h"

WebPage::WebPage(int index, const QString& location, qint64 enterUtcMillis, qint64 exitUtcMillis)
    : m_isNull(false)
    , m_index(index)
    , m_location(location)
    , m_enterUtcMillis(enterUtcMillis)
    , m_exitUtcMillis(exitUtcMillis)
{
}

// A null page equals one built from 0, an empty location, 0 and 0.
bool WebPage::operator==(const WebPage& other) const
{
    return m_index == other.m_index && m_location == other.m_location && m_enterUtcMillis == other.m_enterUtcMillis
        && m_exitUtcMillis == other.m_exitUtcMillis;
}

QString WebPage::toString() const
{
    if (m_isNull) {
        return QStringLiteral("Page[Null]");
    }
    // One arg() call fills all four markers at once, so percent signs in a location stay intact.
    // With chained calls, the "%3" in "/a%3Ab" would be replaced by the enter time.
    return QStringLiteral("Page[m_index=%1, m_location=%2, m_enterUtcMillis=%3, m_exitUtcMillis=%4]")
        .arg(QString::number(m_index), m_location, QString::number(m_enterUtcMillis),
             QString::number(m_exitUtcMillis));
}
