#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

// The undocked presentation of a tool widget: an ordinary top-level window
// centred over the window that was active when it was made (or on the mouse
// cursor), kept inside the screen's available area.
class ToolWindow : public QWidget
{
    Q_OBJECT

public:
    ToolWindow(QWidget* toolWidget, QWidget* parent);

    QWidget* toolWidget() const { return m_toolWidget; }
    bool hasHeightForWidth() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place();

    QPointer<QWidget> m_toolWidget;
    QRect m_activeWindowGeometry;
};
