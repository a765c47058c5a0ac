#pragma once

#include "geo_map_renderer/GeoMapRendererColors.h"

#include <QtGlobal>

// What the world map shows: its colours, the four layer switches and the
// moment of the night shadow and the clocks (milliseconds since 1970-01-01
// 00:00 UTC; 0 is the current time when the map is composed).
// The defaults take their colours from the process-wide default palette and
// have every layer on.
struct GeoMapRendererOptions
{
    GeoMapRendererOptions();

    bool operator==(const GeoMapRendererOptions& other) const = default;

    QString toString() const;

    GeoMapRendererColors m_colors;
    bool m_showGrid = true;
    bool m_showDayNightShadow = true;
    bool m_colorizeTimeZones = true;
    bool m_showClocksTimeZones = true;
    qint64 m_timeMSecsSinceEpoch = 0;
};
