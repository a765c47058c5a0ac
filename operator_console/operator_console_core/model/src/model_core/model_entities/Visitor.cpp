/*
 * Merges successive server reports into one lasting visitor and derives its visit length and age
 * from the result. Each report goes through update(), which swaps in a new block of reported
 * fields and feeds the pages one by one into the history. The duration then depends on the last
 * page in that history, and isObsolete() on the time of its last update.
 */
#include "model_core/model_entities/Visitor.h"

#include "model_core/model_entities/VisitorSnapshot.h"
#include "qtaux_core/time/WallClock.h"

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

// The block of reported fields must exist even for an empty visitor, because the getters
// dereference it without a check.
Visitor::Visitor()
    : m_reported(new Reported)
{
}

// The id is set before update() runs, since update() refuses a report whose id differs from
// m_visitorId.
Visitor::Visitor(const VisitorSnapshot& snapshot)
    : m_visitorId(snapshot.visitorId())
    , m_reported(new Reported)
{
    update(snapshot);
}

void Visitor::update(const VisitorSnapshot& snapshot)
{
    if (snapshot.visitorId() != m_visitorId) {
        qCritical() << "Wrong visitorId" << snapshot.visitorId() << m_visitorId;
        return;
    }
    // Every reported field is replaced: new ones are made from the report
    // instead of changing a copy of the old ones, which a copy of this
    // visitor may still share.
    auto* reported = new Reported;
    reported->presenceStatus = VisitorPresenceStatus::fromInt(snapshot.presenceStatus());
    reported->sessionId = snapshot.sessionId();
    reported->userAgent = snapshot.userAgent();
    reported->ipAddress = snapshot.ipAddress();
    reported->hostName = snapshot.hostName();
    reported->referrer = snapshot.referrer();
    reported->customFields = snapshot.customFields();
    reported->geoLocationInfo = snapshot.geoLocationInfo();
    reported->userAgentSummary = snapshot.userAgentSummary();
    reported->referrerSummary = snapshot.referrerSummary();
    // Drops this visitor's hold on the old block; it lives on while a copy still refers to it.
    m_reported.reset(reported);
    m_createdUtcMillis = snapshot.createdUtcMillis();
    // Pages missing from the report stay in the history. Each page passed renews the history's
    // update time, even an unchanged one, while a report without pages leaves that time alone.
    for (const WebPage& page : snapshot.pages()) {
        m_navigations.addOrUpdatePage(page);
    }
}

qint64 Visitor::fullDurationMillis() const
{
    // An arrival time of 0 stands for unknown.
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
    // With an arrival at 1000 and an exit at 61000 the duration is 60000. An exit of the largest
    // 64-bit value with an arrival of -1 would overflow and gives 0.
    if (qSubOverflow(lastPage.exitUtcMillis(), m_createdUtcMillis, &duration)) {
        qWarning() << "Page times out of range: exitUtcMillis=" << lastPage.exitUtcMillis()
                   << ", m_createdUtcMillis=" << m_createdUtcMillis;
        return 0;
    }
    return duration;
}

bool Visitor::isObsolete() const
{
    // The comparison is strict: a history last updated at 1000000 becomes obsolete at 1300001, not
    // at 1300000.
    return m_navigations.lastUpdateUtcMillis() + kObsoleteAfterMillis < WallClock::nowMillis();
}

QString Visitor::toString() const
{
    return QStringLiteral("Visitor[m_visitorId=%1, m_presenceStatus=%2, m_sessionId=%3, m_userAgent=%4, "
                          "m_ipAddress=%5, m_hostName=%6, m_referrer=%7, m_customFields=%8, "
                          "m_geoLocationInfo=%9, m_createdGmtMillis=%10]")
        .arg(QString::number(m_visitorId), presenceStatus().toString(), sessionId(), userAgent(), ipAddress(),
             hostName(), referrer(), customFields().toString(), geoLocationInfo().toString(),
             QString::number(m_createdUtcMillis));
}
