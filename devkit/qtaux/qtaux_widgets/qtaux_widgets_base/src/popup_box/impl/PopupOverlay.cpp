/*
 * Lays a dimmed layer over a parent widget with one content widget on it, and provides a scroll
 * area for content that may be too tall. Parent resizes arrive through an event filter and resize
 * the overlay, which places the content at once and again when a short timer fires. The two share
 * one lifetime: destroying the content schedules the overlay's deletion, and destroying the
 * overlay deletes the content.
 */
#include "PopupOverlay.h"

#include "common/MouseClickWatcher.h"

#include "DpiInfo.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace popup_box_impl {

PopupOverlay::PopupOverlay(QWidget* parentWidget)
    : QWidget(parentWidget)
    , m_margin(DpiInfo(this).scaledX(20))
    , m_relayoutTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("OverlayWidget"));
    m_relayoutTimer->setSingleShot(true);
    m_relayoutTimer->setInterval(10);
    connect(m_relayoutTimer, &QTimer::timeout, this, &PopupOverlay::relayout);
    parentWidget->installEventFilter(this);
    auto* watcher = new MouseClickWatcher(this);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &PopupOverlay::onClicked);
    adjustGeometry();
    show();
}

PopupOverlay::~PopupOverlay()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // Goes through setContent() so that the destroyed signal is disconnected before the content is
    // deleted.
    setContent(nullptr, QPoint());
}

void PopupOverlay::setContent(QWidget* content, const QPoint& position)
{
    if (m_content) {
        // Otherwise deleting the old content would schedule the overlay for deletion just as new
        // content moves in.
        disconnect(m_content, &QObject::destroyed, this, &QObject::deleteLater);
        delete m_content;
    }
    m_content = content;
    m_contentPosition = position;
    if (!content)
        return;
    content->setParent(this);
    // Closing the content deletes it, and its destroyed signal then takes the overlay along.
    content->setAttribute(Qt::WA_DeleteOnClose);
    setFocusProxy(content);
    connect(content, &QObject::destroyed, this, &QObject::deleteLater);
    relayout();
    content->show();
}

void PopupOverlay::setFillMode(int mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    relayout();
}

void PopupOverlay::adjustGeometry()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

QRect PopupOverlay::contentRect() const
{
    if (!m_content)
        return QRect();
    const int width = this->width();
    const int height = this->height();
    // Mode 3 fills the overlay at any size, mode 1 when the preferred width and both margins do
    // not fit, mode 2 when the minimum width and both margins do not. With a margin of 20 and a
    // hint 300 wide, mode 1 fills below a width of 340.
    bool fill = m_fillMode == 3;
    if (m_fillMode == 1)
        fill = width < m_content->sizeHint().width() + 2 * m_margin;
    else if (m_fillMode == 2)
        fill = width < m_content->minimumSizeHint().width() + 2 * m_margin;
    if (fill)
        return QRect(0, 0, width, height);
    const QSize hint = m_content->sizeHint();
    const int w = std::min(hint.width(), std::max(0, width - 2 * m_margin));
    // The height is asked for the width already limited above, since narrower content may need to
    // be taller.
    int h = m_content->hasHeightForWidth() ? m_content->heightForWidth(w) : hint.height();
    h = std::min(h, std::max(0, height - 2 * m_margin));
    int x;
    int y;
    // A null position means centred, so (0, 0) cannot be used to ask for the top left corner.
    if (m_contentPosition.isNull()) {
        x = (width - w) / 2;
        y = (height - h) / 2;
    } else {
        x = std::max(m_contentPosition.x(), m_margin);
        y = std::max(m_contentPosition.y(), m_margin);
        // Content that would cross the right margin is pulled back: in a width of 400 with margin
        // 20, content 200 wide at x 250 moves to 180. The limit on w keeps x from falling below
        // the margin while the overlay is at least two margins wide.
        if (x + w > width - m_margin)
            x = width - m_margin - w;
        if (y + h > height - m_margin)
            y = height - m_margin - h;
    }
    return QRect(x, y, w, h);
}

void PopupOverlay::relayout()
{
    if (m_content)
        m_content->setGeometry(contentRect());
}

bool PopupOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            adjustGeometry();
        // Focus given to the parent goes on to the content with the same reason; returning true
        // keeps the parent from handling the event.
        if (event->type() == QEvent::FocusIn && m_content) {
            m_content->setFocus(static_cast<QFocusEvent*>(event)->reason());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool PopupOverlay::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Accepted so that input the content left unhandled does not propagate to the parent
        // beneath.
        event->accept();
        return true;
    case QEvent::Show:
        if (m_content)
            m_content->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
        return true;
    // The overlay has no layout, so Qt posts this event to it when the visible content's size hint
    // changes, and the content must be placed by hand.
    case QEvent::LayoutRequest:
        relayout();
        return true;
    default:
        return QWidget::event(event);
    }
}

void PopupOverlay::keyPressEvent(QKeyEvent* event)
{
    // Accepted for any key, so that none propagates to the parent. Deletion is deferred because
    // this handler is still running on the overlay.
    event->accept();
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back)
        deleteLater();
}

void PopupOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void PopupOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
    // Each resize restarts the timer, so a burst of them ends in one more relayout about 10 ms
    // after the last.
    m_relayoutTimer->start();
}

void PopupOverlay::onClicked(const MouseClickWatcherEvent& event)
{
    if (!m_closeOnClickOutside)
        return;
    const QPoint position = event.mouseLocalPosition();
    if (!rect().contains(position))
        return;
    if (m_content && m_content->geometry().contains(position))
        return;
    deleteLater();
}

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
        // Measured at the width available without a scroll bar, to learn whether one is needed at
        // all.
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
    // Returned in full, whereas QScrollArea's own hint is capped at a multiple of the font height.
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
    // The frame comes off the width and goes back onto the height: with a frame width of 1, a
    // width of 100 asks the widget for 98 and adds 2 to the answer.
    return widget()->heightForWidth(width - frame) + frame;
}

} // namespace popup_box_impl
