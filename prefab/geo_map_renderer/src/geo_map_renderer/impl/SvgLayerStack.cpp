/*
 * Merges the children of all layer documents under one wrapper root, loads the resulting text into
 * the SVG renderer and paints it at the task's size. The loaded renderer and the options it was
 * built from are kept between calls, so a change of size alone only repeats the painting.
 */
#include "geo_map_renderer/impl/SvgLayerStack.h"

#include "geo_map_renderer/impl/RenderingTask.h"
#include "geo_map_renderer/impl/SvgLayers.h"
#include "geo_map_renderer/impl/SvgTemplates.h"

#include <QPainter>

namespace geo_map_renderer_impl {

// List order is paint order: later layers cover earlier ones.
SvgLayerStack::SvgLayerStack()
    : m_layers({new OceanLayer, new GridLayer, new LandLayer, new LakesLayer, new TimeZonesLayer,
                new CountriesLayer, new ShadowLayer, new ClocksLayer})
{
}

SvgLayerStack::~SvgLayerStack()
{
    qDeleteAll(m_layers);
}

QImage SvgLayerStack::render(const RenderingTask& task)
{
    // The validity test forces the first composition even when the task's options equal the
    // default m_lastOptions.
    if (!m_svgRenderer.isValid() || task.m_options != m_lastOptions) {
        m_svgRenderer.load(composeSvg(task.m_options));
        m_lastOptions = task.m_options;
        ++m_compositionCount;
    }

    QImage image(task.m_imageSize, QImage::Format_ARGB32_Premultiplied);
    // A zero-sized task ends here too, after any composition.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_svgRenderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(task.m_imageSize)));
    return image;
}

QByteArray SvgLayerStack::composeSvg(const GeoMapRendererOptions& options) const
{
    QDomDocument wrapper = svgTemplates().m_wrapper.cloneNode(true).toDocument();
    QDomElement root = wrapper.documentElement();
    for (const SvgLayer* layer : m_layers) {
        const QDomDocument document = layer->buildDocument(options);
        const QDomElement layerRoot = document.documentElement();
        // importNode makes a copy owned by the wrapper, so the source child stays in place and its
        // nextSibling still works.
        for (QDomNode child = layerRoot.firstChild(); !child.isNull(); child = child.nextSibling())
            root.appendChild(wrapper.importNode(child, true));
    }
    return wrapper.toByteArray(1);
}

} // namespace geo_map_renderer_impl
