#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

// The frameless style of tool-like and tab-like buttons: transparent until
// pressed, with an accent fill and white text while checked.
class MButtonStyleLight : public MButtonStyleBase
{
    Q_OBJECT

public:
    explicit MButtonStyleLight(QObject* parent = nullptr);

    static MButtonStyleLight* instance();

    QColor textColor(const QAbstractButton* button) const override;
    QColor backgroundColor(const QAbstractButton* button) const override;
    QMargins contentMargins() const override;
    double frameWidth() const override;
    double cornerRadius() const override;
};
