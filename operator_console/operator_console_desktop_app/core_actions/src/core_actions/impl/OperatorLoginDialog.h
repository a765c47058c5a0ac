#pragma once

#include <QWidget>

class LoginConfig;
class MButton;
class MCheckBox;
class MTextField;
class ProfileUpdatedEvent;
class QLabel;
class ViewContext;

namespace core_actions_impl {

// The form in which the operator enters the account name, the operator login
// and the password of the profile. Login stores them in the profile's login
// section and connects on the next turn of the event loop; the form follows
// changes of that section made elsewhere while it is open.
class OperatorLoginDialog : public QWidget
{
public:
    explicit OperatorLoginDialog(ViewContext* viewContext);

    QSize sizeHint() const override;

    void load(const LoginConfig& loginConfig);
    void save(LoginConfig* loginConfig) const;

private:
    void adjust();
    void onLoginButtonClicked();
    void updateLinkLabels();
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    ViewContext* m_viewContext;
    MTextField* m_accountNameField;
    MTextField* m_operatorLoginField;
    MTextField* m_operatorPasswordField;
    MCheckBox* m_showPasswordCheckBox;
    MCheckBox* m_rememberPasswordCheckBox;
    QLabel* m_noAccountLabel;
    QLabel* m_forgotPasswordLabel;
    MButton* m_loginButton;
    MButton* m_cancelButton;
};

} // namespace core_actions_impl
