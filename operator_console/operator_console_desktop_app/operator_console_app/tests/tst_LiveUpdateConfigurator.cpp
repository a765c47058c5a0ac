/*
 * Checks the update configuration built from the logins in the operator's profiles, and how it
 * reaches the LiveUpdate service. The tests write logins into profiles of the shared Config, then
 * read back the accounts text, the whole LiveUpdateConfig, or the service's configuration together
 * with its change counter. Config and LiveUpdate are single instances shared by all tests here, so
 * cleanup() returns to one profile with blank logins after each test and each data row.
 */
#include "operator_console_app/live_update_configurator/impl/LiveUpdateConfigurator.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/LoginConfig.h"
#include "config/ViewConfig.h"
#include "live_update/LiveUpdate.h"

#include <QSignalSpy>
#include <QTest>

using operator_console_app_impl::LiveUpdateConfigurator;

namespace tst_live_update_configurator {

using Logins = QList<QPair<QString, QString>>;

// Reads the login settings before changing two of them, so whatever else they hold is written back
// as it was.
void setLogins(Profile* profile, const QString& companyLogin, const QString& operatorLogin)
{
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(companyLogin);
    login.setOperatorLogin(operatorLogin);
    login.saveTo(profile);
}

// Makes the profiles, the first one reusing the default profile.
void makeProfiles(const Logins& logins)
{
    Config* config = Config::instance();
    for (int i = 0; i < logins.size(); ++i) {
        // The names p1, p2 and so on come back in each row, which relies on cleanup() having
        // deleted the profiles of the row before.
        Profile* profile = i == 0 ? config->profiles().first() : config->createProfile(QString("p%1").arg(i));
        setLogins(profile, logins.at(i).first, logins.at(i).second);
    }
}

} // namespace tst_live_update_configurator

class TestLiveUpdateConfigurator : public QObject
{
    Q_OBJECT

private:
    // Constructed with the test object, so it is in place before the first test touches Config.
    TemporarySettingsStore m_store;

private slots:
    void cleanup()
    {
        using namespace tst_live_update_configurator;
        Config* config = Config::instance();
        // The list is read anew on each turn because deleting shortens it. Taking the last one
        // leaves the first profile, which makeProfiles() reuses.
        while (config->profiles().size() > 1)
            config->deleteProfile(config->profiles().last()->profileName());
        setLogins(config->profiles().first(), QString(), QString());
    }

    void theAccountsTextListsCompaniesAndTheirOperators_data()
    {
        using namespace tst_live_update_configurator;
        QTest::addColumn<Logins>("logins");
        QTest::addColumn<QString>("accounts");
        QTest::newRow("fresh installation") << Logins{{"", ""}} << "";
        // Once trimmed, "  acme " is the same company as "acme", so bob and alice share one entry
        // and are sorted to "alice,bob". zeta has no operator and therefore stands without a
        // colon. Semicolons separate companies, commas separate operators.
        QTest::newRow("blanks trimmed, operators sorted, empty operator dropped")
            << Logins{{"  acme ", "bob"}, {"acme", "alice"}, {"zeta", ""}} << "acme:alice,bob;zeta";
        QTest::newRow("an operator listed once") << Logins{{"acme", "bob"}, {"acme", "bob"}} << "acme:bob";
        QTest::newRow("a company alone") << Logins{{"acme", ""}} << "acme";
        QTest::newRow("no company, no entry") << Logins{{"", "bob"}, {"acme", "carol"}} << "acme:carol";
    }

    void theAccountsTextListsCompaniesAndTheirOperators()
    {
        using namespace tst_live_update_configurator;
        QFETCH(Logins, logins);
        QFETCH(QString, accounts);
        makeProfiles(logins);
        QCOMPARE(LiveUpdateConfigurator::accounts(), accounts);
    }

