/*
 * Derives the map's colours from a palette in two passes: first every field is assigned, then an
 * HSL filter changes the palette-based ones in place. Antarctica and the lakes are copied from
 * land and ocean before the filter runs, so each colour is filtered exactly once and the copies
 * stay in step with their sources.
 */
#include "geo_map_renderer/GeoMapRendererColors.h"

#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <QStringList>

namespace geo_map_renderer_colors_cpp {

// Works on its own copy, so m_landColor keeps its alpha when Antarctica is derived from it.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace geo_map_renderer_colors_cpp

GeoMapRendererColors::GeoMapRendererColors(const MPalette& palette)
{
    using namespace geo_map_renderer_colors_cpp;
    const bool isDark = palette.isDark();
    m_oceanTopColor = palette.bg(3);
    m_oceanBottomColor = palette.bg(4);
    m_gridColor = palette.shade1();
    // The clocks are text: as dark (light) as the window's own labels, so they
    // read against the bar and its cells.
    m_clocksNumbersColor = palette.text(1);
    m_clocksBarColor = palette.bg(5);
    m_clocksOddCellsColor = isDark ? palette.bg(4) : palette.bg(1);
    m_gridNumbersColor = palette.shade1();
    m_landColor = isDark ? palette.bg(5) : palette.bg(1);
    m_countryBordersColor = palette.shade1();
    // Integer division: an opaque land colour of alpha 255 gives 127.
    m_antarcticaColor = withAlpha(m_landColor, m_landColor.alpha() / 2);
    m_lakesColor = m_oceanTopColor;
    // About 25% opaque on a dark palette and 12.5% on a light one.
    m_shadowColor = withAlpha(Qt::black, isDark ? 64 : 32);
    // The tints are the same for dark and light palettes; alpha 32 of 255 lets the map show
    // through.
    m_timeZoneGroup1Color = withAlpha(QColor(0xA7, 0xDB, 0xBD), 32);
    m_timeZoneGroup2Color = withAlpha(QColor(0x82, 0x8D, 0x33), 32);
    m_timeZoneGroup3Color = withAlpha(QColor(0x20, 0x60, 0x49), 32);
    m_oddTimeZonesColor = withAlpha(QColor(0x44, 0x40, 0x2E), 32);

    // The map's own colours are a little more saturated than the widgets'.
    const HslFilter saturate(0, 20, 0);
    // The shadow and the four time-zone tints are left out on purpose of this list, so they keep
    // the exact values set above.
    for (QColor* color : {&m_oceanTopColor, &m_oceanBottomColor, &m_gridColor, &m_clocksNumbersColor,
                          &m_clocksBarColor, &m_clocksOddCellsColor, &m_gridNumbersColor, &m_landColor,
                          &m_countryBordersColor, &m_antarcticaColor, &m_lakesColor}) {
        saturate.apply(color);
    }
}

QString GeoMapRendererColors::toString() const
{
    // A new colour field has to be added here by hand. Values print as #AARRGGBB, so the shadow of
    // a light palette reads m_shadowColor=#20000000.
    const std::pair<const char*, const QColor*> fields[] = {
        {"m_oceanTopColor", &m_oceanTopColor},
        {"m_oceanBottomColor", &m_oceanBottomColor},
        {"m_gridColor", &m_gridColor},
        {"m_clocksNumbersColor", &m_clocksNumbersColor},
        {"m_clocksBarColor", &m_clocksBarColor},
        {"m_clocksOddCellsColor", &m_clocksOddCellsColor},
        {"m_gridNumbersColor", &m_gridNumbersColor},
        {"m_landColor", &m_landColor},
        {"m_countryBordersColor", &m_countryBordersColor},
        {"m_antarcticaColor", &m_antarcticaColor},
        {"m_lakesColor", &m_lakesColor},
        {"m_shadowColor", &m_shadowColor},
        {"m_timeZoneGroup1Color", &m_timeZoneGroup1Color},
        {"m_timeZoneGroup2Color", &m_timeZoneGroup2Color},
        {"m_timeZoneGroup3Color", &m_timeZoneGroup3Color},
        {"m_oddTimeZonesColor", &m_oddTimeZonesColor},
    };
    QStringList parts;
    for (const auto& [name, color] : fields)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(name), color->name(QColor::HexArgb));
    return QStringLiteral("GeoMapRendererColors[%1]").arg(parts.join(QStringLiteral(", ")));
}
