/*
 * Freezes one screen into a pixmap and lets the user span a selection over it. Press and move set
 * the two selection corners in widget coordinates, and painting derives the dimming and the red
 * outline from them. Logical coordinates are multiplied by the pixmap's ratio wherever the picture
 * is read. On release the widget cuts out its own part, emits it and closes; under
 * ScreenSnippingTool that release is intercepted and the tool composes the image instead.
 */
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingWidget.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPolygon>
#include <QRegion>
#include <QScreen>

namespace screen_snipping_widget_cpp {

// The whole screen in device pixels, tagged with the screen's ratio.
QPixmap grabScreen(QScreen* screen)
{
    const QRect geometry = screen->geometry();
    QPixmap pixmap = screen->grabWindow(0, 0, 0, geometry.width(), geometry.height());
    pixmap.setDevicePixelRatio(screen->devicePixelRatio());
    return pixmap;
}

} // namespace screen_snipping_widget_cpp

ScreenSnippingWidget::ScreenSnippingWidget(QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // close() therefore also deletes the window, and anyone who keeps a pointer to it needs a
    // guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    m_screenGeometry = screen->geometry();
    // Taken before the window is shown, so the window is not in its own picture.
    m_pixmap = screen_snipping_widget_cpp::grabScreen(screen);
    setScreen(screen);
    setGeometry(m_screenGeometry);
    showFullScreen();
}

QRect ScreenSnippingWidget::selectionRect() const
{
    // Clipped because the corners may lie outside this window when the drag runs across several
    // screens.
    return spannedRect(m_selectionStart, m_selectionEnd).intersected(QRect(QPoint(0, 0), m_screenGeometry.size()));
}

QRect ScreenSnippingWidget::spannedRect(const QPoint& a, const QPoint& b)
{
    // Both corners are included: (5, 5) and (3, 9) give a rectangle at (3, 5), 3 wide and 5 high.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

void ScreenSnippingWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selectionStart = event->position().toPoint();
    m_selectionEnd = m_selectionStart;
    update();
}

void ScreenSnippingWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QRect oldSelection = selectionRect();
    m_selectionEnd = event->position().toPoint();
    // The old area is included because pixels that leave the selection must be dimmed again.
    update(oldSelection.united(selectionRect()));
}

void ScreenSnippingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_selectionStart == m_selectionEnd) {
        close();
        return;
    }
    const qreal ratio = m_pixmap.devicePixelRatio();
    const QRect selection = selectionRect();
    // Sized in device pixels: a selection of 100 by 50 at ratio 2 gives an image of 200 by 100,
    // tagged with that ratio so it keeps its logical size.
    QImage image((QSizeF(selection.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    {
        // The inner scope ends the painter before the image is handed out.
        QPainter painter(&image);
        const QRect source(qRound(selection.x() * ratio), qRound(selection.y() * ratio),
                           qRound(selection.width() * ratio), qRound(selection.height() * ratio));
        painter.drawPixmap(QPoint(0, 0), m_pixmap, source);
    }
    emit screenRectGrabbed(image, selection.topLeft() + m_screenGeometry.topLeft());
    close();
}

void ScreenSnippingWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    event->ignore();
}

void ScreenSnippingWidget::enterEvent(QEnterEvent*)
{
    setCursor(Qt::CrossCursor);
}

void ScreenSnippingWidget::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void ScreenSnippingWidget::paintEvent(QPaintEvent* event)
{
    const QRect r = event->rect();
    const qreal ratio = m_pixmap.devicePixelRatio();
    QPainter painter(this);
    const QRect source(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                       qRound(r.height() * ratio));
    painter.drawPixmap(r.topLeft(), m_pixmap, source);

    const QRegion dimmed = QRegion(r).subtracted(selectionRect());
    for (const QRect& rect : dimmed)
        painter.fillRect(rect, QColor(255, 255, 255, 128));

    // Drawn from the unclipped corners, so where a selection continues on another screen no false
    // edge appears at this screen's border.
    const QPolygon outline({m_selectionStart, QPoint(m_selectionEnd.x(), m_selectionStart.y()), m_selectionEnd,
                            QPoint(m_selectionStart.x(), m_selectionEnd.y()), m_selectionStart});
    // Width 0 makes a cosmetic pen, one device pixel wide at any scale.
    painter.setPen(QPen(QBrush(Qt::red), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(outline);
}
