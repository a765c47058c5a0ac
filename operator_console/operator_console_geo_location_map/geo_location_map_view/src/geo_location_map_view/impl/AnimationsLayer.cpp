/*
 * Moves the scene's ripples and pins on by one frame per draw() and drops the finished ones. The
 * lists belong to the scene model, so draw() changes them although it is const.
 */
#include "geo_location_map_view/impl/AnimationsLayer.h"

#include "geo_location_map_view/impl/SceneModel.h"

#include <QDebug>
#include <QImage>
#include <QPainter>

namespace geo_location_map_view_impl {

namespace animations_layer_cpp {

    // Front to back: the next frame of each item, or its removal, undrawn,
    // when it has none left.
    template <typename Item>
    void advance(QList<Item>* items, QPainter* painter)
    {
        // Survivors are moved down over the gaps, keeping their order: with the first of three
        // finished, the second goes to slot 0, the third to slot 1, and the list is cut to 2.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < items->size(); ++i) {
            Item& item = (*items)[i];
            if (!item.hasMoreFrames())
                continue;
            item.drawNextFrame(painter);
            if (kept != i)
                (*items)[kept] = item;
            ++kept;
        }
        items->resize(kept);
    }

} // namespace animations_layer_cpp

AnimationsLayer::AnimationsLayer(SceneModel* sceneModel, QObject* parent)
    : QObject(parent)
    , m_sceneModel(sceneModel)
{
}

bool AnimationsLayer::hasAnimations() const
{
    // Items past their last frame still count until the next draw() removes them.
    return !m_sceneModel->navigationItems().isEmpty() || !m_sceneModel->newMarkItems().isEmpty();
}

void AnimationsLayer::draw(QImage* dest) const
{
    using namespace animations_layer_cpp;
    // Returning here uses up no frames.
    if (dest->isNull()) {
        qCritical() << "dest->isNull()";
        return;
    }
    QPainter painter(dest);
    advance(&m_sceneModel->navigationItems(), &painter);
    advance(&m_sceneModel->newMarkItems(), &painter);
}

} // namespace geo_location_map_view_impl
