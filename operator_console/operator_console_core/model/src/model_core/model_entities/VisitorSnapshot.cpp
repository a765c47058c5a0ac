/*
 * Carries one server report about a visitor, as plain values, to Visitor::update(), which merges
 * it into the lasting visitor. Nothing is checked or converted here.
 */
#include "model_core/model_entities/VisitorSnapshot.h"

// A snapshot built here is non-null whatever its arguments. The presence status stays the raw
// number from the report; Visitor::update() maps it to a known value.
VisitorSnapshot::VisitorSnapshot(qint64 visitorId, int presenceStatus, const QString& sessionId,
                                 const QString& userAgent, const QString& ipAddress, const QString& hostName,
                                 const QString& referrer, const QList<WebPage>& pages,
                                 const VisitorCustomFields& customFields, const GeoLocationInfo& geoLocationInfo,
                                 qint64 createdUtcMillis, const Visitor::UserAgentSummary& userAgentSummary,
                                 const Visitor::IconTextSummary& referrerSummary)
    : m_isNull(false)
    , m_visitorId(visitorId)
    , m_presenceStatus(presenceStatus)
    , m_sessionId(sessionId)
    , m_userAgent(userAgent)
    , m_ipAddress(ipAddress)
    , m_hostName(hostName)
    , m_referrer(referrer)
    , m_pages(pages)
    , m_customFields(customFields)
    , m_geoLocationInfo(geoLocationInfo)
    , m_createdUtcMillis(createdUtcMillis)
    , m_userAgentSummary(userAgentSummary)
    , m_referrerSummary(referrerSummary)
{
}

QString VisitorSnapshot::toString() const
{
    // A null snapshot has no report to show, so it gets a fixed text instead of a row of default
    // values.
    if (m_isNull) {
        return QStringLiteral("VisitorSnapshot[Null]");
    }
    // Only the number of pages is written, and the two summaries are left out. The placeholders
    // are numbered by position, so a new field needs both a new number and an argument at the same
    // place.
    return QStringLiteral("VisitorSnapshot[m_visitorId=%1, m_presenceStatus=%2, m_sessionId=%3, m_userAgent=%4, "
                          "m_ipAddress=%5, m_hostName=%6, m_referrer=%7, m_pages.size()=%8, m_customFields=%9, "
                          "m_geoLocationInfo=%10, m_createdUtcMillis=%11]")
        .arg(QString::number(m_visitorId), QString::number(m_presenceStatus), m_sessionId, m_userAgent,
             m_ipAddress, m_hostName, m_referrer, QString::number(m_pages.size()), m_customFields.toString(),
             m_geoLocationInfo.toString(), QString::number(m_createdUtcMillis));
}
