#pragma once

#include <QScrollArea>

namespace popup_box_impl {

// A frameless scroll area whose size hint (and height for a width) follows
// its widget's, so the overlay sizes it like the box itself. It scrolls
// vertically only, and only when the widget does not fit.
class PopupScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit PopupScrollArea(QWidget* parent);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace popup_box_impl
