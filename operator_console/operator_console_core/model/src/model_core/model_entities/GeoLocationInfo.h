/*
 * Carries a visitor's coordinates, address parts, time offsets and provider names as one value. It
 * is filled in one go by the long constructor and has no setters, so a changed location means a
 * new object, and equality tells whether anything differs.
 */
#pragma once

#include <QString>

// Where a visitor is, as the server's address lookup tells. The visitor's
// local time is UTC plus both offsets.
class GeoLocationInfo
{
public:
    GeoLocationInfo() = default;
    // Latitude comes before longitude, and the region, city and zip code share one type, so the
    // compiler does not notice swapped arguments.
    GeoLocationInfo(double latitude, double longitude, const QString& countryCode, const QString& region,
                    const QString& city, const QString& zipCode, int timeZoneOffsetMins, int dayLightSavingMins,
                    const QString& ispBusinessName, const QString& ispDomainName);

    bool isNull() const { return m_isNull; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    const QString& countryCode() const { return m_countryCode; }
    const QString& region() const { return m_region; }
    const QString& city() const { return m_city; }
    const QString& zipCode() const { return m_zipCode; }
    int timeZoneOffsetMins() const { return m_timeZoneOffsetMins; }
    int dayLightSavingMins() const { return m_dayLightSavingMins; }
    const QString& ispBusinessName() const { return m_ispBusinessName; }
    const QString& ispDomainName() const { return m_ispDomainName; }

    bool operator==(const GeoLocationInfo& other) const;
    bool operator!=(const GeoLocationInfo& other) const { return !(*this == other); }

    QString toString() const;

private:
    bool m_isNull = true;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    QString m_countryCode;
    QString m_region;
    QString m_city;
    QString m_zipCode;
    // Both offsets are in minutes and are added: with 60 here and 60 for daylight saving, 12:00
    // UTC is 14:00 local time.
    int m_timeZoneOffsetMins = 0;
    int m_dayLightSavingMins = 0;
    QString m_ispBusinessName;
    QString m_ispDomainName;
};
