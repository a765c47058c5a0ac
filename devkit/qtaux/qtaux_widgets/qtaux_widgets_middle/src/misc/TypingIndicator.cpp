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
    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_tick;
        if (isVisible())
            repaint();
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

ProgressSpinner::ProgressSpinner(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_tick;
        if (isVisible())
            repaint();
    });
    m_timer->start();
}

void ProgressSpinner::setProgressStyle(int style)
{
    m_progressStyle = style;
    update();
}

void ProgressSpinner::setProgress(double percent)
{
    m_progress = percent;
    update();
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = MPalette::fromObject(this)->text0();
    painter.setBrush(color);
    QPen pen(color);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double radius = std::min(width(), height()) / 2.0;
    const double stroke = radius / 7;
    double inner = radius / 2;
    const double outer = radius - stroke / 2;

    if (m_progressStyle != 0) {
        if (m_progressStyle == 2) {
            pen.setWidth(int(stroke));
            pen.setCapStyle(Qt::RoundCap);
        }
        painter.setPen(pen);
        const double figure = m_progressStyle == 1 ? (2 * radius - stroke) / 4 : (2 * radius - stroke) / 5;
        const QRectF square(c.x() - figure, c.y() - figure, 2 * figure, 2 * figure);
        const double p = std::clamp(m_progress, -100.0, 100.0);
        const int span = int(-5760 * p / 100);
        if (m_progressStyle == 2)
            painter.drawArc(square, 1440, span);
        else
            painter.drawPie(square, 1440, span);
        inner = radius / 1.5;
    }

    pen.setWidth(int(stroke));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const double pi = std::numbers::pi;
    double angle = -(m_tick % 12) * pi / 6 - m_tick / 50.0;
    double opacity = 0.8;
    for (int k = 0; k < 12; ++k) {
        painter.setOpacity(opacity);
        const QPointF from(c.x() + inner * std::cos(angle), c.y() - inner * std::sin(angle));
        const QPointF to(c.x() + outer * std::cos(angle), c.y() - outer * std::sin(angle));
        painter.drawLine(from, to);
        angle += pi / 6;
        opacity *= 0.9;
    }
}
