/*
 * Shows the spell-checker settings as controls and carries their values between the page and the
 * profile's SpellCheckerConfig. The constructor creates the controls, arranges them and then
 * watches them for changes. load fills them from the stored section or from the defaults, and save
 * puts them into a copy of the section that is stored in one step. Both walk the same table of
 * check boxes with their getters and setters, while the disable flag, the languages and the
 * suggestion count are handled by name. adjustControls works out which groups are enabled from the
 * disable flag and the selected languages.
 */
#include "spell_checker/impl/SpellCheckerOptionsPage.h"

#include "spell_checker/impl/LanguagesWidget.h"
#include "spell_checker/impl/SpellCheckerPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/SvgIcon.h"
#include "qtaux_widgets_base/layout/HorizontalFlowLayout.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Resources are registered outside any namespace.
static void registerSpellCheckerResources()
{
    // The macro refers to the resource's initialiser, so a linker that takes this code from a
    // static library keeps the icon data too.
    Q_INIT_RESOURCE(spell_checker_impl);
}

namespace spell_checker_impl {

// The control pointers have no initial values in the class, so they are all set here before
// buildLayout and watchControl use them.
SpellCheckerOptionsPage::SpellCheckerOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
{
    using P = SpellCheckerPhrases;
    m_generalOptionsGroup = new MGroupBox(P::generalOptions(), this);
    m_suggestOptionsGroup = new MGroupBox(P::suggestOptions(), this);
    m_languageDependentOptionsGroup = new MGroupBox(P::languageDependentOptions(), this);
    m_languagesGroup = new MGroupBox(P::languages(), this);
    m_disableSpellCheckerCheckBox = new MCheckBox(P::disableInstantSpellingCheck(), this);
    m_languagesWidget = new LanguagesWidget(profile(), this);
    m_caseSensitiveCheckBox = new MCheckBox(P::caseSensitive(), this);
    m_splitHyphenatedWordsCheckBox = new MCheckBox(P::splitHyphenatedWords(), this);
    m_stripPossessivesCheckBox = new MCheckBox(P::stripPossessives(), this);
    m_checkRepeatedWordsCheckBox = new MCheckBox(P::checkRepeatedWords(), this);
    m_ignoreAllCapsWordCheckBox = new MCheckBox(P::ignoreUpperCaseWords(), this);
    m_ignoreCappedWordCheckBox = new MCheckBox(P::ignoreCapitalizedWords(), this);
    m_ignoreMixedCaseCheckBox = new MCheckBox(P::ignoreMixedCase(), this);
    m_ignoreMixedDigitsCheckBox = new MCheckBox(P::ignoreMixedDigits(), this);
    m_suggestPhoneticCheckBox = new MCheckBox(P::suggestPhonetic(), this);
    m_suggestSplitWordsCheckBox = new MCheckBox(P::suggestSplitWords(), this);
    m_maxSuggestCountLabel = new QLabel(P::maxWordsInSuggestionList(), this);
    m_maxSuggestCountSpinBox = new MSpinBox(this);
    m_maxSuggestCountLabel->setBuddy(m_maxSuggestCountSpinBox);
    // The smallest count is 1, so the page cannot ask for an empty suggestion list.
    m_maxSuggestCountSpinBox->setMinimum(1);
    m_maxSuggestCountSpinBox->setMaximum(20);
    m_splitContractedWordsCheckBox = new MCheckBox(P::splitContractedWords(), this);
    m_splitWordsCheckBox = new MCheckBox(P::splitWords(), this);

    setIcon(spellingIcon());
    setTitle(P::spelling());
    setApplyChangesMode(ApplyChangesMode::OnOkOrApply);
    buildLayout();

    // The languages widget reports through its own signal, the other fourteen input controls
    // through watchControl. A new control has to join that list as well as load and save.
    connect(m_languagesWidget, &LanguagesWidget::changed, this, &SpellCheckerOptionsPage::onOptionChanged);
    watchControl({m_disableSpellCheckerCheckBox, m_caseSensitiveCheckBox, m_splitHyphenatedWordsCheckBox,
                  m_stripPossessivesCheckBox, m_checkRepeatedWordsCheckBox, m_ignoreAllCapsWordCheckBox,
                  m_ignoreCappedWordCheckBox, m_ignoreMixedCaseCheckBox, m_ignoreMixedDigitsCheckBox, m_suggestPhoneticCheckBox,
                  m_suggestSplitWordsCheckBox, m_splitContractedWordsCheckBox, m_splitWordsCheckBox, m_maxSuggestCountSpinBox});
}

const SvgIcon& SpellCheckerOptionsPage::spellingIcon()
{
    // The initialiser runs at the first call only. Registration has to come before load, because a
    // path that starts with ":/" is looked up among the registered resources.
    static const SvgIcon icon = [] {
        registerSpellCheckerResources();
        SvgIcon loaded;
        loaded.load(QStringLiteral(":/spell_checker_impl/spelling-icon.svg"));
        return loaded;
    }();
    return icon;
}

// Adding a control to a group's layout also makes it a child of that group, so adjustControls can
// disable a whole group and reach every control in it.
void SpellCheckerOptionsPage::buildLayout()
{
    const DpiInfo dpi(this);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(dpi.scaledY(20));
    page->addWidget(m_disableSpellCheckerCheckBox, 0);
    page->addWidget(m_languagesGroup, 0);
    page->addWidget(m_generalOptionsGroup, 0);
    page->addWidget(m_suggestOptionsGroup, 0);
    page->addWidget(m_languageDependentOptionsGroup, 0);
    // The stretch takes the spare height, so the groups stay together at the top of a tall page.
    page->addStretch(1);

    const QMargins groupMargins = dpi.scaled(QMargins(0, 4, 0, 0));
    auto* languages = new QHBoxLayout(m_languagesGroup);
    languages->setContentsMargins(groupMargins);
    languages->addWidget(m_languagesWidget, 1);

    auto* general = new QVBoxLayout(m_generalOptionsGroup);
    general->setContentsMargins(groupMargins);
    for (MCheckBox* checkBox : {m_caseSensitiveCheckBox, m_splitHyphenatedWordsCheckBox, m_stripPossessivesCheckBox,
                                m_checkRepeatedWordsCheckBox, m_ignoreAllCapsWordCheckBox, m_ignoreCappedWordCheckBox,
                                m_ignoreMixedCaseCheckBox, m_ignoreMixedDigitsCheckBox}) {
        general->addWidget(checkBox);
    }

    auto* suggest = new QVBoxLayout(m_suggestOptionsGroup);
    suggest->setContentsMargins(groupMargins);
    suggest->addWidget(m_suggestSplitWordsCheckBox);
    // Created without a parent, because addLayout below hands it over to the group's layout.
    auto* count = new HorizontalFlowLayout();
    count->addWidget(m_maxSuggestCountLabel);
    count->addWidget(m_maxSuggestCountSpinBox);
    suggest->addLayout(count);

    auto* languageDependent = new QVBoxLayout(m_languageDependentOptionsGroup);
    languageDependent->setContentsMargins(groupMargins);
    languageDependent->addWidget(m_splitContractedWordsCheckBox);
    languageDependent->addWidget(m_splitWordsCheckBox);
    // The label ties this option to English, so it stands here and not among the suggestion
    // options.
    languageDependent->addWidget(m_suggestPhoneticCheckBox);
}

// Each row binds a check box to the getter and setter of one flag, which keeps load and save in
// step. A new flag needs one row here. A row that mixes two flags would still compile, since all
// the getters share one type and all the setters another.
QList<SpellCheckerOptionsPage::FlagControl> SpellCheckerOptionsPage::flagControls() const
{
    using C = SpellCheckerConfig;
    return {
        {m_caseSensitiveCheckBox, &C::caseSensitive, &C::setCaseSensitive},
        {m_splitHyphenatedWordsCheckBox, &C::splitHyphenatedWords, &C::setSplitHyphenatedWords},
        {m_stripPossessivesCheckBox, &C::stripPossessives, &C::setStripPossessives},
        {m_checkRepeatedWordsCheckBox, &C::checkRepeatedWords, &C::setCheckRepeatedWords},
        {m_ignoreAllCapsWordCheckBox, &C::ignoreAllCapsWord, &C::setIgnoreAllCapsWord},
        {m_ignoreCappedWordCheckBox, &C::ignoreCappedWord, &C::setIgnoreCappedWord},
        {m_ignoreMixedCaseCheckBox, &C::ignoreMixedCase, &C::setIgnoreMixedCase},
        {m_ignoreMixedDigitsCheckBox, &C::ignoreMixedDigits, &C::setIgnoreMixedDigits},
        {m_suggestPhoneticCheckBox, &C::suggestPhonetic, &C::setSuggestPhonetic},
        {m_suggestSplitWordsCheckBox, &C::suggestSplitWords, &C::setSuggestSplitWords},
        {m_splitContractedWordsCheckBox, &C::splitContractedWords, &C::setSplitContractedWords},
        {m_splitWordsCheckBox, &C::splitWords, &C::setSplitWords},
    };
}

// Only the controls change here: with defaults set, the profile keeps its stored values until save
// runs.
void SpellCheckerOptionsPage::load(bool defaults)
{
    const SpellCheckerConfig& config = defaults ? SpellCheckerConfig::defaults() : SpellCheckerConfig::getFrom(profile());
    m_disableSpellCheckerCheckBox->setChecked(config.disableSpellChecker());
    for (const FlagControl& control : flagControls())
        control.checkBox->setChecked((config.*control.get)());
    m_maxSuggestCountSpinBox->setValue(config.maxSuggestCount());
    m_languagesWidget->setSelectedLanguages(config.dictionaries());
    // The enabled state depends on the disable box and the selected languages, so it is worked out
    // after both are filled.
    adjustControls();
}

// Starts from the stored section and not from a fresh one, so a setting that has no control here
// keeps its value.
void SpellCheckerOptionsPage::save()
{
    SpellCheckerConfig config = SpellCheckerConfig::getFrom(profile());
    config.setDisableSpellChecker(m_disableSpellCheckerCheckBox->isChecked());
    config.setDictionaries(m_languagesWidget->selectedLanguages());
    for (const FlagControl& control : flagControls())
        (config.*control.set)(control.checkBox->isChecked());
    config.setMaxSuggestCount(m_maxSuggestCountSpinBox->value());
    config.saveTo(profile());
}

// Disabling a group leaves its values alone, and save still reads them, so the choices survive
// switching checking off and on. The disable box belongs to no group and stays usable.
void SpellCheckerOptionsPage::adjustControls()
{
    const bool enabled = !m_disableSpellCheckerCheckBox->isChecked();
    const bool withDictionaries = enabled && !m_languagesWidget->selectedLanguages().isEmpty();
    m_languagesGroup->setEnabled(enabled);
    m_generalOptionsGroup->setEnabled(withDictionaries);
    m_suggestOptionsGroup->setEnabled(withDictionaries);
    m_languageDependentOptionsGroup->setEnabled(withDictionaries);
}

} // namespace spell_checker_impl
