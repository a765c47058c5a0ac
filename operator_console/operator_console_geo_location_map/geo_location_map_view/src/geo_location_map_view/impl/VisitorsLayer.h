#pragma once

#include <QImage>
#include <QObject>

namespace geo_location_map_view_impl {

class SceneModel;

// Draws a dot for every visitor on the site and a chat mark for every
// visitor with one, all chat marks over all dots. The drawing is kept and
// reused until the visitor items or the frame size change; a new theme alone
// does not redraw it.
class VisitorsLayer : public QObject
{
public:
    VisitorsLayer(SceneModel* sceneModel, QObject* parent);

    bool isLayerImageNull() const { return m_layerImage.isNull(); }
    void draw(QImage* dest);

private:
    void dropLayerImage();
    QImage drawLayerImage(const QSize& size);

    SceneModel* m_sceneModel;
    QImage m_layerImage;
    // The last dropped drawing, whose pixels the next drawing of its size
    // reuses: a fresh full-size image costs more to allocate than to draw.
    QImage m_spareImage;
};

} // namespace geo_location_map_view_impl
