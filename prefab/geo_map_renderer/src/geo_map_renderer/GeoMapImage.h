#pragma once

#include <QImage>
#include <QPoint>

// A rendered world map with the placement of a geographic position on it.
// The default record is null and holds an empty image; any other record holds
// an ARGB32 premultiplied image (asserted when it is built).
class GeoMapImage
{
public:
    GeoMapImage() = default;
    explicit GeoMapImage(const QImage& image);

    bool isNull() const { return m_isNull; }
    const QImage& image() const { return m_image; }

    // The pixel of a latitude and longitude (degrees, north and east
    // positive) in this image; not wrapped, so a position near a pole or the
    // date line may fall outside. Degrees beyond ±90 and ±180 count as the
    // edge, a NaN as 0.
    QPoint toImagePoint(double latitude, double longitude) const;

    QString toString() const;

private:
    bool m_isNull = true;
    QImage m_image;
};
