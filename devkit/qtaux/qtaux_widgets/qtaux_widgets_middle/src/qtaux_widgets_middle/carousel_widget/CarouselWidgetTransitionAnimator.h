#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CarouselWidget;
class QTimer;

// A short-lived overlay over a carousel's page area that slides a picture of
// the outgoing page out and one of the incoming page in, in 30 ticks of
// 10 ms, and then deletes itself. The real pages are switched underneath.
class CarouselWidgetTransitionAnimator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int stepCount = 30;
    static constexpr int tickIntervalMs = 10;

    static void animate(QWidget* from, QWidget* to, CarouselWidget* carousel);
    // The same with a picture of the outgoing page taken while it was still
    // shown: a hidden page renders without its children.
    static void animate(QWidget* from, const QPixmap& fromSnapshot, QWidget* to, CarouselWidget* carousel);

    CarouselWidgetTransitionAnimator(QWidget* from, QWidget* to, CarouselWidget* carousel);

    void start();
    int step() const { return m_step; }
    bool isForward() const { return m_isForward; }
    QTimer* timer() const { return m_timer; }
    // How far the pictures have moved at a step, for a page width.
    static int offsetAt(int step, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();

    QPointer<QWidget> m_from;
    QPointer<QWidget> m_to;
    QPixmap m_fromSnapshot;
    QPixmap m_toSnapshot;
    CarouselWidget* m_carousel;
    int m_step = 0;
    bool m_isForward;
    QTimer* m_timer = nullptr;
};
