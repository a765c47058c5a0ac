/*
 * Gives layers what they start from: a document they may edit without touching the template, and
 * the moment to draw.
 */
#include "geo_map_renderer/impl/SvgLayer.h"

namespace geo_map_renderer_impl {

QDomDocument SvgLayer::layerDocument(const QDomDocument& svgTemplate, bool isShown)
{
    // Copying a QDomDocument only shares its nodes, hence the clone.
    if (isShown)
        return svgTemplate.cloneNode(true).toDocument();
    QDomDocument empty;
    empty.setContent(QByteArrayLiteral("<svg></svg>"));
    return empty;
}

QDateTime SvgLayer::optionsMoment(const GeoMapRendererOptions& options)
{
    if (options.m_timeMSecsSinceEpoch == 0)
        return QDateTime::currentDateTimeUtc();
    return QDateTime::fromMSecsSinceEpoch(options.m_timeMSecsSinceEpoch, Qt::UTC);
}

} // namespace geo_map_renderer_impl
