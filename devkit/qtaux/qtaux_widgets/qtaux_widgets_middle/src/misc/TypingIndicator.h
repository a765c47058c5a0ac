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

// A busy spinner of twelve fading spokes, optionally around a pie or an arc
// showing a percentage. Animates from construction on.
class ProgressSpinner : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressSpinner(QWidget* parent = nullptr);

    // 0 none, 1 pie, 2 arc.
    void setProgressStyle(int style);
    void setProgress(double percent);
    int tick() const { return m_tick; }
    void setTick(int tick) { m_tick = tick; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_tick = 0;
    int m_progressStyle = 0;
    double m_progress = 0;
    QTimer* m_timer;
};
