#pragma once

#include <QString>

namespace geo_location_map_view_impl {

// The map view's own texts in the current display language.
class GeoMapViewPhrases
{
public:
    static const QString& options();
    static const QString& geoLocation();
    static const QString& showClocks();
    static const QString& showGrid();
    static const QString& showNightShadow();
    static const QString& colorizeTimeZones();
    static const QString& showNewVisitorToolTipDuring();
    static const QString& seconds();
};

} // namespace geo_location_map_view_impl
