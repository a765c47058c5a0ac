#include "geo_location_map_view/impl/VisitorsLayer.h"

#include "geo_location_map_view/impl/SceneModel.h"

#include <QDebug>
#include <QPainter>

namespace geo_location_map_view_impl {

namespace visitors_layer_cpp {

void drawCentred(QPainter* painter, const QPoint& point, const QImage& image)
{
    painter->drawImage(QPoint(point.x() - image.width() / 2, point.y() - image.height() / 2), image);
}

} // namespace visitors_layer_cpp

using namespace visitors_layer_cpp;
using geo_location_map_view_model::VisitorItem;

VisitorsLayer::VisitorsLayer(SceneModel* sceneModel, QObject* parent)
    : QObject(parent), m_sceneModel(sceneModel)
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
    if (!m_layerImage.isNull())
        m_layerImage = QImage();
}

QImage VisitorsLayer::drawLayerImage(const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    const GeoMapImage& map = m_sceneModel->geoMapImage();
    const Theme& theme = m_sceneModel->theme();
    const QList<VisitorItem>& items = m_sceneModel->visitorItems();
    for (const VisitorItem& item : items) {
        if (item.m_isOnSite)
            drawCentred(&painter, map.toImagePoint(item.m_latitude, item.m_longitude), theme.m_onSiteDot);
    }
    for (const VisitorItem& item : items) {
        if (item.m_chatMarkType == geo_location_map_view_model::NoMark)
            continue;
        const QImage& mark = item.m_chatMarkType == geo_location_map_view_model::CurrentChatMark ? theme.m_currentChatMark
            : item.m_chatMarkType == geo_location_map_view_model::RegularMark                  ? theme.m_regularMark
                                                                         : theme.m_otherOperatorsChatMark;
        drawCentred(&painter, map.toImagePoint(item.m_latitude, item.m_longitude), mark);
    }
    return image;
}

} // namespace geo_location_map_view_impl
