#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

#include <QPalette>

namespace mstyle_impl {

// Draws tab bars: flat tabs with icon, centred label and hairline edges.
class TabBarDrawer : public StyleDrawer
{
public:
    explicit TabBarDrawer(QStyle* baseStyle);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // Disabled, Inactive (window not active) or Active.
    static QPalette::ColorGroup colorGroup(const QStyleOption* option);
};

} // namespace mstyle_impl
