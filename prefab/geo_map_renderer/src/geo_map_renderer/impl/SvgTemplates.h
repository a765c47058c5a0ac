#pragma once

#include <QDomDocument>

namespace geo_map_renderer_impl {

// The parsed SVG templates of the map layers and the empty wrapper they are
// composed into, all of the map canvas size. Never changed after loading:
// layers edit deep copies.
struct SvgTemplates
{
    QDomDocument m_ocean;
    QDomDocument m_land;
    QDomDocument m_lakes;
    QDomDocument m_countries;
    QDomDocument m_timeZones;
    QDomDocument m_shadow;
    QDomDocument m_grid;
    QDomDocument m_clocks;
    QDomDocument m_wrapper;
};

// The process-wide templates, loaded from the resources on the first call
// (safe against concurrent first calls).
const SvgTemplates& svgTemplates();

} // namespace geo_map_renderer_impl
