#include "geo_location_map_view/impl/AnimationItems.h"

#include "geo_location_map_view/impl/SceneModel.h"

#include <QDebug>
#include <QPainter>

namespace geo_location_map_view_impl {

namespace animation_items_cpp {

// The image's top-left corner for its anchor at the map point.
QPoint centredOn(const QPoint& point, const QImage& image)
{
    return QPoint(point.x() - image.width() / 2, point.y() - image.height() / 2);
}

QPoint bottomMiddleOn(const QPoint& point, const QImage& image)
{
    return QPoint(point.x() - image.width() / 2, point.y() - image.height());
}

} // namespace animation_items_cpp

using namespace animation_items_cpp;

bool NavigationItem::hasMoreFrames() const
{
    return m_frameIndex >= 0 && m_frameIndex < m_sceneModel->theme().m_navigationFrames.size();
}

void NavigationItem::drawNextFrame(QPainter* painter)
{
    if (!hasMoreFrames()) {
        qCritical() << "No more frames";
        return;
    }
    const QImage& frame = m_sceneModel->theme().m_navigationFrames.at(m_frameIndex);
    const QPoint point = m_sceneModel->geoMapImage().toImagePoint(m_latitude, m_longitude);
    painter->drawImage(centredOn(point, frame), frame);
    ++m_frameIndex;
}

bool NewMarkItem::hasMoreFrames() const
{
    return m_frameIndex < m_frameCount;
}

void NewMarkItem::drawNextFrame(QPainter* painter)
{
    if (!hasMoreFrames()) {
        qCritical() << "No more frames";
        return;
    }
    const QImage& mark = m_sceneModel->theme().m_newVisitorMark;
    const QPoint point = m_sceneModel->geoMapImage().toImagePoint(m_latitude, m_longitude);
    // Opaque until the last 20 frames (the painter clamps to 1), then fading.
    painter->setOpacity(static_cast<float>(m_frameCount - m_frameIndex) / 20.0f);
    painter->drawImage(bottomMiddleOn(point, mark), mark);
    ++m_frameIndex;
}

} // namespace geo_location_map_view_impl
