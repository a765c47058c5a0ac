/*
 * Holds one visitor report as a plain value that is filled at construction and then read through
 * getters. A default-constructed snapshot is null, with zero numbers and empty texts. The two
 * summaries are the exception to the read-only rule: they may be passed to the constructor or set
 * later, so a reader that needs them must run after whoever fills them in.
 */
#pragma once

#include "model_core/model_entities/GeoLocationInfo.h"
#include "model_core/model_entities/Visitor.h"
#include "model_core/model_entities/VisitorCustomFields.h"
#include "model_core/model_entities/WebPage.h"

#include <QList>
#include <QString>

// One report of a visitor as the server sends it. The presence is the
// server's number; the visitor converts it.
class VisitorSnapshot
{
public:
    VisitorSnapshot() = default;
    // The last two arguments may be left out, which leaves default summaries until the setters
    // run. Five neighbouring parameters are all QString, so the compiler won't notice two of them
    // swapped.
    VisitorSnapshot(qint64 visitorId, int presenceStatus, const QString& sessionId, const QString& userAgent,
                    const QString& ipAddress, const QString& hostName, const QString& referrer,
                    const QList<WebPage>& pages, const VisitorCustomFields& customFields,
                    const GeoLocationInfo& geoLocationInfo, qint64 createdUtcMillis,
                    const Visitor::UserAgentSummary& userAgentSummary = Visitor::UserAgentSummary(),
                    const Visitor::IconTextSummary& referrerSummary = Visitor::IconTextSummary());

    bool isNull() const { return m_isNull; }
    qint64 visitorId() const { return m_visitorId; }
    int presenceStatus() const { return m_presenceStatus; }
    const QString& sessionId() const { return m_sessionId; }
    // The getters for texts, lists and objects return references into this snapshot, valid only
    // while it lives; copy the value to keep it longer.
    const QString& userAgent() const { return m_userAgent; }
    const QString& ipAddress() const { return m_ipAddress; }
    const QString& hostName() const { return m_hostName; }
    const QString& referrer() const { return m_referrer; }
    const QList<WebPage>& pages() const { return m_pages; }
    const VisitorCustomFields& customFields() const { return m_customFields; }
    const GeoLocationInfo& geoLocationInfo() const { return m_geoLocationInfo; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }
    const Visitor::UserAgentSummary& userAgentSummary() const { return m_userAgentSummary; }
    const Visitor::IconTextSummary& referrerSummary() const { return m_referrerSummary; }

    // Replaces the whole summary and leaves the raw user agent text as it was.
    void setUserAgentSummary(const Visitor::UserAgentSummary& summary) { m_userAgentSummary = summary; }
    void setReferrerSummary(const Visitor::IconTextSummary& summary) { m_referrerSummary = summary; }

    QString toString() const;

private:
    // Starts true so that a default-constructed snapshot can be told from a report whose fields
    // happen to be zero or empty.
    bool m_isNull = true;
    qint64 m_visitorId = 0;
    int m_presenceStatus = 0;
    QString m_sessionId;
    QString m_userAgent;
    QString m_ipAddress;
    QString m_hostName;
    QString m_referrer;
    QList<WebPage> m_pages;
    VisitorCustomFields m_customFields;
    GeoLocationInfo m_geoLocationInfo;
    qint64 m_createdUtcMillis = 0;
    Visitor::UserAgentSummary m_userAgentSummary;
    Visitor::IconTextSummary m_referrerSummary;
};
