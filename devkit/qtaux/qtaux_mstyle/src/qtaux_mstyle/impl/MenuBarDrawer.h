#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws menu-bar items and the empty bar over a bottom hairline.
class MenuBarDrawer : public StyleDrawer
{
public:
    explicit MenuBarDrawer(QStyle* baseStyle);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace mstyle_impl
