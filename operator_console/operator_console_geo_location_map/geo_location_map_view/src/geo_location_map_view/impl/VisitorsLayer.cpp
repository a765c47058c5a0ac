/*
 * Renders the visitors' dots and chat marks into a transparent image and paints that image onto
 * the frames it is handed. draw() renders only when it holds no image of the frame's size; the
 * scene model's visitorItemsUpdated signal drops the held one, so the next draw() starts afresh.
 * Map projection, theme and items are read from the scene model at that moment.
 */
#include "geo_location_map_view/impl/VisitorsLayer.h"

#include "geo_location_map_view/impl/MarkPlacement.h"
#include "geo_location_map_view/impl/SceneModel.h"

#include <QDebug>
#include <QPainter>

#include <utility>

namespace geo_location_map_view_impl {

using geo_location_map_view_model::VisitorItem;

VisitorsLayer::VisitorsLayer(SceneModel* sceneModel, QObject* parent)
    : QObject(parent)
    , m_sceneModel(sceneModel)
{
    connect(m_sceneModel, &SceneModel::visitorItemsUpdated, this, &VisitorsLayer::dropLayerImage);
}

void VisitorsLayer::draw(QImage* dest)
{
    if (dest->isNull()) {
        qCritical() << "dest->isNull()";
        return;
    }
    if (m_layerImage.isNull() || m_layerImage.size() != dest->size())
        m_layerImage = drawLayerImage(dest->size());
    QPainter painter(dest);
    painter.drawImage(0, 0, m_layerImage);
}

void VisitorsLayer::dropLayerImage()
{
    // Two updates may come with no draw between them; without this test the second would replace
    // the spare pixels with a null image.
    if (!m_layerImage.isNull())
        m_spareImage = std::exchange(m_layerImage, QImage());
}

QImage VisitorsLayer::drawLayerImage(const QSize& size)
{
    // Taken out of the member so that this is the sole reference: painting on a shared QImage
    // would first copy its pixels.
    QImage image = std::exchange(m_spareImage, QImage());
    if (image.size() != size)
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // A reused image still shows the old marks and a new one is uninitialised.
    image.fill(0);
    QPainter painter(&image);
    const GeoMapImage& map = m_sceneModel->geoMapImage();
    const Theme& theme = m_sceneModel->theme();
    const QList<VisitorItem>& items = m_sceneModel->visitorItems();
    auto drawAt = [&](const VisitorItem& item, const QImage& mark) {
        painter.drawImage(MarkPlacement::centredOn(map.toImagePoint(item.m_latitude, item.m_longitude), mark), mark);
    };
    // Every dot first, so that every chat mark lies over them.
    for (const VisitorItem& item : items) {
        if (item.m_isOnSite)
            drawAt(item, theme.m_onSiteDot);
    }
    for (const VisitorItem& item : items) {
        switch (item.m_chatMarkType) {
        case geo_location_map_view_model::NoMark: break;
        case geo_location_map_view_model::CurrentChatMark: drawAt(item, theme.m_currentChatMark); break;
        case geo_location_map_view_model::RegularMark: drawAt(item, theme.m_regularMark); break;
        default: drawAt(item, theme.m_otherOperatorsChatMark); break;
        }
    }
    return image;
}

} // namespace geo_location_map_view_impl
