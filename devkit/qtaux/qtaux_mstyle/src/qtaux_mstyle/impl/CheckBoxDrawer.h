#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws check boxes: indicator at the left, a flat box with the tinted check mark.
class CheckBoxDrawer : public StyleDrawer
{
public:
    explicit CheckBoxDrawer(QStyle* baseStyle);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // The indicator at the left, centred vertically, and the label after it
    // in the palette's colours; shared with the radio button.
    static void drawButtonWithIndicator(const QStyle* style, QStyle::PrimitiveElement indicator,
                                        QStyle::ControlElement label, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget);
};

} // namespace mstyle_impl
