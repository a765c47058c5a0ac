#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

// The small round style of the info button.
class InfoButtonStyle : public MButtonStyleLight
{
    Q_OBJECT

public:
    InfoButtonStyle();

    static InfoButtonStyle* instance();

    QSize iconSize() const override;
    QMargins contentMargins() const override;
    // The icon's width, so the button is fully round whatever its icon size.
    double cornerRadius() const override;
};
