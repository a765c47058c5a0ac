/*
 * Loads, stores and checks a profile's login data. The password is scrambled on the way out and
 * unscrambled on the way in, and m_bRememberPassword decides in both directions whether it takes
 * part.
 */
#include "config/LoginConfig.h"

#include "qtaux_core/misc/PasswordScrambler.h"

#include <algorithm>

LoginConfig::LoginConfig()
    : ConfigSectionBase(QStringLiteral("login"))
{
    fromOpts(Opts());
}

const QString& LoginConfig::staticClassName()
{
    static const QString name = QStringLiteral("LoginConfig");
    return name;
}

Opts LoginConfig::toOpts() const
{
    Opts opts;
    // Only the stored copy is lowered: a login set as "Acme" stays so in memory and is written as
    // "acme".
    opts.setString(QStringLiteral("m_szCompanyLogin"), m_szCompanyLogin.toLower());
    opts.setString(QStringLiteral("m_szOperatorLogin"), m_szOperatorLogin.toLower());
    opts.setBool(QStringLiteral("m_bRememberPassword"), m_bRememberPassword);
    // A password that is not remembered never reaches the store.
    opts.setString(QStringLiteral("m_szOperatorPassword"),
                   m_bRememberPassword ? scrambleString(m_szOperatorPassword) : QString());
    return opts;
}

void LoginConfig::fromOpts(const Opts& opts)
{
    m_szCompanyLogin = opts.getString(QStringLiteral("m_szCompanyLogin"), QString()).trimmed().toLower();
    m_szOperatorLogin = opts.getString(QStringLiteral("m_szOperatorLogin"), QString()).trimmed().toLower();
    // Read before the password, because this fresh value decides whether the stored one is taken.
    m_bRememberPassword = opts.getBool(QStringLiteral("m_bRememberPassword"), true);
    // Without the flag the password typed during this run stays.
    if (m_bRememberPassword) {
        const QString stored = opts.getString(QStringLiteral("m_szOperatorPassword"), QString()).trimmed();
        m_szOperatorPassword = unscrambleString(stored).trimmed();
    }
}

bool LoginConfig::isLoginDataComplete() const
{
    return isValidLoginName(m_szCompanyLogin) && isValidLoginName(m_szOperatorLogin)
        && !m_szOperatorPassword.isEmpty();
}

bool LoginConfig::isValidLoginName(const QString& loginName)
{
    // The empty name needs its own test, since std::all_of returns true for an empty range.
    if (loginName.isEmpty() || loginName.size() > 32)
        return false;
    return std::all_of(loginName.cbegin(), loginName.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        // Plain ASCII ranges, so accented letters and spaces fail: "shop_1" passes, "my shop" does
        // not.
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
    });
}
