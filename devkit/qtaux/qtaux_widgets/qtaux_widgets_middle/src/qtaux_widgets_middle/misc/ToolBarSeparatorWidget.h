#pragma once

#include <QFrame>

// A thin line between groups of tool-bar buttons in the palette's colour.
class ToolBarSeparatorWidget : public QFrame
{
    Q_OBJECT

public:
    ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    ToolBarSeparatorWidget(Qt::Orientation orientation, QFrame::Shadow shadow, QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
};
