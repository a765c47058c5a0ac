#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws spin boxes: flat fill, frame, separator and triangle buttons lit under the cursor.
class SpinBoxDrawer : public StyleDrawer
{
public:
    explicit SpinBoxDrawer(QStyle* baseStyle);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace mstyle_impl
