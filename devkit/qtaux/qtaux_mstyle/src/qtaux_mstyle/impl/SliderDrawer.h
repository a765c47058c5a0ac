#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

class DpiInfo;
class QStyleOptionSlider;

namespace mstyle_impl {

// Draws sliders: a rounded track, the blue filled part, tick marks and a round handle.
class SliderDrawer : public StyleDrawer
{
public:
    explicit SliderDrawer(QStyle* baseStyle);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    static void drawTicks(const QStyleOptionSlider* slider, const QRect& track, const QRect& handle, int span,
                          const QColor& color, const DpiInfo& dpi, QPainter* painter, const QWidget* widget);
};

} // namespace mstyle_impl
