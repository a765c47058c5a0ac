/*
 * Tests the two adapters that hand profile settings to the network and the controller. Each test
 * starts from known login and away settings, saved in the shared default profile and already
 * announced. Getter tests save a change and read again through the same adapter, which would
 * expose a cached value. The signal test records what the controller adapter announces after a
 * single save of two sections.
 */
#include "view_context/impl/ControllerNeedsImpl.h"
#include "view_context/impl/NetworkNeedsImpl.h"

#include "DefaultProfile.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "config/LoginConfig.h"
#include "config/ViewConfig.h"

#include <QSignalSpy>
#include <QTest>

using view_context_impl::ControllerNeedsImpl;
using view_context_impl::NetworkNeedsImpl;

class TestNeedsAdapters : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Starts from the stored section and replaces three fields, so other login settings keep their
    // values.
    static void saveLogin(const QString& company, const QString& login, const QString& password)
    {
        LoginConfig config = LoginConfig::getFrom(defaultProfile());
        config.setCompanyLogin(company);
        config.setOperatorLogin(login);
        config.setOperatorPassword(password);
        config.saveTo(defaultProfile());
    }

    // Saves a change of a section the adapters do not read and waits until the
    // profile has announced it, so that every earlier save was announced too.
    static void flushProfileUpdates()
    {
        // Inverting the stored value makes this a real change on each call, whatever an earlier
        // call left behind.
        changeSection<ViewConfig>([](ViewConfig& config) { config.setSideBarVisible(!config.isSideBarVisible()); });
    }

private slots:
    void init()
    {
        // The profile is shared between the tests, so the values the tests expect are written
        // again each time.
        saveLogin("acme", "agent7", "secret");
        GeneralConfig general = GeneralConfig::getFrom(defaultProfile());
        general.setShowAwayWhenInactive(true);
        general.setShowAwayWhenInactiveMin(10);
        general.saveTo(defaultProfile());
        // Waits out the announcements of the saves above. One arriving late could otherwise reach
        // an adapter created in the test and be counted there.
        flushProfileUpdates();
    }

    void theNetworkIsAnsweredFromTheProfileAndTheProgram()
    {
        NetworkNeedsImpl needs(defaultProfile(), nullptr);
        QCOMPARE(needs.accountName(), QString("acme"));
        QVERIFY(needs.hasValidLoginInfo());
        // The version and platform are literal values, so this test has to follow when Config
        // reports others.
        QCOMPARE(needs.applicationVersion(), Version(7, 2, 6, 26111618));
        QCOMPARE(needs.platformName(), QString("win32"));

        // Only the password is emptied while company and operator stay filled, so that one gap is
        // enough to make the login data incomplete.
        saveLogin("acme", "agent7", "");
        QVERIFY(!needs.hasValidLoginInfo());
        saveLogin("other-co", "agent7", "secret");
        QCOMPARE(needs.accountName(), QString("other-co"));
    }

    void theControllerReadsTheCurrentSettings()
    {
        // The getters use nothing but the profile, so the model and network can be null here.
        ControllerNeedsImpl needs(defaultProfile(), nullptr, nullptr, nullptr);
        QCOMPARE(needs.companyLogin(), QString("acme"));
        QCOMPARE(needs.operatorLogin(), QString("agent7"));
        QCOMPARE(needs.operatorPassword(), QString("secret"));
        QCOMPARE(needs.showAwayWhenInactive(), true);
        QCOMPARE(needs.showAwayWhenInactiveMin(), 10);

        GeneralConfig general = GeneralConfig::getFrom(defaultProfile());
        // Each flag is inverted rather than set to a fixed value, so an adapter returning the old
        // setting would fail the comparisons below.
        general.setShowAwayWhenLogin(!general.showAwayWhenLogin());
        general.setShowAwayWhenScreenSaverIsActive(!general.showAwayWhenScreenSaverIsActive());
        general.setShowAwayWhenSystemIsLocked(!general.showAwayWhenSystemIsLocked());
        general.saveTo(defaultProfile());
        QCOMPARE(needs.showAwayWhenLogin(), general.showAwayWhenLogin());
        QCOMPARE(needs.showAwayWhenScreenSaverIsActive(), general.showAwayWhenScreenSaverIsActive());
        QCOMPARE(needs.showAwayWhenSystemIsLocked(), general.showAwayWhenSystemIsLocked());
    }

    void savedChangesAreAnnouncedToTheController_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("inactiveMinutes");
        QTest::addColumn<QStringList>("expected");
        // These are the values init saved, so the sections are stored again without a difference
        // and neither signal may come.
        QTest::newRow("nothing changed") << "secret" << 10 << QStringList();
        QTest::newRow("password") << "changed" << 10 << QStringList{"login"};
        QTest::newRow("inactivity time") << "secret" << 15 << QStringList{"away"};
        // The list is compared in order, so swapping the two comparisons in onProfileUpdated would
        // fail this row.
        QTest::newRow("both, away first") << "changed" << 15 << QStringList{"away", "login"};
    }

    void savedChangesAreAnnouncedToTheController()
    {
        QFETCH(QString, password);
        QFETCH(int, inactiveMinutes);
        QFETCH(QStringList, expected);
        ControllerNeedsImpl needs(defaultProfile(), nullptr, nullptr, nullptr);
        // Both signals write to one list because two separate spies would count them but lose
        // their order.
        QStringList announced;
        connect(&needs, &ControllerNeeds::awayOptionsChanged, &needs, [&announced]() { announced << "away"; });
        connect(&needs, &ControllerNeeds::loginOptionsChanged, &needs, [&announced]() { announced << "login"; });

        // One save of both sections, as the options dialog does it.
        ConfigSections sections = defaultProfile()->configSections();
        // Both sections are changed in a local copy. The profile sees nothing until
        // setConfigSections, so the adapter gets the two changes together.
        LoginConfig login = LoginConfig::getFrom(sections);
        login.setOperatorPassword(password);
        login.saveTo(&sections);
        GeneralConfig general = GeneralConfig::getFrom(sections);
        general.setShowAwayWhenInactiveMin(inactiveMinutes);
        general.saveTo(&sections);
        defaultProfile()->setConfigSections(sections);
        // The list is complete only after the announcement has arrived. The flush itself adds no
        // entry, because the adapter does not compare the view section.
        flushProfileUpdates();
        QCOMPARE(announced, expected);
    }
};

OC_TEST_GUI_MAIN(TestNeedsAdapters)
#include "tst_NeedsAdapters.moc"
