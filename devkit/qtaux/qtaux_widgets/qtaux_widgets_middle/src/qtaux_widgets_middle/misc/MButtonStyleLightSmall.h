#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

// A smaller light button style: text two steps smaller, 10 × 10 icons and
// tight margins.
class MButtonStyleLightSmall : public MButtonStyleLight
{
    Q_OBJECT

public:
    explicit MButtonStyleLightSmall(QObject* parent = nullptr);

    static MButtonStyleLightSmall* instance();

    QFont font(const QAbstractButton* button) const override;
    QSize iconSize() const override;
    QMargins contentMargins() const override;
    double frameWidth() const override;
};
