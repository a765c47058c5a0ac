/*
 * Fills, compares and prints a visitor's location. Values are stored exactly as given, with no
 * range check on coordinates or offsets, and the result is never null even when all texts are
 * empty.
 */
#include "model_core/model_entities/GeoLocationInfo.h"

GeoLocationInfo::GeoLocationInfo(double latitude, double longitude, const QString& countryCode,
                                 const QString& region, const QString& city, const QString& zipCode,
                                 int timeZoneOffsetMins, int dayLightSavingMins, const QString& ispBusinessName,
                                 const QString& ispDomainName)
    : m_isNull(false)
    , m_latitude(latitude)
    , m_longitude(longitude)
    , m_countryCode(countryCode)
    , m_region(region)
    , m_city(city)
    , m_zipCode(zipCode)
    , m_timeZoneOffsetMins(timeZoneOffsetMins)
    , m_dayLightSavingMins(dayLightSavingMins)
    , m_ispBusinessName(ispBusinessName)
    , m_ispDomainName(ispDomainName)
{
}

bool GeoLocationInfo::operator==(const GeoLocationInfo& other) const
{
    // Coordinates are compared exactly, without a tolerance, so the smallest difference makes two
    // locations unequal. The null flag takes part too: a null location differs from one built with
    // zeros and empty texts.
    return m_isNull == other.m_isNull && m_latitude == other.m_latitude && m_longitude == other.m_longitude
        && m_countryCode == other.m_countryCode && m_region == other.m_region && m_city == other.m_city
        && m_zipCode == other.m_zipCode && m_timeZoneOffsetMins == other.m_timeZoneOffsetMins
        && m_dayLightSavingMins == other.m_dayLightSavingMins && m_ispBusinessName == other.m_ispBusinessName
        && m_ispDomainName == other.m_ispDomainName;
}

QString GeoLocationInfo::toString() const
{
    if (m_isNull) {
        return QStringLiteral("GeoLocationInfo[Null]");
    }
    // The country code is printed first, unlike the constructor's order, so the arguments below
    // must follow the markers. Coordinates keep six significant digits: 55.755826 prints as
    // 55.7558, and two unequal locations can therefore print alike.
    return QStringLiteral("GeoLocationInfo[m_countryCode=%1, m_latitude=%2, m_longitude=%3, m_region=%4, "
                          "m_city=%5, m_zipCode=%6, m_timeZoneOffsetMins=%7, m_dayLightSavingMins=%8, "
                          "m_ispBusinessName=%9, m_ispDomainName=%10]")
        .arg(m_countryCode, QString::number(m_latitude, 'g', 6), QString::number(m_longitude, 'g', 6), m_region,
             m_city, m_zipCode, QString::number(m_timeZoneOffsetMins), QString::number(m_dayLightSavingMins),
             m_ispBusinessName, m_ispDomainName);
}
