/*
 * Keeps one visitor's current state, filled from snapshots and asked for its time on site, its
 * staleness and a text dump. The constructor fixes the id and hands over to update(), which later
 * snapshots of the same visitor go through as well. Plain fields are overwritten, while pages are
 * merged into m_navigations, whose last page and update time feed fullDurationMillis() and
 * isObsolete().
 */
#include "model_entities/Visitor.h"

#include "model_entities/VisitorSnapshot.h"
#include "time/WallClock.h"

#include <QDebug>
#include <QtNumeric>

Visitor::UserAgentSummary::UserAgentSummary(const QString& browserDisplayText, const QImage& browserIcon,
                                            const QString& osDisplayText, const QImage& osIcon)
    : m_isNull(false)
    , m_browserDisplayText(browserDisplayText)
    , m_browserIcon(browserIcon)
    , m_osDisplayText(osDisplayText)
    , m_osIcon(osIcon)
{
}

Visitor::IconTextSummary::IconTextSummary(const QString& name, const QImage& icon, const QString& text)
    : m_isNull(false)
    , m_name(name)
    , m_icon(icon)
    , m_text(text)
{
}

Visitor::Visitor() = default;

Visitor::Visitor(const VisitorSnapshot& snapshot)
    : m_visitorId(snapshot.visitorId())
    , m_presenceStatus(VisitorPresenceStatus::OnSite)
{
    // The initializer list has already set the id, so the check in update() passes here.
    update(snapshot);
}

void Visitor::update(const VisitorSnapshot& snapshot)
{
    // A snapshot of another visitor is logged and dropped before any field is touched, so two
    // visitors' data cannot mix.
    if (snapshot.visitorId() != m_visitorId) {
        qCritical() << "Wrong visitorId" << snapshot.visitorId() << m_visitorId;
        return;
    }
    m_presenceStatus = VisitorPresenceStatus::fromInt(snapshot.presenceStatus());
    m_sessionId = snapshot.sessionId();
    m_userAgent = snapshot.userAgent();
    m_ipAddress = snapshot.ipAddress();
    m_hostName = snapshot.hostName();
    m_referrer = snapshot.referrer();
    // Pages missing from this snapshot stay stored, and a snapshot without pages leaves the update
    // time as it was.
    for (const WebPage& page : snapshot.pages()) {
        m_navigations.addOrUpdatePage(page);
    }
    m_customFields = snapshot.customFields();
    m_geoLocationInfo = snapshot.geoLocationInfo();
    m_createdUtcMillis = snapshot.createdUtcMillis();
    m_userAgentSummary = snapshot.userAgentSummary();
    m_referrerSummary = snapshot.referrerSummary();
}

qint64 Visitor::fullDurationMillis() const
{
    if (m_createdUtcMillis == 0) {
        qWarning() << "m_createdUtcMillis == 0";
        return 0;
    }
    const WebPage lastPage = m_navigations.lastPage();
    if (lastPage.isNull()) {
        qWarning() << "lastPage.isNull()";
        return 0;
    }
    // Both times come from the server: a difference beyond 64 bits is no
    // duration at all.
    qint64 duration = 0;
    // An exit at 61000 and a creation at 1000 give 60000 ms; qSubOverflow() returns true when the
    // difference does not fit.
    if (qSubOverflow(lastPage.exitUtcMillis(), m_createdUtcMillis, &duration)) {
        qWarning() << "Page times out of range: exitUtcMillis=" << lastPage.exitUtcMillis()
                   << ", m_createdUtcMillis=" << m_createdUtcMillis;
        return 0;
    }
    return duration;
}

bool Visitor::isObsolete() const
{
    // Both sides come from the local clock, since m_navigations stamps its updates with WallClock;
    // server times play no part.
    return m_navigations.lastUpdateUtcMillis() + kObsoleteAfterMillis < WallClock::nowMillis();
}

QString Visitor::toString() const
{
    // One arg() call fills all placeholders in a single pass, so a "%1" inside a user agent or
    // referrer is not expanded.
    return QStringLiteral("Visitor[m_visitorId=%1, m_presenceStatus=%2, m_sessionId=%3, m_userAgent=%4, "
                          "m_ipAddress=%5, m_hostName=%6, m_referrer=%7, m_customFields=%8, "
                          "m_geoLocationInfo=%9, m_createdGmtMillis=%10]")
        .arg(QString::number(m_visitorId), m_presenceStatus.toString(), m_sessionId, m_userAgent, m_ipAddress,
             m_hostName, m_referrer, m_customFields.toString(), m_geoLocationInfo.toString(),
             QString::number(m_createdUtcMillis));
}
