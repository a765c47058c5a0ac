#include "TypingIndicator.h"

#include "MPalette.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

TypingIndicator::TypingIndicator(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(20);
    // A deferred update, not an immediate repaint: the indicators of the tool
    // bar, the tabs and the message pane then share one paint and one flush
    // to the screen per turn of the event loop instead of one each per tick.
    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_tick;
        if (isVisible())
            update();
    });
    m_timer->start();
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
        result.append({ x, y, r });
    }
    return result;
}

void TypingIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color.isValid() ? m_color : MPalette::fromObject(this)->accent());
    for (const Dot& dot : dots(width(), height(), devicePixelRatioF(), m_tick))
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
}
