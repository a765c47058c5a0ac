/*
 * Builds the options page for the palette: a choice of light, dark or system mode, one box of
 * tint, saturation and lightness for each of light and dark, and a button that resets those boxes.
 * load() fills the controls from a PaletteConfig and save() writes them back. Both ask
 * isProfileSection() whether the profile or the global application configuration holds the
 * settings, so they work on the same place as long as the profile's sections do not change in
 * between.
 */
#include "palette_settings_gui/PaletteOptionsPage.h"

#include "palette_settings_gui/impl/DisplayModeSettingsGroupBox.h"
#include "palette_settings_gui/impl/PaletteSettingsIcons.h"
#include "palette_settings_gui/impl/PaletteSettingsPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/layout/HSpacerItem.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "palette_settings/PaletteConfig.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using palette_settings_impl::DisplayModeSettingsGroupBox;
using palette_settings_impl::PaletteSettingsPhrases;

PaletteOptionsPage::PaletteOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_lightRadio(new MCheckBox(this))
    , m_darkRadio(new MCheckBox(this))
    , m_systemRadio(new MCheckBox(this))
    , m_lightBox(new DisplayModeSettingsGroupBox(0, this))
    , m_darkBox(new DisplayModeSettingsGroupBox(1, this))
    , m_defaultButton(new MButton(CommonPhrases::defaultText(), this))
{
    setTitle(PaletteSettingsPhrases::palette());
    setIcon(palette_settings_impl::PaletteSettingsIcons::instance().m_paletteSettingsIcon);

    m_lightRadio->setText(PaletteSettingsPhrases::light());
    m_darkRadio->setText(PaletteSettingsPhrases::dark());
    m_systemRadio->setText(PaletteSettingsPhrases::system());
    // load() checks one of the three and does not uncheck the others itself.
    for (MCheckBox* radio : {m_lightRadio, m_darkRadio, m_systemRadio})
        radio->setMode(MCheckBox::RadioButton);
    m_defaultButton->setButtonStyle(MButtonStyleBase::instance());

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(dpi.scaledY(20));
    auto* modeBox = new MGroupBox(this);
    modeBox->setTitle(PaletteSettingsPhrases::displayMode() + QStringLiteral(":"));
    for (MCheckBox* radio : {m_lightRadio, m_darkRadio, m_systemRadio}) {
        radio->setParent(modeBox);
        // Side by side at their own widths, not spread over the row.
        radio->setSizePolicy(QSizePolicy::Maximum, radio->sizePolicy().verticalPolicy());
    }
    // Where system mode is not supported the button is only hidden: it still exists, so load() and
    // save() can use it without a check.
    m_systemRadio->setVisible(PaletteConfig::isSystemModeSupported());
    auto* row = new QHBoxLayout(modeBox);
    row->setContentsMargins(0, dpi.scaledY(4), 0, 0);
    row->setSpacing(0);
    row->addWidget(m_lightRadio);
    row->addItem(new HSpacerItem(dpi.scaledX(6), row));
    row->addWidget(m_darkRadio);
    row->addItem(new HSpacerItem(dpi.scaledX(6), row));
    row->addWidget(m_systemRadio);
    // Takes up the rest of the row, which keeps the buttons together at its start.
    row->addStretch();
    layout->addWidget(modeBox);
    layout->addWidget(m_lightBox);
    layout->addWidget(m_darkBox);
    layout->addWidget(m_defaultButton, 0, Qt::AlignLeft);

    watchControl({m_lightRadio, m_darkRadio, m_systemRadio});
    connect(m_lightBox, &DisplayModeSettingsGroupBox::changed, this, &PaletteOptionsPage::onOptionChanged);
    connect(m_darkBox, &DisplayModeSettingsGroupBox::changed, this, &PaletteOptionsPage::onOptionChanged);
    // Resets the two boxes only: the chosen mode stays, and nothing is stored until save() runs.
    // load(true) differs in that it also sets the mode.
    connect(m_defaultButton, &QAbstractButton::clicked, this, [this] { loadGroupBoxes(PaletteConfig()); });
}

// True when the profile has a palette section of its own; otherwise the page edits the global
// configuration.
bool PaletteOptionsPage::isProfileSection() const
{
    return profile()->configSections().findByClassName(PaletteConfig::staticClassName()) != nullptr;
}

void PaletteOptionsPage::load(bool defaults)
{
    const bool inProfile = isProfileSection();
    // A request for defaults wins over both stored configurations.
    const PaletteConfig& config = defaults ? PaletteConfig::getDefault()
        : inProfile                        ? PaletteConfig::getFrom(profile())
                                           : PaletteConfig::getFrom(ApplicationConfig::global());
    // System mode has to be asked first, because save() stores a dark flag along with it: saved on
    // a dark system, both are true, and testing isDarkMode() first would select the dark button.
    if (config.useSystemMode())
        m_systemRadio->setChecked(true);
    else if (config.isDarkMode())
        m_darkRadio->setChecked(true);
    else
        m_lightRadio->setChecked(true);
    loadGroupBoxes(config);
}

void PaletteOptionsPage::save()
{
    const bool inProfile = isProfileSection();
    // Starts from a copy of the stored configuration, so that values this page has no control for
    // are kept when it is written back.
    PaletteConfig config = inProfile ? PaletteConfig::getFrom(profile())
                                     : PaletteConfig::getFrom(ApplicationConfig::global());
    config.setMode(m_systemRadio->isChecked());
    // Comes after setMode(), since the condition reads the mode from config. In system mode the
    // flag takes the system's present state and the dark button is not looked at.
    config.setDarkMode(config.useSystemMode() ? PaletteConfig::isSystemDark() : m_darkRadio->isChecked());
    config.setTintColorLight(m_lightBox->tintColor());
    config.setSaturationLight(m_lightBox->saturation());
    config.setLightnessLight(m_lightBox->lightness());
    config.setTintColorDark(m_darkBox->tintColor());
    config.setSaturationDark(m_darkBox->saturation());
    config.setLightnessDark(m_darkBox->lightness());
    if (inProfile)
        config.saveTo(profile());
    else
        config.saveTo(ApplicationConfig::global());
}

// Shared by load() and the default button, so it must leave the mode buttons alone: the default
// button keeps the user's choice of mode.
void PaletteOptionsPage::loadGroupBoxes(const PaletteConfig& config)
{
    m_lightBox->setTintColor(config.tintColorLight());
    m_lightBox->setSaturation(config.saturationLight());
    m_lightBox->setLightness(config.lightnessLight());
    m_darkBox->setTintColor(config.tintColorDark());
    m_darkBox->setSaturation(config.saturationDark());
    m_darkBox->setLightness(config.lightnessDark());
}
