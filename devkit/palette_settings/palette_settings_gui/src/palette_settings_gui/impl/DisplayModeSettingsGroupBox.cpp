/*
 * Builds the tint, saturation and lightness controls of one display mode and keeps the swatches'
 * preview in step with the sliders. Swatch toggles and slider moves both end in onChanged(), which
 * hands the slider values to the swatches and then emits changed(). The setters work on the same
 * widgets, so a call that really alters a value takes that path too. No value is kept beside the
 * widgets; the getters read them directly.
 */
#include "palette_settings_gui/impl/DisplayModeSettingsGroupBox.h"

#include "palette_settings_gui/impl/PaletteSettingsPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_middle/color_picker_button/ColorPickerButton.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "palette_settings/PaletteConfig.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>

namespace palette_settings_impl {

DisplayModeSettingsGroupBox::DisplayModeSettingsGroupBox(int mode, QWidget* parent)
    : MGroupBox(titleText(mode), parent)
    , m_saturationSlider(new QSlider(Qt::Horizontal, this))
    , m_lightnessSlider(new QSlider(Qt::Horizontal, this))
{
    auto* tintLabel = new MLabel(PaletteSettingsPhrases::tint() + QStringLiteral(":"), this);
    for (const QColor& color : PaletteConfig::tintColors())
        m_swatches.append(new ColorPickerButton(color, this));
    auto* saturationLabel = new MLabel(PaletteSettingsPhrases::saturation() + QStringLiteral(":"), this);
    auto* lightnessLabel = new MLabel(PaletteSettingsPhrases::lightness() + QStringLiteral(":"), this);
    // QSlider bounds what it is given to its range, so setSaturation(-150) ends at -100 and
    // setSaturation(20) at 0.
    m_saturationSlider->setRange(-100, 0);
    // The start values are set before the connections below, so building the box does not run
    // onChanged().
    m_saturationSlider->setValue(-50);
    m_lightnessSlider->setRange(-50, 50);
    m_lightnessSlider->setValue(0);

    for (ColorPickerButton* swatch : std::as_const(m_swatches))
        connect(swatch, &QAbstractButton::toggled, this, &DisplayModeSettingsGroupBox::onChanged);
    connect(m_saturationSlider, &QSlider::valueChanged, this, &DisplayModeSettingsGroupBox::onChanged);
    connect(m_lightnessSlider, &QSlider::valueChanged, this, &DisplayModeSettingsGroupBox::onChanged);

    const DpiInfo dpi(this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, dpi.scaledY(4), 0, 0);
    grid->setAlignment(Qt::AlignTop);
    grid->setSpacing(dpi.scaledX(12));
    auto* swatchRow = new QHBoxLayout();
    swatchRow->setSpacing(0);
    swatchRow->setAlignment(Qt::AlignVCenter);
    for (int i = 0; i < m_swatches.size(); ++i) {
        if (i > 0)
            swatchRow->addSpacing(dpi.scaledX(8));
        swatchRow->addWidget(m_swatches.at(i), 0, Qt::AlignVCenter);
    }
    grid->addWidget(tintLabel, 0, 0, Qt::AlignVCenter);
    grid->addLayout(swatchRow, 0, 1, Qt::AlignVCenter);
    grid->addWidget(saturationLabel, 1, 0, Qt::AlignVCenter);
    grid->addWidget(m_saturationSlider, 1, 1, Qt::AlignVCenter);
    grid->addWidget(lightnessLabel, 2, 0, Qt::AlignVCenter);
    grid->addWidget(m_lightnessSlider, 2, 1, Qt::AlignVCenter);
    // Column 2 holds no widget; it takes the spare width, so the labels and controls stay together
    // on the left.
    grid->setColumnStretch(2, 1);
}

QString DisplayModeSettingsGroupBox::titleText(int mode)
{
    // Any mode other than 0 gets the dark title.
    return mode == 0 ? PaletteSettingsPhrases::lightModeBaseColor() : PaletteSettingsPhrases::darkModeBaseColor();
}

QColor DisplayModeSettingsGroupBox::tintColor() const
{
    for (const ColorPickerButton* swatch : m_swatches) {
        if (swatch->isChecked())
            return swatch->color();
    }
    // Without swatches the result is an invalid QColor.
    return m_swatches.isEmpty() ? QColor() : m_swatches.first()->color();
}

// A colour that no swatch has changes nothing, so the swatch checked before stays and tintColor()
// goes on returning its colour.
void DisplayModeSettingsGroupBox::setTintColor(const QColor& color)
{
    for (ColorPickerButton* swatch : std::as_const(m_swatches)) {
        if (swatch->color() == color)
            swatch->setChecked(true);
    }
}

int DisplayModeSettingsGroupBox::saturation() const
{
    return m_saturationSlider->value();
}

void DisplayModeSettingsGroupBox::setSaturation(int saturation)
{
    m_saturationSlider->setValue(saturation);
}

int DisplayModeSettingsGroupBox::lightness() const
{
    return m_lightnessSlider->value();
}

void DisplayModeSettingsGroupBox::setLightness(int lightness)
{
    m_lightnessSlider->setValue(lightness);
}

void DisplayModeSettingsGroupBox::onChanged()
{
    for (ColorPickerButton* swatch : std::as_const(m_swatches)) {
        swatch->setSaturation(m_saturationSlider->value());
        swatch->setLightness(m_lightnessSlider->value());
    }
    // Emitted last, so a listener finds the swatches already recoloured.
    emit changed();
}

} // namespace palette_settings_impl
