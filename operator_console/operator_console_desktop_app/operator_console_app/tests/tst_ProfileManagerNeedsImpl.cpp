/*
 * Checks the answers ProfileManagerNeedsImpl gives about a profile: its login line, its window,
 * the context menu and the hint for new profiles. The test slots share one chain of members, in
 * which the adapter asks a registry and the registry is given FakeMainWindow::create to make
 * windows. Profiles come from the Config singleton, so what one slot saves into a profile can
 * still be there for the next.
 */
#include "FakeMainWindow.h"

#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"
#include "operator_console_app/impl/MainWindowRegistry.h"
#include "operator_console_app/impl/ProfileManagerNeedsImpl.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/LoginConfig.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

using operator_console_app_impl::GlobalActionsImpl;
using operator_console_app_impl::GlobalActionsNeeds;
using operator_console_app_impl::MainWindowRegistry;
using operator_console_app_impl::ProfileManagerNeedsImpl;

namespace tst_profile_manager_needs_impl {

class QuietNeeds : public GlobalActionsNeeds
{
public:
    void quitOperatorConsole() override { }
    void showProfileManager() override { }
};

} // namespace tst_profile_manager_needs_impl

// The profile manager's answers: login lines from the settings, profile
// windows through the registry.
class TestProfileManagerNeedsImpl : public QObject
{
    Q_OBJECT

private slots:
    void loginInfo_data();
    void loginInfo();
    void showProfileWindowOpensOrRaises();
    void contextMenuOverNothingDoesNothing();
    void newProfileHint();

private:
    // The later members take pointers to earlier ones, so the order of declaration matters: the
    // store is set up before the rest, and destruction runs the other way, from the adapter back
    // to the store.
    TemporarySettingsStore m_store;
    tst_profile_manager_needs_impl::QuietNeeds m_needs;
    GlobalActionsImpl m_globalActions{&m_needs, nullptr};
    MainWindowRegistry m_registry{&m_globalActions, &FakeMainWindow::create, nullptr};
    ProfileManagerNeedsImpl m_adapter{&m_registry, nullptr};
};

void TestProfileManagerNeedsImpl::loginInfo_data()
{
    QTest::addColumn<QString>("companyLogin");
    QTest::addColumn<QString>("operatorLogin");
    QTest::addColumn<QString>("info");
    QTest::newRow("both") << "acme"
                          << "agent7"
                          << "acme - agent7";
    QTest::newRow("operator only") << ""
                                   << "agent7"
                                   << " - agent7";
    QTest::newRow("company only") << "acme"
                                  << ""
                                  << "acme - ";
    // With both parts empty the separator goes too; with one part empty it stays, as in "acme - ".
    QTest::newRow("neither") << ""
                             << ""
                             << "";
}

void TestProfileManagerNeedsImpl::loginInfo()
{
    QFETCH(QString, companyLogin);
    QFETCH(QString, operatorLogin);
    QFETCH(QString, info);
    Profile* profile = Config::instance()->profiles().first();
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(companyLogin);
    login.setOperatorLogin(operatorLogin);
    // The adapter is given only the profile, so the logins must be saved into it before loginInfo
    // is asked.
    login.saveTo(profile);
    QCOMPARE(m_adapter.loginInfo(profile), info);
}

void TestProfileManagerNeedsImpl::showProfileWindowOpensOrRaises()
{
    Profile* profile = Config::instance()->profiles().first();
    // The spy has to exist before the first call, or that call's signal would be missed.
    QSignalSpy created(&m_registry, &MainWindowRegistry::mainWindowCreated);
    m_adapter.showProfileWindow(profile);
    QCOMPARE(created.size(), 1);
    MainWindow* window = m_registry.mainWindow(profile);
    QVERIFY(window->isVisible());
    window->showMinimized();
    m_adapter.showProfileWindow(profile);
    // Still 1: the second call reuses the minimized window and restores it.
    QCOMPARE(created.size(), 1);
    QVERIFY(!window->isMinimized());
    // The registry is shared by the slots, so the window is removed before the next one runs.
    delete window;
}

void TestProfileManagerNeedsImpl::contextMenuOverNothingDoesNothing()
{
    QCursor::setPos(-5000, -5000);
    m_adapter.showContextMenuAtCursor();
    // Runs the event loop briefly, so that a menu opened by a queued call would be seen too.
    QTest::qWait(10);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void TestProfileManagerNeedsImpl::newProfileHint()
{
    QCOMPARE(m_adapter.newProfileHint(),
             "The new operator console window will open when a new profile is created. You will be able to enter your "
             "operator credentials and go online");
}

OC_TEST_MAIN(TestProfileManagerNeedsImpl)
#include "tst_ProfileManagerNeedsImpl.moc"
