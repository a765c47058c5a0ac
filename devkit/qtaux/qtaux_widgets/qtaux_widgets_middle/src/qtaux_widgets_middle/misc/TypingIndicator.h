#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class TypingIndicatorClock;

// Three dots that swell and shrink one after another while somebody types;
// one third as high as it is wide. Animates from construction on, every
// 20 ms, on one clock shared by all typing indicators of the program: they
// all show the same phase, their ticks fall in the same turn of the event
// loop, so the indicators of the tool bar, the tabs and the message pane are
// painted and flushed to the screen together, once per tick. An indicator
// that is not on screen (hidden, in a window that is not exposed, scrolled
// out of view) takes no paint, and shows the current phase when it is back.
class TypingIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit TypingIndicator(QWidget* parent = nullptr);
    ~TypingIndicator() override;

    // Invalid: the palette's accent colour.
    void setColor(const QColor& color);
    const QColor& color() const { return m_color; }
    // The solid colour its parent fills under the dots, asked at each paint.
    // Given, the indicator paints it itself and is opaque: a tick repaints
    // the indicator alone, not the parents and siblings below it. The parent
    // repaints the dots with itself whenever the colour changes.
    void setBackdrop(std::function<QColor()> backdrop);
    const std::function<QColor()>& backdrop() const { return m_backdrop; }
    // The ticks of the shared clock, shifted by setTick (a picture at a
    // chosen phase); the clock goes on counting while the indicator is away.
    int tick() const;
    void setTick(int tick);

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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class TypingIndicatorClock;

    // Asks for a paint when the dots of this tick look different from those
    // on screen; false when the indicator is not on screen.
    bool onClockTick(int clockTick);
    bool isOnScreen() const;

    TypingIndicatorClock* m_clock;
    QColor m_color;
    std::function<QColor()> m_backdrop;
    static constexpr int kOnScreenCheckTicks = 10;

    int m_tickShift = 0;
    int m_onScreenCheckedTick = -1;
    bool m_isOnScreen = false;
    double m_paintedRatio = 1;
    // The rounded radii on screen, or asked for by the last tick that changed them.
    QList<double> m_scheduledRadii;
};
