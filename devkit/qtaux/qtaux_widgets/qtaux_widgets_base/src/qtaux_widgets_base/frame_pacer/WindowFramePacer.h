#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Paints a window at most once a frame (FrameClock's 20 ms slots). Qt paints
// a window in the turn after anything in it changed, so at a busy site the
// events of one frame (messages, counts, badges, typing news) and the
// animations' ticks each made a paint and a flush to the screen of their
// own. A paint asked for in a frame that has not painted yet runs at once,
// as before; one asked for after it waits for the next frame boundary, and
// everything that changes meanwhile reaches the screen with it, in one paint.
class WindowFramePacer : public QObject
{
public:
    // The pacer lives as the window's child.
    static WindowFramePacer* install(QWidget* window);

    bool isHolding() const { return m_release.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowFramePacer(QWidget* window);

    void release();

    QWidget* m_window;
    qint64 m_paintedFrame = -1;
    QTimer m_release;
};
