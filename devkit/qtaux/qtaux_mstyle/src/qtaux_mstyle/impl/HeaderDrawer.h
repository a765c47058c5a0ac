#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws horizontal header sections: flat fill, grid lines and a chevron sort arrow.
class HeaderDrawer : public StyleDrawer
{
public:
    explicit HeaderDrawer(QStyle* baseStyle);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace mstyle_impl
