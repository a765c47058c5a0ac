#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class ToolWidgetFrame;

// Lets the user undock a docked tool widget by dragging its title bar: it
// covers the overlay without taking the mouse, draws the outline of the
// frame being dragged, and undocks the frame where the drag ends when the
// drag was longer than 8 dip.
class ToolWidgetUndocker : public QWidget
{
public:
    ToolWidgetUndocker(ToolWidgetFrame* frame, QWidget* overlay);

    const QRect& dragRect() const { return m_dragRect; }
    bool isDragLongEnough() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ToolWidgetFrame> m_frame;
    QPointer<QWidget> m_overlay;
    QRect m_dragRect;
    QPoint m_pressPos;
    QPoint m_lastPos;
};
