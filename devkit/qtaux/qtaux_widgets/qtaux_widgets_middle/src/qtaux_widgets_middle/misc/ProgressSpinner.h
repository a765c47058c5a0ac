#pragma once

#include <QWidget>

class QTimer;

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
