#pragma once

#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include <QColor>
#include <QList>

class ColorPickerButton;
class QSlider;

namespace palette_settings_impl {

// The base colour of one display mode (0 light, 1 dark): a tint chosen among
// the preset swatches, a saturation and a lightness. The swatches preview
// their colours through the two sliders' values.
class DisplayModeSettingsGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    DisplayModeSettingsGroupBox(int mode, QWidget* parent);

    // The first checked swatch's colour; the first swatch's when none is checked.
    QColor tintColor() const;
    // Checks the swatches of that colour; leaves the others as they are.
    void setTintColor(const QColor& color);
    int saturation() const;
    void setSaturation(int saturation);
    int lightness() const;
    void setLightness(int lightness);

    const QList<ColorPickerButton*>& swatches() const { return m_swatches; }
    QSlider* saturationSlider() const { return m_saturationSlider; }
    QSlider* lightnessSlider() const { return m_lightnessSlider; }

    static QString titleText(int mode);

signals:
    void changed();

public slots:
    void onChanged();

private:
    QList<ColorPickerButton*> m_swatches;
    QSlider* m_saturationSlider;
    QSlider* m_lightnessSlider;
};

} // namespace palette_settings_impl
