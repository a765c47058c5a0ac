/*
 * Builds the default map options and writes them out as one line of text for diagnostics.
 */
#include "geo_map_renderer/GeoMapRendererOptions.h"

#include "qtaux_gui/MPalette.h"

namespace geo_map_renderer_options_cpp {

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace geo_map_renderer_options_cpp

// The default palette must exist by now, as it is dereferenced here. The colours are computed once
// and don't follow a later palette change.
GeoMapRendererOptions::GeoMapRendererOptions()
    : m_colors(*MPalette::defaultPalette())
{
}

QString GeoMapRendererOptions::toString() const
{
    using namespace geo_map_renderer_options_cpp;
    return QStringLiteral("GeoMapRendererOptions[m_colors=%1, m_showGrid=%2, m_showDayNightShadow=%3, "
                          "m_colorizeTimeZones=%4, m_showClocksTimeZones=%5, m_timeMSecsSinceEpoch=%6]")
        .arg(m_colors.toString(), yesNo(m_showGrid), yesNo(m_showDayNightShadow), yesNo(m_colorizeTimeZones),
             yesNo(m_showClocksTimeZones), QString::number(m_timeMSecsSinceEpoch));
}
