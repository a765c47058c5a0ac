#pragma once

#include <QColor>
#include <QPushButton>

// A round colour swatch: one choice of a set of sibling swatches (checkable,
// auto-exclusive). It paints its colour through a saturation and lightness
// filter, so a settings group can preview tints as the palette will use them,
// and shows a white dot while it is checked.
class ColorPickerButton : public QPushButton
{
    Q_OBJECT

public:
    ColorPickerButton(const QColor& color, QWidget* parent);

    const QColor& color() const { return m_color; }
    int saturation() const { return m_saturation; }
    int lightness() const { return m_lightness; }

    void setSaturation(int saturation);
    void setLightness(int lightness);

    // The fill colour for the current filter, hover and pressed states.
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QColor m_color;
    int m_saturation = 0;
    int m_lightness = 0;
};
