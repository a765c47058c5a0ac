#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws line edits: the Base fill and the common frame.
class LineEditDrawer : public StyleDrawer
{
public:
    explicit LineEditDrawer(QStyle* baseStyle);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace mstyle_impl
