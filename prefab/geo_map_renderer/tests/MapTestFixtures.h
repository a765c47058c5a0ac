#pragma once

#include "geo_map_renderer/GeoMapRendererOptions.h"

#include <QPoint>
#include <QSize>

// Default options with the grid, night shadow, time-zone tints and clocks
// off: only ocean, land, lakes and borders are drawn.
inline GeoMapRendererOptions optionsWithSwitchesOff()
{
    GeoMapRendererOptions options;
    options.m_showGrid = false;
    options.m_showDayNightShadow = false;
    options.m_colorizeTimeZones = false;
    options.m_showClocksTimeZones = false;
    return options;
}

// The pixel of a place on a map image of that size, the map stretched over
// the whole image.
inline QPoint mapPixel(double latitude, double longitude, const QSize& size)
{
    return QPoint(int((1139 + 6.614 * longitude) * size.width() / 2404),
                  int((604 - 6.75 * latitude) * size.height() / 1207));
}
