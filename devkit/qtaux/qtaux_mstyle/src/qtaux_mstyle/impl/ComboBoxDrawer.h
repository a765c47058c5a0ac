#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws combo boxes: flat fill, frame and a down triangle; the label without focus.
class ComboBoxDrawer : public StyleDrawer
{
public:
    explicit ComboBoxDrawer(QStyle* baseStyle);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace mstyle_impl
