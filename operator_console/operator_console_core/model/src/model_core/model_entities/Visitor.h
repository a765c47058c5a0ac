#pragma once

#include "model_core/model_entities/GeoLocationInfo.h"
#include "model_core/model_entities/VisitorCustomFields.h"
#include "model_core/model_entities/VisitorNavigations.h"
#include "model_core/model_entities/VisitorPresenceStatus.h"

#include <QImage>
#include <QSharedData>
#include <QString>

class VisitorSnapshot;

// A visitor kept by the visitor pool: made from the first report of its id
// and updated in place by later ones. The page history is merged from all
// reports; everything else is as in the latest one.
//
// A copy (the state before an update that a model event carries) shares the
// reported fields and the page history with the original until either
// changes, so that making it costs two reference counts, not a copy of
// every field.
class Visitor
{
public:
    // What the console shows about the visitor's browser and system.
    class UserAgentSummary
    {
    public:
        UserAgentSummary() = default;
        UserAgentSummary(const QString& browserDisplayText, const QImage& browserIcon, const QString& osDisplayText,
                         const QImage& osIcon);

        bool isNull() const { return m_isNull; }
        const QString& browserDisplayText() const { return m_browserDisplayText; }
        const QImage& browserIcon() const { return m_browserIcon; }
        const QString& osDisplayText() const { return m_osDisplayText; }
        const QImage& osIcon() const { return m_osIcon; }

    private:
        bool m_isNull = true;
        QString m_browserDisplayText;
        QImage m_browserIcon;
        QString m_osDisplayText;
        QImage m_osIcon;
    };

    // What the console shows about the page that sent the visitor.
    class IconTextSummary
    {
    public:
        IconTextSummary() = default;
        IconTextSummary(const QString& name, const QImage& icon, const QString& text);

        bool isNull() const { return m_isNull; }
        const QString& name() const { return m_name; }
        const QImage& icon() const { return m_icon; }
        const QString& text() const { return m_text; }

    private:
        bool m_isNull = true;
        QString m_name;
        QImage m_icon;
        QString m_text;
    };

    static constexpr qint64 kObsoleteAfterMillis = 300000;

    Visitor();
    explicit Visitor(const VisitorSnapshot& snapshot);

    // Takes a later report of the same visitor; a report of another id is
    // refused with a log.
    void update(const VisitorSnapshot& snapshot);

    // Last page's exit time minus the arrival time; 0 with a warning when
    // either is unknown or the difference does not fit in 64 bits.
    qint64 fullDurationMillis() const;

    // True when the page history has not changed for more than five minutes.
    bool isObsolete() const;

    qint64 visitorId() const { return m_visitorId; }
    VisitorPresenceStatus presenceStatus() const { return m_reported->presenceStatus; }
    const QString& sessionId() const { return m_reported->sessionId; }
    const QString& userAgent() const { return m_reported->userAgent; }
    const QString& ipAddress() const { return m_reported->ipAddress; }
    const QString& hostName() const { return m_reported->hostName; }
    const QString& referrer() const { return m_reported->referrer; }
    const VisitorNavigations& navigations() const { return m_navigations; }
    VisitorNavigations& navigations() { return m_navigations; }
    const VisitorCustomFields& customFields() const { return m_reported->customFields; }
    const GeoLocationInfo& geoLocationInfo() const { return m_reported->geoLocationInfo; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }
    const UserAgentSummary& userAgentSummary() const { return m_reported->userAgentSummary; }
    const IconTextSummary& referrerSummary() const { return m_reported->referrerSummary; }

    QString toString() const;

private:
    // What the latest report said, apart from the page history.
    struct Reported : QSharedData
    {
        VisitorPresenceStatus presenceStatus = VisitorPresenceStatus::OffSite;
        QString sessionId;
        QString userAgent;
        QString ipAddress;
        QString hostName;
        QString referrer;
        VisitorCustomFields customFields;
        GeoLocationInfo geoLocationInfo;
        UserAgentSummary userAgentSummary;
        IconTextSummary referrerSummary;
    };

    qint64 m_visitorId = 0;
    QSharedDataPointer<Reported> m_reported;
    VisitorNavigations m_navigations;
    qint64 m_createdUtcMillis = 0;
};
