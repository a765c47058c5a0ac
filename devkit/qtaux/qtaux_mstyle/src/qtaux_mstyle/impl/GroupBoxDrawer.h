#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws group boxes: the title in the palette's text colour and the common frame.
class GroupBoxDrawer : public StyleDrawer
{
public:
    explicit GroupBoxDrawer(QStyle* baseStyle);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace mstyle_impl
