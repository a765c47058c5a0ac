#pragma once

#include "qtaux_widgets_base/common/MouseClickWatcherEvent.h"

#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPointF>

#include <optional>
#include <typeindex>

class QWidget;

// The widget set's mouse model for one widget, its target. The watcher takes
// over the target's mouse and hover events and reports entering and leaving,
// moves, left/right button presses and clicks. A click is, by default, a
// release over the target after a press on it. A double click gives one
// click (its second press, Qt's double-click event, goes on to the target
// untouched), but two presses and two clicks where the Qt events interpreter
// is on, as the target's own Qt handling counts it. Optionally the watcher
// tints the target while hovered or pressed and shows a cursor over it. It is
// a child of the target and lives as long as it.
class MouseClickWatcher : public QObject
{
    Q_OBJECT

public:
    explicit MouseClickWatcher(QWidget* target);
    ~MouseClickWatcher() override;

    QWidget* target() const { return m_target; }
    bool isMouseOverTarget() const { return m_isMouseOverTarget; }
    bool isMouseLeftButtonPressed() const { return m_mouseButtonsPressed.testFlag(Qt::LeftButton); }
    bool isMouseRightButtonPressed() const { return m_mouseButtonsPressed.testFlag(Qt::RightButton); }
    const QColor& highlightColor() const { return m_highlightColor; }

    void setHoverCursor(const QCursor& cursor);
    void setLeftButtonClickOnPress(bool on);
    void setRightButtonClickOnPress(bool on);
    void setHoverHighlightEnabled(bool on);
    void setPressHighlightEnabled(bool on);
    // Turns the watcher's signals back into Qt events handed to the target,
    // for targets whose Qt base class keeps its own mouse handling.
    void setQtEventsInterpreterEnabled(bool on);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void mouseOverTargetEnteredOrLeaved(const MouseClickWatcherEvent& event);
    void mousePositionChanged(const MouseClickWatcherEvent& event);
    void mouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);
    void mouseRightButtonPressedChanged(const MouseClickWatcherEvent& event);
    void mouseLeftButtonClicked(const MouseClickWatcherEvent& event);
    void mouseRightButtonClicked(const MouseClickWatcherEvent& event);

private:
    bool handleHoverEnterOrLeave(QEvent* event);
    void handleMove(QEvent* event);
    bool handlePressOrRelease(QEvent* event);
    bool checkMouseOver(const QPointF& globalPosition);
    void queueMouseOverCheck();
    QObject* qtEventsInterpreter() const;
    void updateHighlight();
    void paintHighlight();
    MouseClickWatcherEvent makeEvent(const QPointF& position, const QPointF& globalPosition) const;

    QWidget* m_target;
    std::optional<std::type_index> m_targetTypeInfo;
    bool m_isMouseOverTarget = false;
    QCursor m_hoverCursor = QCursor(Qt::ArrowCursor);
    Qt::MouseButtons m_mouseButtonsPressed = Qt::NoButton;
    Qt::MouseButtons m_clickOnPressButtons = Qt::NoButton;
    QColor m_highlightColor = QColor(Qt::transparent);
    bool m_isHoverHighlightEnabled = false;
    bool m_isPressHighlightEnabled = false;
    bool m_isMouseOverCheckQueued = false;
};
