#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include "qtaux_gui/MPalette.h"

#include "qtaux_widgets_middle/misc/impl/TypingIndicatorClock.h"

#include <QPainter>
#include <QWindow>

#include <cmath>
#include <numbers>

TypingIndicator::TypingIndicator(QWidget* parent)
    : QWidget(parent)
    , m_clock(TypingIndicatorClock::take())
{
}

TypingIndicator::~TypingIndicator()
{
    m_clock->unfollow(this);
    TypingIndicatorClock::release();
}

int TypingIndicator::tick() const
{
    return TypingIndicatorClock::tick() + m_tickShift;
}

void TypingIndicator::setTick(int tick)
{
    m_tickShift = tick - TypingIndicatorClock::tick();
    update();
}

void TypingIndicator::showEvent(QShowEvent* event)
{
    m_onScreenCheckedTick = -1;
    m_clock->follow(this);
    QWidget::showEvent(event);
}

void TypingIndicator::hideEvent(QHideEvent* event)
{
    m_clock->unfollow(this);
    QWidget::hideEvent(event);
}

bool TypingIndicator::isOnScreen() const
{
    // Clipped by the parents up to the window: empty when scrolled out of
    // view (the parents' own clip, without asking Qt for the visible region,
    // which also walks the siblings); one walk up, which ends at the window.
    QRect clip = rect();
    const QWidget* widget = this;
    for (; !widget->isWindow() && widget->parentWidget() != nullptr; widget = widget->parentWidget()) {
        clip.translate(widget->pos());
        clip &= widget->parentWidget()->rect();
        if (clip.isEmpty())
            return false;
    }
    const QWindow* handle = widget->windowHandle();
    return handle != nullptr && handle->isExposed();
}

bool TypingIndicator::onClockTick(int clockTick)
{
    // Whether it is on screen is asked again every few ticks: the walk to
    // the window costs more than the dots, and an update of a widget gone
    // off screen meanwhile is clipped away by Qt anyway.
    if (m_onScreenCheckedTick < 0 || clockTick - m_onScreenCheckedTick >= kOnScreenCheckTicks
        || clockTick < m_onScreenCheckedTick) {
        m_isOnScreen = isOnScreen();
        m_onScreenCheckedTick = clockTick;
    }
    if (!m_isOnScreen)
        return false;
    QList<double> radii;
    // The ratio of the last paint: asking the widget walks to its screen each
    // time, and a move to another screen repaints anyway.
    for (const Dot& dot : shownDots(width(), height(), m_paintedRatio, clockTick + m_tickShift))
        radii.append(dot.radius);
    if (radii != m_scheduledRadii) {
        m_scheduledRadii = radii;
        // A deferred update, not an immediate repaint: the updates of one
        // tick become one paint.
        update();
    }
    return true;
}

void TypingIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TypingIndicator::setBackdrop(std::function<QColor()> backdrop)
{
    m_backdrop = std::move(backdrop);
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_backdrop));
    update();
}

bool TypingIndicator::hasHeightForWidth() const
{
    return true;
}

int TypingIndicator::heightForWidth(int width) const
{
    return int(std::ceil(width / 3.0));
}

QList<TypingIndicator::Dot> TypingIndicator::dots(double width, double height, double ratio, int tick)
{
    const double y = std::round(ratio * height / 2) / ratio;
    const double f = std::round((ratio * width - 2) / 6) / ratio;
    QList<Dot> result;
    for (int i = 0; i < 3; ++i) {
        const double x = 1 / ratio + f * (2 * i + 1);
        const double r = (2.0 / 3.0) * f + (f / 6) * std::sin(tick / 10.0 - i * 2 * std::numbers::pi / 3);
        result.append({x, y, r});
    }
    return result;
}

QList<TypingIndicator::Dot> TypingIndicator::shownDots(double width, double height, double ratio, int tick)
{
    QList<Dot> result = dots(width, height, ratio, tick);
    const double step = 8 * ratio;
    for (Dot& dot : result)
        dot.radius = std::round(dot.radius * step) / step;
    return result;
}

void TypingIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_backdrop)
        painter.fillRect(rect(), m_backdrop());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color.isValid() ? m_color : MPalette::fromObject(this)->accent());
    // Painted, so maybe back on screen: asked again at the next tick, and
    // the clock runs again if it slept.
    if (!m_isOnScreen)
        m_onScreenCheckedTick = -1;
    m_clock->wake();
    // Whatever asked for this paint (a tick, a show, a resize), later ticks
    // compare with what is on screen now.
    m_scheduledRadii.clear();
    m_paintedRatio = devicePixelRatioF();
    for (const Dot& dot : shownDots(width(), height(), m_paintedRatio, tick())) {
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
        m_scheduledRadii.append(dot.radius);
    }
}
