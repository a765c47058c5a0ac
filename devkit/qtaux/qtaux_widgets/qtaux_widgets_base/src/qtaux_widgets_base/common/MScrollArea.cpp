/*
 * Wraps a content widget so that an outer layout can treat the area much like the content itself:
 * size hints and height-for-width questions go to the content, and its layout requests are passed
 * outwards. Both constructors end in setWidget(), which also moves the window title connection
 * from the old content to the new. Overshoot is set apart from this, on the viewport's scroller.
 */
#include "qtaux_widgets_base/common/MScrollArea.h"

#include "qtaux_widgets_base/common/MScrollBar.h"

#include <QEvent>
#include <QScroller>
#include <QScrollerProperties>
#include <QVariant>

namespace mscroll_area_cpp {

const QVariant& overshootOn()
{
    static const QVariant value = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn);
    return value;
}

const QVariant& overshootOff()
{
    static const QVariant value = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    return value;
}

void setScrollerMetric(QScroller* scroller, QScrollerProperties::ScrollMetric metric, const QVariant& value)
{
    // scrollerProperties() returns a copy, so the changed set has to be written back; the other
    // metrics keep their values.
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(metric, value);
    scroller->setScrollerProperties(properties);
}

} // namespace mscroll_area_cpp

MScrollArea::MScrollArea(QWidget* parent)
    : MScrollArea(new QWidget(), parent)
{
}

MScrollArea::MScrollArea(QWidget* widget, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setWidgetResizable(true);
    setWidget(widget);
}

// Hides the base class's setWidget(), which is not virtual: a call through a QScrollArea pointer
// bypasses the title handling.
void MScrollArea::setWidget(QWidget* widget)
{
    if (QWidget* current = this->widget()) {
        // Done before the base call, which deletes a content widget that is being replaced. It
        // also keeps the connection single when the same widget is set again.
        disconnect(current, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(QString());
    }
    QScrollArea::setWidget(widget);
    if (widget) {
        connect(widget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(widget->windowTitle());
    }
}

void MScrollArea::setOvershoot(bool vertical, bool horizontal)
{
    using namespace mscroll_area_cpp;
    QScroller* scroller = QScroller::scroller(viewport());
    setScrollerMetric(scroller, QScrollerProperties::VerticalOvershootPolicy, vertical ? overshootOn() : overshootOff());
    setScrollerMetric(
        scroller, QScrollerProperties::HorizontalOvershootPolicy, horizontal ? overshootOn() : overshootOff());
}

QSize MScrollArea::sizeHint() const
{
    const QWidget* content = widget();
    // The minimum is applied last and so wins over the maximum. With a content fixed at 240 wide,
    // a hint of 180 and a minimum hint of 100, the width goes 180, 180, 180, then 240.
    if (content == nullptr)
        return QScrollArea::sizeHint();
    // The content is resized with the area, but never below its own minimum
    // (a box of a fixed width): the size it gets where there is room, as a
    // layout would take the content's hint.
    return content->sizeHint()
        .expandedTo(content->minimumSizeHint())
        .boundedTo(content->maximumSize())
        .expandedTo(content->minimumSize());
}

QSize MScrollArea::minimumSizeHint() const
{
    return widget() ? widget()->minimumSizeHint() : QSize();
}

bool MScrollArea::hasHeightForWidth() const
{
    return widget() ? widget()->hasHeightForWidth() : QWidget::hasHeightForWidth();
}

int MScrollArea::heightForWidth(int width) const
{
    return widget() ? widget()->heightForWidth(width) : QWidget::heightForWidth(width);
}

bool MScrollArea::viewportEvent(QEvent* event)
{
    // The content's updateGeometry() reaches its parent, the viewport, as a layout request. Since
    // the area's hints derive from the content's, the layout around the area has to ask for them
    // again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}
