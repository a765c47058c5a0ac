/*
 * Describes the map settings in one table of names, members and defaults, and registers the
 * section with the application config.
 */
#include "geo_location_map_view/impl/GeoLocationMapConfig.h"

#include "application_config_core/ApplicationConfig.h"

namespace geo_location_map_view_impl {

GeoLocationMapConfig::GeoLocationMapConfig()
    : FieldConfigSection(QStringLiteral("geolocation"))
{
    fromOpts(Opts());
}

const QString& GeoLocationMapConfig::staticClassName()
{
    static const QString name = QStringLiteral("GeoLocationMapConfig");
    return name;
}

const SectionFields<GeoLocationMapConfig>& GeoLocationMapConfig::fields()
{
    using C = GeoLocationMapConfig;
    // Built once, on the first call. The defaults repeat the member initialisers in the class,
    // such as 30 for the interval, so a change has to be made in both places.
    static const SectionFields<C> table =
        SectionFields<C>()
            .add("m_showClocksTimeZones", &C::m_showClocksTimeZones, true)
            .add("m_showGrid", &C::m_showGrid, true)
            .add("m_showNewVisitorToolTipIntervalSec", &C::m_showNewVisitorToolTipIntervalSec, 30)
            .add("m_showDayNightShadow", &C::m_showDayNightShadow, true)
            .add("m_colorizeTimeZones", &C::m_colorizeTimeZones, true);
    return table;
}

QString GeoLocationMapConfig::toString() const
{
    // The flags print as 1 or 0, and the arguments must stay in the order of the markers. The
    // defaults give clocks=1, grid=1, newVisitorSec=30, nightShadow=1, colorizeTimeZones=1.
    return QStringLiteral("GeoLocationMapConfig(clocks=%1, grid=%2, newVisitorSec=%3, nightShadow=%4, "
                          "colorizeTimeZones=%5)")
        .arg(m_showClocksTimeZones)
        .arg(m_showGrid)
        .arg(m_showNewVisitorToolTipIntervalSec)
        .arg(m_showDayNightShadow)
        .arg(m_colorizeTimeZones);
}

void registerGeoLocationMapConfigSection()
{
    // Runs from the view's constructor and from createOptionsPage(), whichever comes first.
    ApplicationConfig::global()->registerProfileConfigSection(GeoLocationMapConfig());
}

} // namespace geo_location_map_view_impl
