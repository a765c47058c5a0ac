#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws push buttons: the platform look inside the antialiased painter.
class PushButtonDrawer : public StyleDrawer
{
public:
    explicit PushButtonDrawer(QStyle* baseStyle);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace mstyle_impl
