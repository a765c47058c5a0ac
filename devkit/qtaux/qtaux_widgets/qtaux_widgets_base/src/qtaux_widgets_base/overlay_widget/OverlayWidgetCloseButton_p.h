#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

// The small floating button in an overlay's top-right corner that deletes
// the overlay.
class OverlayWidgetCloseButton : public MButton
{
    Q_OBJECT

public:
    explicit OverlayWidgetCloseButton(QWidget* overlay);
    ~OverlayWidgetCloseButton() override;

    void adjustGeometry();

    bool eventFilter(QObject* watched, QEvent* event) override;
};
