/*
 * Edits two settings that live in different places: the display language in the global application
 * configuration and the text direction in the edited profile. Loading reads each from its own
 * store, or both from the defaults, and saving writes each back to its own store. Changes made in
 * the controls are reported through onOptionChanged, which the base class supplies.
 */
#include "options_dialog/impl/RegionalOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "application_config_core/ApplicationConfig.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "config/CommonConfig.h"
#include "config/RegionalConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_widgets_middle/select_display_language/SelectDisplayLanguageWidget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

RegionalOptionsPage::RegionalOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_languageWidget(new SelectDisplayLanguageWidget(RegionalConfig::availableDisplayLanguages(), this))
    , m_leftToRightRadio(new MCheckBox(MCheckBox::RadioButton, OptionsDialogPhrases::leftToRightLayout(), this))
    , m_rightToLeftRadio(new MCheckBox(MCheckBox::RadioButton, OptionsDialogPhrases::rightToLeftLayout(), this))
{
    using P = OptionsDialogPhrases;
    setIcon(OptionsDialogIcons::instance().m_regionalIcon);
    setTitle(P::regional());

    QVBoxLayout* layout = PageLayout::create(this);
    layout->addWidget(new MLabel(P::commonSettingsForAllProfiles(), this));
    // createGroupBox makes the language widget a child of the group, although it was created as a
    // child of the page.
    layout->addWidget(PageLayout::createGroupBox(PageLayout::paddedTitle(P::consoleLanguage()), this,
                                                 {m_languageWidget}));
    layout->addWidget(PageLayout::createGroupBox(PageLayout::paddedTitle(P::textLayout()), this,
                                                 {m_leftToRightRadio, m_rightToLeftRadio}));
    // The stretch takes the spare height, so the groups stay at the top of a tall page.
    layout->addStretch();

    connect(m_languageWidget, &SelectDisplayLanguageWidget::displayLanguageSelected, this,
            &RegionalOptionsPage::onOptionChanged);
    // Both radio buttons are connected, so moving the choice from one to the other can report two
    // changes, one for the button going off and one for the button going on.
    connect(m_leftToRightRadio, &MCheckBox::toggled, this, &RegionalOptionsPage::onOptionChanged);
    connect(m_rightToLeftRadio, &MCheckBox::toggled, this, &RegionalOptionsPage::onOptionChanged);
}

// With defaults set, the page only shows the default values; nothing is stored until save() runs.
void RegionalOptionsPage::load(bool defaults)
{
    const CommonConfig& common =
        defaults ? CommonConfig::getDefault() : CommonConfig::getFrom(ApplicationConfig::global());
    // The language comes from the global configuration, so it is the same whichever profile is
    // being edited.
    m_languageWidget->setLanguage(common.displayLanguage());
    // The direction belongs to the profile. Only the matching button is checked below: a useRTL()
    // of true checks the right-to-left one, false the left-to-right one.
    const RegionalConfig& regional = defaults ? RegionalConfig::getDefault() : RegionalConfig::getFrom(profile());
    (regional.useRTL() ? m_rightToLeftRadio : m_leftToRightRadio)->setChecked(true);
}

void RegionalOptionsPage::save()
{
    // This section is built new instead of being read from the profile first, and the direction is
    // the one value set on it. The left-to-right button is not asked: if the right-to-left one is
    // off, false is saved.
    RegionalConfig regional;
    regional.setUseRTL(m_rightToLeftRadio->isChecked());
    regional.saveTo(profile());

    // The stored common section is copied and only its language replaced, so its other values are
    // written back as they were.
    CommonConfig common = CommonConfig::getFrom(ApplicationConfig::global());
    common.setDisplayLanguage(m_languageWidget->language());
    common.saveTo(ApplicationConfig::global());
}

} // namespace options_dialog_impl
