#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

namespace side_bar_impl {

// The side bar's tab buttons as links: the checked tab reads as plain text,
// the other one as an underlined link.
class TopWidgetButtonStyle : public MButtonStyleLight
{
public:
    static TopWidgetButtonStyle* instance();

    QFont font(const QAbstractButton* button) const override;
    QColor textColor(const QAbstractButton* button) const override;
    QColor backgroundColor(const QAbstractButton* button) const override;
    QMargins contentMargins() const override;
    double cornerRadius() const override;
};

} // namespace side_bar_impl
