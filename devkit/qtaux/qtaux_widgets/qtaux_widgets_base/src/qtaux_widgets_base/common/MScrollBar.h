#pragma once

#include <QColor>
#include <QScrollBar>

class MouseClickWatcher;
class QStyleOptionSlider;

// The program's thin scroll bar: 8 device-independent pixels thick, no
// background, a black (light) or white (dark) handle at a low opacity that
// doubles while the mouse is over the bar or holds it. The widget style
// paints it from the colour and hover state put into its style option.
// Made with a scroll area as parent, it keeps the area's viewport sized to
// the area, so the bar floats over the content.
class MScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit MScrollBar(QWidget* parent = nullptr);
    MScrollBar(Qt::Orientation orientation, QWidget* parent);

    void setColor(const QColor& color);
    const QColor& color() const { return m_color; }
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;

private:
    void updateSize();
    bool isActive() const;

    MouseClickWatcher* m_mouseClickWatcher;
    QColor m_color;
    double m_opacity;
};
