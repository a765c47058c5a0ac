#include "qtaux_widgets_base/frame_pacer/WindowFramePacer.h"

#include "qtaux_core/time/FrameClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

WindowFramePacer* WindowFramePacer::install(QWidget* window)
{
    return new WindowFramePacer(window);
}

WindowFramePacer::WindowFramePacer(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // Not before the boundary: a paint released early would count for the
    // frame that already painted and wait once more.
    m_release.setTimerType(Qt::PreciseTimer);
    m_release.setSingleShot(true);
    connect(&m_release, &QTimer::timeout, this, &WindowFramePacer::release);
    window->installEventFilter(this);
}

bool WindowFramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest)
        return false;
    if (m_release.isActive())
        return true;
    const qint64 frame = FrameClock::frame();
    if (frame != m_paintedFrame) {
        m_paintedFrame = frame;
        return false;
    }
    // The window's repaint manager holds on to its dirty regions and asks
    // for no other paint until this one is delivered.
    m_release.start(FrameClock::millisToNextBoundary());
    return true;
}

void WindowFramePacer::release()
{
    // Posted as Qt posts its own, so that the ticks of the boundary's turn
    // join this paint.
    QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}
