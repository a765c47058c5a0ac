#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws menus: panel, frame, separators and items with icon or check indicator, label, shortcut and sub-menu arrow.
class MenuDrawer : public StyleDrawer
{
public:
    explicit MenuDrawer(QStyle* baseStyle);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace mstyle_impl
