#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws the widget set's thin scroll bar (a class inheriting "MScrollBar"): only a thumb pill and hover arrows; every other scroll bar keeps the platform look.
class ScrollBarDrawer : public StyleDrawer
{
public:
    explicit ScrollBarDrawer(QStyle* baseStyle);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // The widget set's thin scroll bar, known by its class name so that the
    // style needs no link to the widget set.
    static bool isThinScrollBar(const QWidget* widget);
};

} // namespace mstyle_impl
