/*
 * Draws one frame of a ripple or a pin per call and counts it, so an item's age is measured in
 * drawn frames and not in time. Both look up the image point anew for each frame, so a running
 * animation follows a changed map.
 */
#include "geo_location_map_view/impl/AnimationItems.h"

#include "geo_location_map_view/impl/MarkPlacement.h"
#include "geo_location_map_view/impl/SceneModel.h"

#include <QDebug>
#include <QPainter>

namespace geo_location_map_view_impl {

bool NavigationItem::hasMoreFrames() const
{
    // The limit is read from the current theme, so a theme with fewer frames can end a running
    // ripple early.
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
    painter->drawImage(MarkPlacement::centredOn(point, frame), frame);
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
    // With 30 frames, index 10 is still at 1 and index 29 is at 0.05. The opacity stays set on the
    // painter, so ripples must be drawn before pins.
    painter->drawImage(MarkPlacement::standingOn(point, mark), mark);
    ++m_frameIndex;
}

} // namespace geo_location_map_view_impl
