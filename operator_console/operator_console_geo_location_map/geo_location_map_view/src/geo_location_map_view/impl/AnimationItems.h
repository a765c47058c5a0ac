#pragma once

class QPainter;

namespace geo_location_map_view_impl {

class SceneModel;

// The ripple at a visitor who opened another page; one frame per
// composition, as many as the theme has ripple frames.
struct NavigationItem
{
    bool hasMoreFrames() const;
    void drawNextFrame(QPainter* painter);

    double m_latitude = 0.0;
    double m_longitude = 0.0;
    int m_frameIndex = 0;
    SceneModel* m_sceneModel = nullptr;
};

// The pin of a visitor who arrived: opaque, fading out over its last 20
// frames.
struct NewMarkItem
{
    bool hasMoreFrames() const;
    void drawNextFrame(QPainter* painter);

    double m_latitude = 0.0;
    double m_longitude = 0.0;
    int m_frameCount = 0;
    SceneModel* m_sceneModel = nullptr;
    int m_frameIndex = 0;
};

} // namespace geo_location_map_view_impl
