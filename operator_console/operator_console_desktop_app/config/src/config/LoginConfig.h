#pragma once

#include "application_config_core/ConfigSectionBase.h"

// How one profile logs in: the account name, the operator login and, when
// remembered, the password. In memory the password is plain for the whole
// run; the store gets it scrambled when remembered and not at all otherwise.
// Both logins are stored in lower case.
class LoginConfig : public ConfigSectionBase<LoginConfig>
{
public:
    LoginConfig();

    static const QString& staticClassName();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;

    bool operator==(const LoginConfig& other) const = default;

    // The account name.
    const QString& companyLogin() const { return m_szCompanyLogin; }
    const QString& operatorLogin() const { return m_szOperatorLogin; }
    // The plain password.
    const QString& operatorPassword() const { return m_szOperatorPassword; }
    bool rememberPassword() const { return m_bRememberPassword; }
    // The three texts are kept without surrounding white space.
    void setCompanyLogin(const QString& companyLogin) { m_szCompanyLogin = companyLogin.trimmed(); }
    void setOperatorLogin(const QString& operatorLogin) { m_szOperatorLogin = operatorLogin.trimmed(); }
    void setOperatorPassword(const QString& password) { m_szOperatorPassword = password.trimmed(); }
    void setRememberPassword(bool rememberPassword) { m_bRememberPassword = rememberPassword; }

    // Both logins are valid login names and the password is not empty.
    bool isLoginDataComplete() const;
    // 1 to 32 characters, each a letter A-Z or a-z, a digit, "-" or "_".
    static bool isValidLoginName(const QString& loginName);

private:
    QString m_szCompanyLogin;
    QString m_szOperatorLogin;
    QString m_szOperatorPassword;
    bool m_bRememberPassword = true;
};
