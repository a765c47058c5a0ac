/*
 * Computes in the constructor where the sun is overhead, as declination and longitude, and keeps
 * both in degrees and radians. The terminator is then traced from the stored radians alone, so it
 * can be asked for repeatedly without redoing the solar formula.
 */
#include "geo_map_renderer/impl/SunPosition.h"

#include "geo_map_renderer/impl/MapProjection.h"

#include <cmath>

namespace geo_map_renderer_impl {

namespace sun_position_cpp {

    constexpr double obliquityOfEcliptic = 23.43999;
    // 1/240 degree per second cut to nine decimals.
    constexpr double degreesPerSecondOfDay = 0.004166666;
    constexpr double terminatorStep = 3.0;

} // namespace sun_position_cpp

SunPosition::SunPosition(const QDateTime& moment)
    : m_moment(moment.toUTC())
{
    using namespace sun_position_cpp;
    // Integer division drops the milliseconds, so moments within one second give the same
    // position.
    const double t = double(m_moment.toMSecsSinceEpoch() / 1000);
    // Julian centuries from 2000-01-01 12:00 UTC, which is 10957.5 days after the Unix epoch.
    const double T = (t / 86400.0 - 10957.5) / 36525.0;

    const double meanAnomaly =
        degreesToRadians(357.5291 + 35999.0503 * T - 0.0001559 * T * T - 0.00000048 * T * T * T);
    const double meanLongitude = 280.46645 + 36000.76983 * T + 0.0003032 * T * T;
    const double equationOfCentre = (1.9146 - 0.004817 * T - 0.000014 * T * T) * std::sin(meanAnomaly)
        + (0.019993 - 0.000101 * T) * std::sin(2 * meanAnomaly)
        + 0.00029 * std::sin(3 * meanAnomaly);
    const double trueLongitude = degreesToRadians(meanLongitude + equationOfCentre);

    const double s = std::sin(degreesToRadians(obliquityOfEcliptic)) * std::sin(trueLongitude);
    // This atan2 form is the arcsine of s.
    m_declination = radiansToDegrees(std::atan2(s, std::sqrt(1 - s * s)));
    // The sun moves west as the day goes on: 18:00 UTC is 64800 s, 21600 s past noon, giving about
    // -90 degrees.
    m_subsolarLongitude = -(std::fmod(t, 86400.0) - 43200.0) * degreesPerSecondOfDay;
    m_declinationRadians = degreesToRadians(m_declination);
    m_subsolarLongitudeRadians = degreesToRadians(m_subsolarLongitude);
}

QList<QPointF> SunPosition::terminator() const
{
    using namespace sun_position_cpp;
    const double sinDeclination = std::sin(m_declinationRadians);
    const double cosDeclination = std::cos(m_declinationRadians);
    const double sinLongitude = std::sin(m_subsolarLongitudeRadians);
    const double cosLongitude = std::cos(m_subsolarLongitudeRadians);

    QList<QPointF> points;
    points.reserve(int(360 / terminatorStep));
    for (double theta = 0; theta < 360; theta += terminatorStep) {
        const double sinTheta = std::sin(degreesToRadians(theta));
        const double cosTheta = std::cos(degreesToRadians(theta));
        // A unit vector at right angles to the sun's direction. Theta 0 lies on the equator 90
        // degrees east of the sub-solar longitude, and theta 90 is the northernmost point, at
        // latitude 90 minus the absolute declination.
        const double x = -cosLongitude * sinDeclination * sinTheta - sinLongitude * cosTheta;
        const double y = -sinLongitude * sinDeclination * sinTheta + cosLongitude * cosTheta;
        const double z = cosDeclination * sinTheta;
        points.append(QPointF(radiansToDegrees(std::atan2(y, x)), radiansToDegrees(std::asin(z))));
    }
    return points;
}

} // namespace geo_map_renderer_impl
