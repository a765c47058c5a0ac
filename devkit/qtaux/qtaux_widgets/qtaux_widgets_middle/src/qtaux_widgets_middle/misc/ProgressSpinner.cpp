/*
 * Draws a rotating fan of spokes from a tick counter that a timer raises every 80 ms. Each paint
 * works out the whole picture from the tick, the style and the progress, so nothing is carried
 * from one frame to the next.
 */
#include "qtaux_widgets_middle/misc/ProgressSpinner.h"

#include "qtaux_gui/MPalette.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

ProgressSpinner::ProgressSpinner(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Counted while hidden too; just the painting is skipped.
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
    // Round caps reach half a stroke further, so the spokes end exactly at the radius.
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
        // Qt counts arcs in sixteenths of a degree: 5760 is a full circle, 1440 is twelve o'clock,
        // and a negative span runs clockwise. 25 percent gives -1440, a quarter turn to three
        // o'clock.
        const int span = int(-5760 * p / 100);
        if (m_progressStyle == 2)
            painter.drawArc(square, 1440, span);
        else
            painter.drawPie(square, 1440, span);
        // Shorter spokes make room for the figure in the middle.
        inner = radius / 1.5;
    }

    pen.setWidth(int(stroke));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const double pi = std::numbers::pi;
    // Each tick turns the fan 30 degrees clockwise, plus a drift of 0.02 radians that keeps the
    // spokes from landing on the same twelve places.
    double angle = -(m_tick % 12) * pi / 6 - m_tick / 50.0;
    double opacity = 0.8;
    for (int k = 0; k < 12; ++k) {
        painter.setOpacity(opacity);
        const QPointF from(c.x() + inner * std::cos(angle), c.y() - inner * std::sin(angle));
        const QPointF to(c.x() + outer * std::cos(angle), c.y() - outer * std::sin(angle));
        painter.drawLine(from, to);
        angle += pi / 6;
        // Later spokes lie counterclockwise, behind the turn, and fade from 0.8 to about 0.25 as a
        // trail.
        opacity *= 0.9;
    }
}
