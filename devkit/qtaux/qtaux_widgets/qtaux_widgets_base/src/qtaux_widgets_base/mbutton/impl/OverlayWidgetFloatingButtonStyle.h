#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

// The translucent round close button that floats over an overlay.
class OverlayWidgetFloatingButtonStyle : public MButtonStyleLight
{
    Q_OBJECT

public:
    OverlayWidgetFloatingButtonStyle();

    static OverlayWidgetFloatingButtonStyle* instance();

    QColor textColor(const QAbstractButton* button) const override;
    QColor backgroundColor(const QAbstractButton* button) const override;
    QSize iconSize() const override;
    double cornerRadius() const override;
};
