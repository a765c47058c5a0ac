#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>

namespace geo_map_renderer_impl {

// Where the sun stands overhead at one moment, by a low-precision solar
// formula (mean solar time, no nutation or aberration), and the terminator
// between day and night that follows from it.
class SunPosition
{
public:
    explicit SunPosition(const QDateTime& moment);

    // Degrees, north positive.
    double declination() const { return m_declination; }
    // Degrees, east positive: 0 at 12:00 UTC.
    double subsolarLongitude() const { return m_subsolarLongitude; }
    // 120 points every 3 degrees around the sub-solar point, each as
    // (longitude, latitude) in degrees.
    QList<QPointF> terminator() const;

private:
    QDateTime m_moment;
    double m_declination = 0;
    double m_subsolarLongitude = 0;
    double m_declinationRadians = 0;
    double m_subsolarLongitudeRadians = 0;
};

} // namespace geo_map_renderer_impl
