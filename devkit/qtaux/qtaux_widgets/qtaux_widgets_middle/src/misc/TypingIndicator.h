#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// Three dots that swell and shrink one after another while somebody types;
// one third as high as it is wide. Animates from construction on.
class TypingIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit TypingIndicator(QWidget* parent = nullptr);

    // Invalid: the palette's accent colour.
    void setColor(const QColor& color);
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_tick = 0;
    QTimer* m_timer;
};
