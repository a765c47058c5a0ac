#pragma once

#include "qtaux_mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// Draws item views: the tinted check mark of checked items and the hover and selection panels of list widgets.
class ViewItemDrawer : public StyleDrawer
{
public:
    explicit ViewItemDrawer(QStyle* baseStyle);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    static void drawCheck(const QStyleOption* option, QPainter* painter);
};

} // namespace mstyle_impl
