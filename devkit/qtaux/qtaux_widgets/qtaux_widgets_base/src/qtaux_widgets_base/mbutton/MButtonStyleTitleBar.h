#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

// The style of title-bar buttons: square, unrounded, with 24 × 24 icons.
class MButtonStyleTitleBar : public MButtonStyleLight
{
    Q_OBJECT

public:
    explicit MButtonStyleTitleBar(QObject* parent = nullptr);

    static MButtonStyleTitleBar* instance();

    QSize iconSize() const override;
    QMargins contentMargins() const override;
    double cornerRadius() const override;
};
