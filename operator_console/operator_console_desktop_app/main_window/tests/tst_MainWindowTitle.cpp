/*
 * Checks how the main window's title is put together and kept up to date. The data-driven test
 * calls the composing function alone with fixed logins and a fixed state text. The other test
 * attaches a title object to a bare window and changes the stored logins, the network state and an
 * unrelated settings section in turn, reading the window title after each step.
 */
#include "MainWindowFixture.h"

#include "main_window/impl/MainWindowTitle.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/EventsConfig.h"
#include "config/LoginConfig.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace main_window_test;

class TestMainWindowTitle : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Loads the section, changes two fields and saves it back, so the other login settings keep
    // their values.
    static void setLogins(const QString& company, const QString& operatorLogin)
    {
        LoginConfig config = LoginConfig::getFrom(defaultProfile());
        config.setCompanyLogin(company);
        config.setOperatorLogin(operatorLogin);
        config.saveTo(defaultProfile());
    }

private slots:
    void compose_data()
    {
        QTest::addColumn<QString>("operatorLogin");
        QTest::addColumn<QString>("companyLogin");
        QTest::addColumn<bool>("diagnostics");
        QTest::addColumn<QString>("title");
        QTest::newRow("new profile") << ""
                                     << "" << false << "Offline";
        QTest::newRow("account only") << ""
                                      << "acme" << false << "acme - Offline";
        QTest::newRow("operator before account") << "kim"
                                                 << "acme" << false << "kim - acme - Offline";
        // The parts are joined by " - " in the order operator, account, diagnostics mark, state.
        // Empty logins leave no separator behind, as the row without logins shows.
        QTest::newRow("diagnostics") << "kim"
                                     << "acme" << true << "kim - acme - FULL DIAGNOSTICS - DEBUG - Offline";
        QTest::newRow("diagnostics without logins") << ""
                                                    << "" << true << "FULL DIAGNOSTICS - DEBUG - Offline";
    }

    void compose()
    {
        QFETCH(QString, operatorLogin);
        QFETCH(QString, companyLogin);
        QFETCH(bool, diagnostics);
        QTEST(main_window_impl::MainWindowTitle::compose(operatorLogin, companyLogin, diagnostics, "Offline"), "title");
    }

    void followsLoginsAndPresence()
    {
        setLogins(QString(), QString());
        // Declared before the window, so the window and the title object it owns are destroyed
        // while the context still exists.
        std::unique_ptr<ViewContext> context(createViewContext());
        BareMainWindow window(context.get());
        new main_window_impl::MainWindowTitle(context.get(), &window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Offline"));

        setLogins("acme", "kim");
        // Saved settings may reach the title only through the event loop, hence the retrying
        // comparison. The network state below is compared without waiting: its change must be in
        // the title when the setter returns.
        QTRY_COMPARE(window.windowTitle(), QStringLiteral("kim - acme - Offline"));

        networkOf(context.get())->setNetworkState(NetworkState::Connecting);
        QCOMPARE(window.windowTitle(), QStringLiteral("kim - acme - Connecting"));

        // An unrelated section sets the same title again.
        changeSection<EventsConfig>([](EventsConfig& events) { events.setNotificationsCorner(1); });
        QCOMPARE(window.windowTitle(), QStringLiteral("kim - acme - Connecting"));
    }
};

OC_TEST_MAIN(TestMainWindowTitle)
#include "tst_MainWindowTitle.moc"
