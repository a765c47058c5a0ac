/*
 * Plays the slide between two pages by painting two pictures side by side and shifting them a
 * little further at each timer tick. The static animate calls create the overlay as a child of the
 * carousel and start it; tick then counts the steps and ends the overlay's life, while paintEvent
 * turns the step into an offset.
 */
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTransitionAnimator.h"

#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"

#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

void CarouselWidgetTransitionAnimator::animate(QWidget* from, QWidget* to, CarouselWidget* carousel)
{
    animate(from, QPixmap(), to, carousel);
}

void CarouselWidgetTransitionAnimator::animate(
    QWidget* from, const QPixmap& fromSnapshot, QWidget* to, CarouselWidget* carousel)
{
    if (!from || !to || !carousel)
        return;
    auto* animator = new CarouselWidgetTransitionAnimator(from, to, carousel);
    animator->m_fromSnapshot = fromSnapshot;
    animator->start();
}

// The direction is settled here from the page order, so later changes to the list don't turn a
// running slide around.
CarouselWidgetTransitionAnimator::CarouselWidgetTransitionAnimator(QWidget* from, QWidget* to, CarouselWidget* carousel)
    : QWidget(carousel)
    , m_from(from)
    , m_to(to)
    , m_carousel(carousel)
    , m_isForward(carousel->indexOf(from) < carousel->indexOf(to))
{
    setAutoFillBackground(true);
    setGeometry(carousel->pageRect());
    show();
    raise();
}

void CarouselWidgetTransitionAnimator::start()
{
    m_timer = new QTimer(this);
    m_timer->setInterval(tickIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &CarouselWidgetTransitionAnimator::tick);
    m_timer->start();
    // The first step is taken at once; the timer brings steps 2 to 30, and its next timeout finds
    // the count reached and deletes the overlay.
    tick();
}

void CarouselWidgetTransitionAnimator::tick()
{
    if (m_step >= stepCount) {
        m_timer->stop();
        deleteLater();
        return;
    }
    ++m_step;
    update();
}

// Each pass maps t to (1 - cos(pi * t)) / 2, which keeps 0 and 1 fixed and flattens both ends; two
// passes make the start and stop softer. Step 10 of 30 goes from 0.333 to 0.25 to 0.146, so a
// width of 800 gives 117.
int CarouselWidgetTransitionAnimator::offsetAt(int step, int width)
{
    double t = static_cast<double>(step) / stepCount;
    for (int i = 0; i < 2; ++i)
        t = (std::sin((t + 1.5) * M_PI) + 1.0) / 2.0;
    return static_cast<int>(width * t);
}

void CarouselWidgetTransitionAnimator::paintEvent(QPaintEvent*)
{
    // The pages have been switched already; the pictures show them as they are.
    if (m_fromSnapshot.isNull() && m_from)
        m_fromSnapshot = WidgetUtil::grabWidget(m_from);
    // Grabbed once and reused by later paints. If the page is destroyed before that, the QPointer
    // is null and its half stays plain background.
    if (m_toSnapshot.isNull() && m_to)
        m_toSnapshot = WidgetUtil::grabWidget(m_to);
    const int width = m_carousel->pageRect().width();
    const int offset = offsetAt(m_step, width);
    QPainter painter(this);
    if (m_isForward) {
        painter.drawPixmap(-offset, 0, m_fromSnapshot);
        painter.drawPixmap(width - offset, 0, m_toSnapshot);
    } else {
        painter.drawPixmap(offset, 0, m_fromSnapshot);
        painter.drawPixmap(offset - width, 0, m_toSnapshot);
    }
}
