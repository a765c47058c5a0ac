#pragma once

#include <QObject>

class QImage;

namespace geo_location_map_view_impl {

class SceneModel;

// Draws the next frame of every running animation, ripples first and pins
// over them, and ends each after its last frame.
class AnimationsLayer : public QObject
{
public:
    AnimationsLayer(SceneModel* sceneModel, QObject* parent);

    bool hasAnimations() const;
    void draw(QImage* dest) const;

private:
    SceneModel* m_sceneModel;
};

} // namespace geo_location_map_view_impl
