/*
 * Provides the child widgets that hold a box's checked state and paint it. The base class stores
 * the state, and its paintEvent asks the subclass for an image through figureImage, which
 * configures a SwitchFigureDrawer by way of drawer(). The toggle switch also keeps an animation
 * whose current value is the knob position, so its state changes must go through onCheckedChanged
 * to keep the two in step.
 */
#include "qtaux_widgets_base/mcheck_box/impl/SwitchFigures.h"

#include "qtaux_widgets_base/mcheck_box/SwitchFigureDrawer.h"

#include "qtaux_gui/MPalette.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

namespace mcheck_box_impl {

AbstractSwitchFigure::AbstractSwitchFigure(QWidget* parent)
    : QWidget(parent)
{
    connect(MPalette::fromObject(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

int AbstractSwitchFigure::side() const
{
    // A font height of 15 gives 15.94, rounded to 16.
    return qRound(QFontMetrics(font()).height() * 1.0625);
}

QSize AbstractSwitchFigure::minimumSizeHint() const
{
    return QSize(side(), side());
}

QSize AbstractSwitchFigure::sizeHint() const
{
    // Goes through the virtual call, so the toggle switch's wider minimum also becomes its size
    // hint.
    return minimumSizeHint();
}

void AbstractSwitchFigure::setChecked(bool isChecked, bool isAnimationEnabled)
{
    if (isChecked == m_isChecked)
        return;
    // Stored before the hook runs, because onCheckedChanged overrides read isChecked().
    m_isChecked = isChecked;
    onCheckedChanged(isAnimationEnabled);
    update();
}

void AbstractSwitchFigure::onCheckedChanged(bool)
{
}

SwitchFigureDrawer AbstractSwitchFigure::drawer(const QSize& size) const
{
    SwitchFigureDrawer drawer;
    drawer.setSize(size);
    drawer.setDevicePixelRatio(devicePixelRatioF());
    drawer.setPalette(MPalette::fromObject(this));
    drawer.setChecked(m_isChecked);
    drawer.setEnabled(isEnabled());
    return drawer;
}

void AbstractSwitchFigure::paintEvent(QPaintEvent*)
{
    // The image keeps the hinted size even when the widget is larger. Surplus width is split, so
    // 17 in a width of 21 starts at x = 2; surplus height counts only when there is no surplus
    // width.
    const QSize size = sizeHint();
    QPoint position(0, 0);
    if (size.width() < width())
        position.setX((width() - size.width()) / 2);
    else if (size.height() < height())
        position.setY((height() - size.height()) / 2);
    QPainter painter(this);
    painter.drawImage(position, figureImage(size));
}

QImage CheckBoxFigure::figureImage(const QSize& size) const
{
    return drawer(size).checkBoxImage();
}

QImage RadioButtonFigure::figureImage(const QSize& size) const
{
    return drawer(size).radioButtonImage();
}

QImage RotarySwitchFigure::figureImage(const QSize& size) const
{
    return drawer(size).rotarySwitchImage();
}

QImage UpDownSwitchFigure::figureImage(const QSize& size) const
{
    return drawer(size).upDownSwitchImage();
}

ToggleSwitchFigure::ToggleSwitchFigure(QWidget* parent)
    : AbstractSwitchFigure(parent)
    , m_animation(new QVariantAnimation(this))
{
    // The values are knob positions, 0.0 for off and 1.0 for on, and figureImage passes them on
    // unchanged.
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(100);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::repaint));
}

QSize ToggleSwitchFigure::minimumSizeHint() const
{
    // Two to one matches the 32 by 16 grid the toggle image is drawn on.
    return QSize(2 * side(), side());
}

int ToggleSwitchFigure::switchAnimationDuration() const
{
    return m_animation->duration();
}

QEasingCurve ToggleSwitchFigure::animationEasingCurve() const
{
    return m_animation->easingCurve();
}

void ToggleSwitchFigure::setSwitchAnimationDuration(int msecs)
{
    m_animation->setDuration(msecs);
}

void ToggleSwitchFigure::setAnimationEasingCurve(const QEasingCurve& easingCurve)
{
    m_animation->setEasingCurve(easingCurve);
}

void ToggleSwitchFigure::onCheckedChanged(bool isAnimationEnabled)
{
    if (isAnimationEnabled) {
        m_animation->setDirection(isChecked() ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        // A running animation only changes direction, so a second click after 40 ms takes the knob
        // back from where it is. Calling start() on a stopped one begins at the end that fits the
        // direction.
        if (m_animation->state() != QAbstractAnimation::Running)
            m_animation->start();
    } else {
        // A click's animation still running would carry the knob on.
        m_animation->stop();
        // Moving the time also updates the current value, so the knob sits at its final place
        // without the animation running.
        m_animation->setCurrentTime(isChecked() ? m_animation->duration() : 0);
    }
}

QImage ToggleSwitchFigure::figureImage(const QSize& size) const
{
    SwitchFigureDrawer figureDrawer = drawer(size);
    figureDrawer.setSwitchPosition(m_animation->currentValue().toDouble());
    return figureDrawer.toggleSwitchImage();
}

} // namespace mcheck_box_impl
