#pragma once

#include "qtaux_widgets_base/popup_box/impl/RoundedBoxGraphicsEffect.h"

namespace popup_box_impl {

// The rounded box of popup sections: a smaller radius and a thin border
// that is white in a dark palette and black in a light one.
class RoundedPopupBoxGraphicsEffect : public RoundedBoxGraphicsEffect
{
    Q_OBJECT

public:
    explicit RoundedPopupBoxGraphicsEffect(QWidget* widget);

    double cornerRadius() const override;
    QColor borderColor() const override;
    double borderWidth() const override;
};

} // namespace popup_box_impl
