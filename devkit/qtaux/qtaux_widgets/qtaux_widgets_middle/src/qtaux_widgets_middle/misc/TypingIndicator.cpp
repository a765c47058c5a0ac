#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include "qtaux_gui/MPalette.h"

#include "qtaux_widgets_middle/misc/impl/TypingIndicatorClock.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <cmath>
#include <numbers>

namespace typing_indicator_cpp {

// One picture of the dots on their backdrop: the size in device pixels, the
// colours and the rounded radii (in eighths of a device pixel).
struct PictureKey
{
    QSize size;
    QRgb color;
    QRgb backdrop;
    int ratio;
    int radii[3];

    bool operator==(const PictureKey& other) const = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.color, key.backdrop, key.ratio, key.radii[0],
                      key.radii[1], key.radii[2]);
}

// The pictures of the dots on a backdrop, shared by all indicators (GUI
// thread): the radii come round again and again, and every tab's dots show
// the same phase, so each picture is drawn once and copied after that.
// Bounded by the pictures' size.
QCache<PictureKey, QImage>& pictures()
{
    static QCache<PictureKey, QImage> cache(256);
    return cache;
}

void drawDots(QPainter* painter, const QColor& color, const QList<TypingIndicator::Dot>& dots)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (const TypingIndicator::Dot& dot : dots)
        painter->drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
}

} // namespace typing_indicator_cpp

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
    using namespace typing_indicator_cpp;
    // Painted, so maybe back on screen: asked again at the next tick, and
    // the clock runs again if it slept.
    if (!m_isOnScreen)
        m_onScreenCheckedTick = -1;
    m_clock->wake();
    m_paintedRatio = devicePixelRatioF();
    const QList<Dot> dots = shownDots(width(), height(), m_paintedRatio, tick());
    // Whatever asked for this paint (a tick, a show, a resize), later ticks
    // compare with what is on screen now.
    m_scheduledRadii.clear();
    for (const Dot& dot : dots)
        m_scheduledRadii.append(dot.radius);
    const QColor color = m_color.isValid() ? m_color : MPalette::fromObject(this)->accent();
    QPainter painter(this);
    if (!m_backdrop) {
        drawDots(&painter, color, dots);
        return;
    }
    const QColor backdrop = m_backdrop();
    // On a whole ratio, painted on whole device pixels unturned, a copy of
    // the picture is the very pixels drawing it here would give.
    const int ratio = int(m_paintedRatio);
    const QTransform toDevice = painter.deviceTransform();
    if (ratio != m_paintedRatio || dots.size() != 3 || toDevice.type() > QTransform::TxScale
        || toDevice.m11() != ratio || toDevice.m22() != ratio || toDevice.dx() != std::floor(toDevice.dx())
        || toDevice.dy() != std::floor(toDevice.dy())) {
        painter.fillRect(rect(), backdrop);
        drawDots(&painter, color, dots);
        return;
    }
    PictureKey key{size() * ratio, color.rgba(), backdrop.rgba(), ratio, {}};
    for (int i = 0; i < 3; ++i)
        key.radii[i] = int(std::lround(dots[i].radius * 8 * ratio));
    const QImage* picture = pictures().object(key);
    if (picture == nullptr) {
        auto* drawn = new QImage(key.size, QImage::Format_ARGB32_Premultiplied);
        drawn->setDevicePixelRatio(ratio);
        QPainter picturePainter(drawn);
        picturePainter.fillRect(rect(), backdrop);
        drawDots(&picturePainter, color, dots);
        picturePainter.end();
        // A picture the cache refuses is deleted by it: drawn here instead.
        if (!pictures().insert(key, drawn, 1)) {
            painter.fillRect(rect(), backdrop);
            drawDots(&painter, color, dots);
            return;
        }
        picture = drawn;
    }
    painter.drawImage(0, 0, *picture);
}
