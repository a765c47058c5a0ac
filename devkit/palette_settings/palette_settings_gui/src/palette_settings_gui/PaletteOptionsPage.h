#pragma once

#include "options_gui_kit/OptionsPage.h"

class MButton;
class MCheckBox;
class PaletteConfig;

namespace palette_settings_impl {
class DisplayModeSettingsGroupBox;
}

// The options page of the display mode: light, dark or the system's setting,
// and for each mode a tint among the presets with a saturation and a
// lightness. It edits the profile's palette section, or the application's
// where the program keeps one for all profiles.
class PaletteOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit PaletteOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;
    void loadGroupBoxes(const PaletteConfig& config);

    MCheckBox* lightRadio() const { return m_lightRadio; }
    MCheckBox* darkRadio() const { return m_darkRadio; }
    MCheckBox* systemRadio() const { return m_systemRadio; }
    palette_settings_impl::DisplayModeSettingsGroupBox* lightBox() const { return m_lightBox; }
    palette_settings_impl::DisplayModeSettingsGroupBox* darkBox() const { return m_darkBox; }
    MButton* defaultButton() const { return m_defaultButton; }

private:
    // Whether the section lives in the profile (else for the whole application).
    bool isProfileSection() const;

    MCheckBox* m_lightRadio;
    MCheckBox* m_darkRadio;
    MCheckBox* m_systemRadio;
    palette_settings_impl::DisplayModeSettingsGroupBox* m_lightBox;
    palette_settings_impl::DisplayModeSettingsGroupBox* m_darkBox;
    MButton* m_defaultButton;
};
