/*
 * Fills each layer's template with the colours and switches of the options. Every layer follows
 * one path: get an editable document from layerDocument, change elements by the ids their template
 * gives them, and return it. The ids here must match those in the SVG templates, because an edit
 * with an unknown id silently changes nothing. Layers keep no state, so each call depends on the
 * options, the templates and, for a time of 0, the current clock.
 */
#include "geo_map_renderer/impl/SvgLayers.h"

#include "geo_map_renderer/impl/NightShadow.h"
#include "geo_map_renderer/impl/SvgEditing.h"
#include "geo_map_renderer/impl/SvgTemplates.h"

#include <cstdlib>

namespace geo_map_renderer_impl {

namespace svg_layers_cpp {

    // Each carries a fill of its own, so they are coloured one by one.
    const char* const oddTimeZoneIds[] = {
        "FrenchPolynesiaTimeZone",
        "VenezuelaTimeZone",
        "NewFoundLandTimeZone",
        "DanmarkshavnTimeZone",
        "AndamanIslandsTimeZone",
        "BurmaTimeZone",
        "NepalTimeZone",
        "IndiaTimeZone",
        "AfganistanTimeZone",
        "IranTimeZone",
        "AustraliaTimeZone",
    };

    // The range is inclusive at both ends and gives 24 clocks; offset -12 has none.
    constexpr int westmostClockOffset = -11;
    constexpr int eastmostClockOffset = 12;

    // Builds the id of one clock's text element. The sign is written apart from the absolute value
    // so that zero and positive offsets get a plus: -3 gives "UTC-3", 0 gives "UTC+0", 5 gives
    // "UTC+5".
    QString clockId(int hoursOffset)
    {
        return QStringLiteral("UTC%1%2").arg(hoursOffset < 0 ? '-' : '+').arg(std::abs(hoursOffset));
    }

} // namespace svg_layers_cpp

QDomDocument OceanLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    QDomDocument document = layerDocument(svgTemplates().m_ocean);
    // Two colours become stops at 0% and 100%, replacing the stops the template came with.
    setElementGradientStops(document, QStringLiteral("ocean-gradient"),
                            {options.m_colors.m_oceanTopColor, options.m_colors.m_oceanBottomColor});
    return document;
}

QDomDocument GridLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    QDomDocument document = layerDocument(svgTemplates().m_grid, options.m_showGrid);
    // A hidden layer is a bare root with no ids to find, so the edits are skipped.
    if (options.m_showGrid) {
        setElementStroke(document, QStringLiteral("grid"), options.m_colors.m_gridColor, 1);
        setElementFill(document, QStringLiteral("numbers"), options.m_colors.m_gridNumbersColor);
    }
    return document;
}

QDomDocument LandLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    QDomDocument document = layerDocument(svgTemplates().m_land);
    setElementFill(document, QStringLiteral("Land"), options.m_colors.m_landColor);
    setElementFill(document, QStringLiteral("Antarctica"), options.m_colors.m_antarcticaColor);
    return document;
}

QDomDocument LakesLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    QDomDocument document = layerDocument(svgTemplates().m_lakes);
    setElementFill(document, QStringLiteral("Lakes"), options.m_colors.m_lakesColor);
    return document;
}

QDomDocument TimeZonesLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    using namespace svg_layers_cpp;
    QDomDocument document = layerDocument(svgTemplates().m_timeZones, options.m_colorizeTimeZones);
    if (options.m_colorizeTimeZones) {
        const GeoMapRendererColors& colors = options.m_colors;
        setElementFill(document, QStringLiteral("timeZoneGroup1"), colors.m_timeZoneGroup1Color);
        setElementFill(document, QStringLiteral("timeZoneGroup2"), colors.m_timeZoneGroup2Color);
        setElementFill(document, QStringLiteral("timeZoneGroup3"), colors.m_timeZoneGroup3Color);
        // These ids are plain Latin-1 strings, converted for each lookup. A new zone with its own
        // fill in the template has to be added to the array to follow the options' colour.
        for (const char* id : oddTimeZoneIds)
            setElementFill(document, QLatin1String(id), colors.m_oddTimeZonesColor);
    }
    return document;
}

QDomDocument CountriesLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    QDomDocument document = layerDocument(svgTemplates().m_countries);
    // The width is in the document's units, so borders grow and shrink with the size of the
    // rendered map.
    setElementStroke(document, QStringLiteral("Countries"), options.m_colors.m_countryBordersColor, 0.5);
    return document;
}

QDomDocument ShadowLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    QDomDocument document = layerDocument(svgTemplates().m_shadow, options.m_showDayNightShadow);
    if (options.m_showDayNightShadow) {
        setElementFill(document, QStringLiteral("shadow"), options.m_colors.m_shadowColor);
        // The polygon is computed anew for each document. It replaces the template's points only
        // if the element with this id is a "polygon"; the fill above is set on an element of any
        // kind.
        setElementPolygonPoints(document, QStringLiteral("shadow"), nightShadowPolygon(optionsMoment(options)));
    }
    return document;
}

QDomDocument ClocksLayer::buildDocument(const GeoMapRendererOptions& options) const
{
    using namespace svg_layers_cpp;
    QDomDocument document = layerDocument(svgTemplates().m_clocks, options.m_showClocksTimeZones);
    if (options.m_showClocksTimeZones) {
        const GeoMapRendererColors& colors = options.m_colors;
        setElementFill(document, QStringLiteral("clocksBar"), colors.m_clocksBarColor);
        setElementFill(document, QStringLiteral("clocksOddCells"), colors.m_clocksOddCellsColor);
        setElementFill(document, QStringLiteral("clocksNumbers"), colors.m_clocksNumbersColor);
        // Read once before the loop: with a time of 0 this is the current clock, and separate
        // readings could put neighbouring clocks a minute apart.
        const QDateTime moment = optionsMoment(options);
        for (int hours = westmostClockOffset; hours <= eastmostClockOffset; ++hours) {
            // addSecs carries over midnight, and only hours and minutes are shown: at 22:30 UTC
            // the clock for +3 reads 01:30 and the one for -11 reads 11:30.
            setElementText(document, clockId(hours),
                           moment.addSecs(hours * 3600).toString(QStringLiteral("hh:mm")));
        }
    }
    return document;
}

} // namespace geo_map_renderer_impl
