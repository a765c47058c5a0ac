#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws the common hairline frame, in the focus colour while focused and editable.
class FrameDrawer : public StyleDrawer
{
public:
    explicit FrameDrawer(QStyle* baseStyle);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace mstyle_impl
