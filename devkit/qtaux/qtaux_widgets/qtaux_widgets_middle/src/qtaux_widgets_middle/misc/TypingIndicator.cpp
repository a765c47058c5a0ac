#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include "qtaux_gui/MPalette.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace typing_indicator_cpp {

// The shared 20 ms clock: made with the first indicator, gone with the last.
// Widgets live on the GUI thread only.
QTimer* s_clock = nullptr;
int s_clockUsers = 0;

QTimer* takeClock()
{
    if (s_clock == nullptr) {
        s_clock = new QTimer;
        s_clock->setInterval(20);
        s_clock->start();
    }
    ++s_clockUsers;
    return s_clock;
}

void releaseClock()
{
    if (--s_clockUsers == 0) {
        delete s_clock;
        s_clock = nullptr;
    }
}

} // namespace typing_indicator_cpp

TypingIndicator::TypingIndicator(QWidget* parent)
    : QWidget(parent)
{
    connect(typing_indicator_cpp::takeClock(), &QTimer::timeout, this, &TypingIndicator::onTick);
}

void TypingIndicator::onTick()
{
    ++m_tick;
    if (!isVisible())
        return;
    QList<double> radii;
    for (const Dot& dot : shownDots(width(), height(), devicePixelRatioF(), m_tick))
        radii.append(dot.radius);
    if (radii == m_scheduledRadii)
        return;
    m_scheduledRadii = radii;
    // A deferred update, not an immediate repaint: the updates of one tick
    // become one paint.
    update();
}

TypingIndicator::~TypingIndicator()
{
    typing_indicator_cpp::releaseClock();
}

void TypingIndicator::setColor(const QColor& color)
{
    m_color = color;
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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color.isValid() ? m_color : MPalette::fromObject(this)->accent());
    // Whatever asked for this paint (a tick, a show, a resize), later ticks
    // compare with what is on screen now.
    m_scheduledRadii.clear();
    for (const Dot& dot : shownDots(width(), height(), devicePixelRatioF(), m_tick)) {
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
        m_scheduledRadii.append(dot.radius);
    }
}
