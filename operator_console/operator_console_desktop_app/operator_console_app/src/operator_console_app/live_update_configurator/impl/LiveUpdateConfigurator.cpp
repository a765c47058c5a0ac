/*
 * Builds the configuration of the live update from the program's version, platform and stored
 * logins, and hands it to LiveUpdate at construction and whenever a profile is created, updated or
 * deleted. It is built anew from all profiles each time, so nothing has to be kept in step between
 * calls.
 */
#include "operator_console_app/live_update_configurator/impl/LiveUpdateConfigurator.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/LoginConfig.h"
#include "live_update/LiveUpdate.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QMap>
#include <QStringList>

namespace operator_console_app_impl {

LiveUpdateConfigurator::LiveUpdateConfigurator(QObject* parent)
    : QObject(parent)
{
    Config* config = Config::instance();
    // configure takes no argument, so the profile that the signals carry is dropped.
    connect(config, &ApplicationConfig::profileCreated, this, &LiveUpdateConfigurator::configure);
    connect(config, &ApplicationConfig::profileUpdated, this, &LiveUpdateConfigurator::configure);
    connect(config, &ApplicationConfig::profileDeleted, this, &LiveUpdateConfigurator::configure);
    configure();
}

void LiveUpdateConfigurator::configure()
{
    LiveUpdate::instance()->setConfig(buildConfig());
}

LiveUpdateConfig LiveUpdateConfigurator::buildConfig()
{
    const Config* config = Config::instance();
    const QMap<QString, QString> requestParams{{QStringLiteral("accounts"), accounts()}};
    return LiveUpdateConfig(QStringLiteral("Operator Console"), config->applicationVersion(), config->platformName(),
                            ServiceEndpoints::instance().liveUpdateBaseUrl()
                                + QStringLiteral("/operator-console-update"),
                            requestParams, 3600, 86400);
}

// Groups the operators by company. Profiles alpha/op2, alpha/op1 and beta without an operator give
// "alpha:op1,op2;beta"; with no company login at all the result is empty.
QString LiveUpdateConfigurator::accounts()
{
    // The map sorts the companies, so the text does not depend on the order of the profiles.
    QMap<QString, QStringList> operatorLoginsByCompany;
    for (const Profile* profile : Config::instance()->profiles()) {
        const LoginConfig& login = LoginConfig::getFrom(profile);
        // Trimmed first, so that "alpha " and "alpha" are one company and a login of blanks counts
        // as empty.
        const QString companyLogin = login.companyLogin().trimmed();
        if (companyLogin.isEmpty())
            continue;
        // The lookup creates an empty list, which keeps a company in the result even if no
        // operator login follows.
        QStringList& operatorLogins = operatorLoginsByCompany[companyLogin];
        const QString operatorLogin = login.operatorLogin().trimmed();
        if (operatorLogin.isEmpty())
            continue;
        operatorLogins.append(operatorLogin);
        // Two profiles with the same logins count once, and sorting gives the same text for the
        // same set of operators.
        operatorLogins.removeDuplicates();
        operatorLogins.sort(Qt::CaseSensitive);
    }
    QStringList companies;
    for (auto it = operatorLoginsByCompany.cbegin(); it != operatorLoginsByCompany.cend(); ++it) {
        if (it.value().isEmpty())
            companies.append(it.key());
        else
            companies.append(it.key() + QLatin1Char(':') + it.value().join(QLatin1Char(',')));
    }
    return companies.join(QLatin1Char(';'));
}

} // namespace operator_console_app_impl
