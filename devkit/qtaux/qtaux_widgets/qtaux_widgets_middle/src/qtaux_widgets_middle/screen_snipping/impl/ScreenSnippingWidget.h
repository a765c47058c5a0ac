#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QScreen;

// A frameless window over one whole screen that shows a frozen picture of
// that screen, dimmed except inside the rubber-band selection drawn with the
// left mouse button. Escape closes it.
class ScreenSnippingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenSnippingWidget(QScreen* screen);

    // The screen's picture in device pixels, tagged with its device pixel ratio.
    const QPixmap& pixmap() const { return m_pixmap; }
    // The screen's geometry in global device-independent coordinates.
    const QRect& screenGeometry() const { return m_screenGeometry; }
    const QPoint& selectionStart() const { return m_selectionStart; }
    const QPoint& selectionEnd() const { return m_selectionEnd; }
    // The selection with both corner pixels, inside the widget.
    QRect selectionRect() const;
    // The rectangle whose opposite corner pixels are a and b, in any order.
    static QRect spannedRect(const QPoint& a, const QPoint& b);

signals:
    // A selection made on this widget alone: its picture and its global top-left.
    void screenRectGrabbed(QImage screenShot, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QRect m_screenGeometry;
    QPoint m_selectionStart;
    QPoint m_selectionEnd;
};
