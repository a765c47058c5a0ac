#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class ToolWidget;
class ToolWidgetTitleBar;

// The docked presentation of a tool widget: a framed box with a title bar,
// the content of an overlay over the parent widget.
class ToolWidgetFrame : public QWidget
{
    Q_OBJECT

public:
    ToolWidgetFrame(ToolWidget* toolWidget, QWidget* parent);
    ~ToolWidgetFrame() override;

    ToolWidgetTitleBar* titleBar() const { return m_titleBar; }
    // Moves the tool widget into a tool window with this geometry (a null
    // one keeps it where it is on screen) and deletes the frame.
    void undock(const QRect& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ToolWidget> m_toolWidget;
    ToolWidgetTitleBar* m_titleBar;
    // Lives on the parent, over the frame; goes with the frame.
    QPointer<QWidget> m_undocker;
};
