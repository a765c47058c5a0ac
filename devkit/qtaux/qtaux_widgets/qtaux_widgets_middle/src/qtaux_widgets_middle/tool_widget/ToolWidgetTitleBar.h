#pragma once

#include <QWidget>

class MButton;
class MLabel;

// The title bar of a docked tool widget: the elided window title, an undock
// button and a close button.
class ToolWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent);

    MLabel* titleLabel() const { return m_titleLabel; }
    MButton* undockButton() const { return m_undockButton; }
    MButton* closeButton() const { return m_closeButton; }

signals:
    void closeRequested();
    void undockRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MLabel* m_titleLabel;
    MButton* m_undockButton;
    MButton* m_closeButton;
};
