#pragma once

#include <QColor>
#include <QWidget>

// Three dots that swell and shrink one after another while somebody types;
// one third as high as it is wide. Animates from construction on, every
// 20 ms, on one clock shared by all typing indicators of the program: their
// ticks fall in the same turn of the event loop, so the indicators of the
// tool bar, the tabs and the message pane are painted and flushed to the
// screen together, once per tick, instead of each on its own.
class TypingIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit TypingIndicator(QWidget* parent = nullptr);
    ~TypingIndicator() override;

    // Invalid: the palette's accent colour.
    void setColor(const QColor& color);
    const QColor& color() const { return m_color; }
    int tick() const { return m_tick; }
    void setTick(int tick) { m_tick = tick; }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Cell width and dot centres and radii for a width, height, ratio and tick.
    struct Dot
    {
        double x;
        double y;
        double radius;
    };
    static QList<Dot> dots(double width, double height, double ratio, int tick);
    // The dots as drawn: radii rounded to an eighth of a device pixel.
    static QList<Dot> shownDots(double width, double height, double ratio, int tick);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTick();

    QColor m_color;
    int m_tick = 0;
    // The rounded radii on screen, or asked for by the last tick that changed them.
    QList<double> m_scheduledRadii;
};