    void companiesAreOrderedCaseSensitively()
    {
        using namespace tst_live_update_configurator;
        // The settings keep logins in lower case; the order is that of the texts as given.
        makeProfiles({{"acme", "x"}, {"Beta", "y"}});
        const QString accounts = LiveUpdateConfigurator::accounts();
        const QString beta = LoginConfig::getFrom(Config::instance()->profiles().at(1)).companyLogin();
        // Accepts whichever spelling the settings kept. "Beta" sorts before "acme", as capitals
        // come first in a case-sensitive comparison, giving "Beta:y;acme:x"; "beta" sorts after
        // it, giving "acme:x;beta:y".
        QCOMPARE(accounts, beta < QString("acme") ? beta + ":y;acme:x" : "acme:x;" + beta + ":y");
    }

    void theConfigurationNamesTheProgramAndTheAccounts()
    {
        using namespace tst_live_update_configurator;
        makeProfiles({{"acme", "bob"}});
        const LiveUpdateConfig config = LiveUpdateConfigurator::buildConfig();
        QVERIFY(!config.isNull());
        QCOMPARE(config.applicationName(), QString("Operator Console"));
        QCOMPARE(config.applicationVersion(), Config::instance()->applicationVersion());
        QCOMPARE(config.applicationTargetPlatformId(), QString("win32"));
        QVERIFY(config.liveUpdateServerPath().startsWith("https://"));
        QVERIFY(config.liveUpdateServerPath().endsWith("/operator-console-update"));
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma inside them would split the macro's arguments.
        QCOMPARE(config.optionalRequestParams(), (QMap<QString, QString>{{"accounts", "acme:bob"}}));
        // One hour between checks, and one day (86400 seconds) for the notice below.
        QCOMPARE(config.checkUpdateIntervalInSeconds(), 3600);
        QCOMPARE(config.showUpdateAvailableIntervalInSeconds(), 86400);
    }

    void profileChangesReachTheServiceOnlyWhenTheyTouchTheLogins()
    {
        using namespace tst_live_update_configurator;
        LiveUpdate* liveUpdate = LiveUpdate::instance();
        LiveUpdateConfigurator configurator(nullptr);
        // The constructor alone has to hand the configuration over; no profile has changed yet.
        QCOMPARE(liveUpdate->config(), LiveUpdateConfigurator::buildConfig());
        QSignalSpy updated(Config::instance(), &ApplicationConfig::profileUpdated);
        // Taken after the constructor's own hand-over, so only later changes count.
        const int changes = liveUpdate->configChangeCount();

        // A setting that is no login: the same configuration, nothing restarted.
        ViewConfig view = ViewConfig::getFrom(Config::instance()->profiles().first());
        // Flipping the stored value makes this a real change whatever the default is.
        view.setSideBarVisible(!view.isSideBarVisible());
        view.saveTo(Config::instance()->profiles().first());
        // wait() sees only signals emitted while it runs, so the update has to come from the event
        // loop after saveTo() has returned. Without the wait, the unchanged counter below would
        // prove nothing.
        QVERIFY(updated.wait(5000));
        QCOMPARE(liveUpdate->configChangeCount(), changes);

        setLogins(Config::instance()->profiles().first(), "acme", "dave");
        QVERIFY(updated.wait(5000));
        QCOMPARE(liveUpdate->configChangeCount(), changes + 1);
        QCOMPARE(liveUpdate->config().optionalRequestParams().value("accounts"), QString("acme:dave"));

        Profile* second = Config::instance()->createProfile("second");
        setLogins(second, "zeta", "erin");
        // Creating the profile and setting its logins may be reported separately, so the test
        // waits for the final text, not for a number of signals.
        QTRY_COMPARE(liveUpdate->config().optionalRequestParams().value("accounts"), QString("acme:dave;zeta:erin"));
        Config::instance()->deleteProfile("second");
        // Compared without waiting: the service must have the shorter list by the time
        // deleteProfile() returns.
        QCOMPARE(liveUpdate->config().optionalRequestParams().value("accounts"), QString("acme:dave"));
    }
};

OC_TEST_GUI_MAIN(TestLiveUpdateConfigurator)
#include "tst_LiveUpdateConfigurator.moc"
