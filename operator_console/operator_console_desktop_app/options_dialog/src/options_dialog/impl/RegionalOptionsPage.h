#pragma once

#include "options_gui_kit/OptionsPage.h"

class MCheckBox;
class SelectDisplayLanguageWidget;

namespace options_dialog_impl {

// The "Regional" page: the program's display language (for all profiles)
// and the edited profile's text direction. A new language takes effect
// through the application's restart offer, not here.
class RegionalOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit RegionalOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    SelectDisplayLanguageWidget* languageWidget() const { return m_languageWidget; }
    MCheckBox* leftToRightRadio() const { return m_leftToRightRadio; }
    MCheckBox* rightToLeftRadio() const { return m_rightToLeftRadio; }

private:
    SelectDisplayLanguageWidget* m_languageWidget;
    MCheckBox* m_leftToRightRadio;
    MCheckBox* m_rightToLeftRadio;
};

} // namespace options_dialog_impl
