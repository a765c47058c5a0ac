/*
 * Loads the SVG templates from the embedded resources once per process and hands out a shared
 * constant set. A template that cannot be opened is logged and left as a null document, so the
 * others still load.
 */
#include "geo_map_renderer/impl/SvgTemplates.h"

#include <QDebug>
#include <QFile>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void registerGeoMapRendererResources()
{
    // Needed when the resources are linked from a static library, where they are not registered by
    // themselves.
    Q_INIT_RESOURCE(geo_map_renderer);
}

namespace geo_map_renderer_impl {

namespace svg_templates_cpp {

    QDomDocument loadTemplate(const QString& fileName)
    {
        QFile file(QStringLiteral(":/geo_map_renderer_impl/") + fileName);
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly)) {
            qCritical() << "Cannot open map template:" << file.fileName();
            // A layer built from a null document has no children, so it adds nothing to the map.
            return document;
        }
        document.setContent(&file);
        return document;
    }

    SvgTemplates loadTemplates()
    {
        // Must come before the first loadTemplate, which opens its file by resource path.
        registerGeoMapRendererResources();
        SvgTemplates templates;
        templates.m_ocean = loadTemplate(QStringLiteral("ocean.svg"));
        templates.m_land = loadTemplate(QStringLiteral("land.svg"));
        templates.m_lakes = loadTemplate(QStringLiteral("lakes.svg"));
        templates.m_countries = loadTemplate(QStringLiteral("countries.svg"));
        templates.m_timeZones = loadTemplate(QStringLiteral("timezones.svg"));
        templates.m_shadow = loadTemplate(QStringLiteral("shadow.svg"));
        templates.m_grid = loadTemplate(QStringLiteral("grid.svg"));
        templates.m_clocks = loadTemplate(QStringLiteral("clocks.svg"));
        templates.m_wrapper = loadTemplate(QStringLiteral("wrapper.svg"));
        return templates;
    }

} // namespace svg_templates_cpp

const SvgTemplates& svgTemplates()
{
    using namespace svg_templates_cpp;
    // Initialised on the first call; other threads calling meanwhile wait until loading is
    // finished.
    static const SvgTemplates templates = loadTemplates();
    return templates;
}

} // namespace geo_map_renderer_impl
