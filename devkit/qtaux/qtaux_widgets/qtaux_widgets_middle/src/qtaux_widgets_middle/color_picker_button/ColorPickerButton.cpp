/*
 * Paints a round swatch whose fill is worked out again at every paint from the base colour, the
 * filter and the mouse state.
 */
#include "qtaux_widgets_middle/color_picker_button/ColorPickerButton.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"

#include <QPainter>

ColorPickerButton::ColorPickerButton(const QColor& color, QWidget* parent)
    : QPushButton(parent)
    , m_color(color)
{
    setFixedSize(DpiInfo(this).scaled(QSize(20, 20)));
    setCheckable(true);
    // Auto-exclusion works among buttons with the same parent, so one set of swatches must share a
    // parent widget.
    setAutoExclusive(true);
}

void ColorPickerButton::setSaturation(int saturation)
{
    m_saturation = saturation;
    update();
}

void ColorPickerButton::setLightness(int lightness)
{
    m_lightness = lightness;
    update();
}

// The filter comes first and the mouse states darken its result. Hover and press add up: a value
// of 220 falls to about 200, then to about 181.
QColor ColorPickerButton::fillColor() const
{
    QColor color = m_color;
    HslFilter(0, m_saturation, m_lightness).apply(&color);
    if (underMouse())
        color = color.darker(110);
    if (isDown())
        color = color.darker(110);
    return color;
}

void ColorPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = fillColor();
    painter.setPen(QPen(fill.darker(140), 2));
    painter.setBrush(fill);
    // The 2 wide pen reaches 1 beyond the ellipse, so the inset of 1 keeps the ring inside the
    // widget.
    painter.drawEllipse(QRect(1, 1, width() - 2, height() - 2));
    if (isChecked()) {
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
        // At a width of 20, k is 5 and the dot is 10 across, centred.
        const int k = width() / 4;
        painter.drawEllipse(QRect(k, k, width() - 2 * k, height() - 2 * k));
    }
}
