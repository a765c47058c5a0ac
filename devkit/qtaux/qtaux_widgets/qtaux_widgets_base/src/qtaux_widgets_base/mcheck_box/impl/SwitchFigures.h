#pragma once

#include <QEasingCurve>
#include <QImage>
#include <QWidget>

class QVariantAnimation;
class SwitchFigureDrawer;

namespace mcheck_box_impl {

// The small figure widget of an MCheckBox: paints the image of its kind,
// sized by the font (a square of 17/16 of the font height).
class AbstractSwitchFigure : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractSwitchFigure(QWidget* parent);

    bool isChecked() const { return m_isChecked; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setChecked(bool isChecked, bool isAnimationEnabled = false);

protected:
    virtual void onCheckedChanged(bool isAnimationEnabled);
    virtual QImage figureImage(const QSize& size) const = 0;
    // A drawer set up with the size and the figure's ratio, palette and states.
    SwitchFigureDrawer drawer(const QSize& size) const;
    int side() const;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isChecked = false;
};

class CheckBoxFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage figureImage(const QSize& size) const override;
};

class RadioButtonFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage figureImage(const QSize& size) const override;
};

class RotarySwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage figureImage(const QSize& size) const override;
};

class UpDownSwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage figureImage(const QSize& size) const override;
};

// The on/off switch; a click runs the knob over 100 ms.
class ToggleSwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT

public:
    explicit ToggleSwitchFigure(QWidget* parent);

    QSize minimumSizeHint() const override;

    int switchAnimationDuration() const;
    QEasingCurve animationEasingCurve() const;
    QVariantAnimation* animation() const { return m_animation; }

public slots:
    void setSwitchAnimationDuration(int msecs);
    void setAnimationEasingCurve(const QEasingCurve& easingCurve);

protected:
    void onCheckedChanged(bool isAnimationEnabled) override;
    QImage figureImage(const QSize& size) const override;

private:
    QVariantAnimation* m_animation;
};

} // namespace mcheck_box_impl
