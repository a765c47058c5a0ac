#pragma once

#include "qtaux_widgets_base/common/MouseClickWatcherEvent.h"

#include <QObject>

class MouseClickWatcher;

namespace qtaux_widgets_base_impl {

// Turns a watcher's hover, press and move signals back into Qt events handed
// straight to the target's own event(), for targets (scroll bars) whose Qt
// base class must keep its mouse handling.
class MouseClickWatcherQtEventsInterpreter : public QObject
{
    Q_OBJECT

public:
    explicit MouseClickWatcherQtEventsInterpreter(MouseClickWatcher* watcher);

private slots:
    void onMouseOverTargetEnteredOrLeaved(const MouseClickWatcherEvent& event);
    void onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);
    void onMousePositionChanged(const MouseClickWatcherEvent& event);

private:
    void deliver(QEvent* event);

    MouseClickWatcher* m_watcher;
    MouseClickWatcherEvent m_lastEvent;
};

} // namespace qtaux_widgets_base_impl
