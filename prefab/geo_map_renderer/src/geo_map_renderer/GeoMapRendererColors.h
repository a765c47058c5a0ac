#pragma once

#include <QColor>
#include <QString>

class MPalette;

// The sixteen colours of the world map, taken from a palette: the ocean's
// gradient, grid, clocks bar, land, borders, lakes, night shadow and the
// time-zone tints.
struct GeoMapRendererColors
{
    explicit GeoMapRendererColors(const MPalette& palette);

    bool operator==(const GeoMapRendererColors& other) const = default;

    QString toString() const;

    QColor m_oceanTopColor;
    QColor m_oceanBottomColor;
    QColor m_gridColor;
    QColor m_clocksNumbersColor;
    QColor m_clocksBarColor;
    QColor m_clocksOddCellsColor;
    QColor m_gridNumbersColor;
    QColor m_landColor;
    QColor m_countryBordersColor;
    QColor m_antarcticaColor;
    QColor m_lakesColor;
    QColor m_shadowColor;
    QColor m_timeZoneGroup1Color;
    QColor m_timeZoneGroup2Color;
    QColor m_timeZoneGroup3Color;
    QColor m_oddTimeZonesColor;
};
