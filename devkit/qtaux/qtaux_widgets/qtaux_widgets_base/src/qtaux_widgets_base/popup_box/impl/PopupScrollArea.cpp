#include "qtaux_widgets_base/popup_box/impl/PopupScrollArea.h"

#include <QResizeEvent>

namespace popup_box_impl {

PopupScrollArea::PopupScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PopupScrollArea::resizeEvent(QResizeEvent* event)
{
    // Decided from the whole area each time: QScrollArea keeps a scroll bar
    // that a smaller earlier size needed when the widget's height depends on
    // its width.
    if (widget()) {
        const QSize room = maximumViewportSize();
        const int needed = widget()->hasHeightForWidth() ? widget()->heightForWidth(room.width())
                                                         : widget()->sizeHint().height();
        setVerticalScrollBarPolicy(needed > room.height() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    QScrollArea::resizeEvent(event);
}

QSize PopupScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

bool PopupScrollArea::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int PopupScrollArea::heightForWidth(int width) const
{
    if (!hasHeightForWidth())
        return QScrollArea::heightForWidth(width);
    const int frame = 2 * frameWidth();
    return widget()->heightForWidth(width - frame) + frame;
}

} // namespace popup_box_impl
