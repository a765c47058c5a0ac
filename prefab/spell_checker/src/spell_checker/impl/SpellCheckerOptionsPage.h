#pragma once

#include "spell_checker/impl/SpellCheckerConfig.h"

#include "options_gui_kit/OptionsPage.h"

#include <QList>

class MCheckBox;
class MGroupBox;
class MSpinBox;
class QLabel;

namespace spell_checker_impl {

class LanguagesWidget;

// The "Spelling" page of the options: every spell-checker setting of the
// profile. Changes are stored only by OK or Apply. While checking is off
// every group is disabled; without a selected dictionary only the languages
// stay enabled.
class SpellCheckerOptionsPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit SpellCheckerOptionsPage(OptionsWidget* optionsWidget);

    void adjustControls() override;
    void load(bool defaults) override;
    void save() override;

    // The page's tab icon, loaded once.
    static const SvgIcon& spellingIcon();

private:
    struct FlagControl
    {
        MCheckBox* checkBox;
        bool (SpellCheckerConfig::*get)() const;
        void (SpellCheckerConfig::*set)(bool);
    };

    void buildLayout();
    // The twelve flags after "Disable instant spelling check", in the order load and save walk them.
    QList<FlagControl> flagControls() const;

    MGroupBox* m_generalOptionsGroup;
    MGroupBox* m_suggestOptionsGroup;
    MGroupBox* m_languageDependentOptionsGroup;
    MGroupBox* m_languagesGroup;
    MCheckBox* m_disableSpellCheckerCheckBox;
    LanguagesWidget* m_languagesWidget;
    MCheckBox* m_caseSensitiveCheckBox;
    MCheckBox* m_splitHyphenatedWordsCheckBox;
    MCheckBox* m_stripPossessivesCheckBox;
    MCheckBox* m_checkRepeatedWordsCheckBox;
    MCheckBox* m_ignoreAllCapsWordCheckBox;
    MCheckBox* m_ignoreCappedWordCheckBox;
    MCheckBox* m_ignoreMixedCaseCheckBox;
    MCheckBox* m_ignoreMixedDigitsCheckBox;
    MCheckBox* m_suggestPhoneticCheckBox;
    MCheckBox* m_suggestSplitWordsCheckBox;
    QLabel* m_maxSuggestCountLabel;
    MSpinBox* m_maxSuggestCountSpinBox;
    MCheckBox* m_splitContractedWordsCheckBox;
    MCheckBox* m_splitWordsCheckBox;
};

} // namespace spell_checker_impl
