#pragma once

#include "options_gui_kit/OptionsPage.h"

class MCheckBox;
class QLineEdit;

namespace options_dialog_impl {

// The "Login" page: the profile's account name, operator login and password
// and whether the password is kept on this computer. Saved by OK or Apply
// only; "Show password" is never stored.
class LoginOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit LoginOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;
    void adjustControls() override;

    QLineEdit* accountNameEdit() const { return m_accountNameEdit; }
    QLineEdit* operatorLoginEdit() const { return m_operatorLoginEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    MCheckBox* showPasswordBox() const { return m_showPasswordBox; }
    MCheckBox* rememberPasswordBox() const { return m_rememberPasswordBox; }

private:
    QLineEdit* m_accountNameEdit;
    QLineEdit* m_operatorLoginEdit;
    QLineEdit* m_passwordEdit;
    MCheckBox* m_showPasswordBox;
    MCheckBox* m_rememberPasswordBox;
};

} // namespace options_dialog_impl
