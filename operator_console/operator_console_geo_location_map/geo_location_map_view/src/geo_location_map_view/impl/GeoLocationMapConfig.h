#pragma once

#include "application_config_core/FieldConfigSection.h"

namespace geo_location_map_view_impl {

// A profile's map settings (section "geolocation"): which layers the
// renderer draws and for how many seconds a new visitor's pin shows. The
// interval is stored as given; only the options page keeps it in 1 to 999.
class GeoLocationMapConfig : public FieldConfigSection<GeoLocationMapConfig>
{
public:
    GeoLocationMapConfig();

    static const QString& staticClassName();
    static const SectionFields<GeoLocationMapConfig>& fields();

    bool operator==(const GeoLocationMapConfig& other) const = default;

    QString toString() const;

    bool m_showClocksTimeZones = true;
    bool m_showGrid = true;
    qint32 m_showNewVisitorToolTipIntervalSec = 30;
    bool m_showDayNightShadow = true;
    bool m_colorizeTimeZones = true;
};

// Makes every profile carry the section; registering again changes nothing.
void registerGeoLocationMapConfigSection();

} // namespace geo_location_map_view_impl
