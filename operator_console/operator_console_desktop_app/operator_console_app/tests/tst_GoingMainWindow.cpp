/*
 * Opens main windows through a MainWindowRegistry, starts their removal and checks that nothing
 * shows them again before they are deleted. Removal hides a window at once but deletes it only
 * when events run, and the tests act in the gap between the two. One test brings windows to the
 * front in that gap; the other has a login-error box open over the window and counts what is shown
 * until everything pending is done. cleanup() removes windows, registry and profiles, so that each
 * data row starts anew.
 */
#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"
#include "operator_console_app/impl/MainWindowRegistry.h"
#include "operator_console_app/impl/ProfileManagerNeedsImpl.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "main_window/MainWindow.h"
#include "network_events/Network.h"
#include "network_events/OperatorLoginErrorNetworkEvent.h"
#include "network_events/ServerUnavailableErrorNetworkEvent.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "view_context/ViewContext.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>

using operator_console_app_impl::GlobalActionsImpl;
using operator_console_app_impl::GlobalActionsNeeds;
using operator_console_app_impl::MainWindowRegistry;
using operator_console_app_impl::ProfileManagerNeedsImpl;

namespace tst_going_main_window_cpp {

class QuietNeeds : public GlobalActionsNeeds
{
public:
    void quitOperatorConsole() override { }
    void showProfileManager() override { }
};

// Counts, application-wide, the showings of one window and of the panes
// that ask for a login.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(QWidget* window)
        : m_window(window)
    {
        // Installed on the application object, the filter sees the events of all widgets in the
        // GUI thread, including panes created later.
        qApp->installEventFilter(this);
    }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

    int windowShows = 0;
    int loginPanes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // False lets the event go on to its receiver, here and at the end, so watching changes
        // nothing.
        if (event->type() != QEvent::Show)
            return false;
        // After the window is deleted the pointer is null and matches no receiver, so the watcher
        // may outlive the window.
        if (watched == m_window)
            ++windowShows;
        // A login pane is recognised by the end of its tool widget name; if that name changes, the
        // count stays at zero and this text has to change too.
        auto* pane = qobject_cast<ToolWidget*>(watched);
        if (pane && pane->key().toolWidgetName().endsWith(QLatin1String("LoginLogoutAction")))
            ++loginPanes;
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace tst_going_main_window_cpp

// A main window on its way out stays hidden until it is gone: a login-error
// box open over it closes with it, and the login the box asks for after
// closing neither opens a dialog nor shows the window again; bringing
// windows to the front (a second start, the profile manager) leaves it out.
class TestGoingMainWindow : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    // Order matters from here on: the global actions take a pointer to these needs, and the
    // registry one to the actions. Members are destroyed in reverse, so users go before what they
    // use.
    tst_going_main_window_cpp::QuietNeeds m_needs;
    GlobalActionsImpl m_globalActions{&m_needs, nullptr};
    std::unique_ptr<MainWindowRegistry> m_registry;

    // A new profile whose window neither logs in nor hides in the tray.
    static Profile* openedProfile(const QString& name)
    {
        Profile* profile = Config::instance()->createProfile(name);
        GeneralConfig general = GeneralConfig::getFrom(profile);
        // With automatic login the window could open a login by itself, and hidden in the tray it
        // would give the visibility checks nothing to see.
        general.setAutologin(false);
        general.setHideInSysTray(false);
        general.saveTo(profile);
        return profile;
    }

private slots:
    void init() { m_registry = std::make_unique<MainWindowRegistry>(&m_globalActions, nullptr); }

    void cleanup()
    {
        // Windows first, then the registry, then the profiles they were opened for, so that
        // nothing is removed while still in use. Windows are left over only if a test stopped
        // early or kept one, as "beta" is.
        for (MainWindow* left : m_registry->mainWindowList())
            delete left;
        m_registry.reset();
        // A list of its own, so deleting profiles does not disturb the loop. The default profile
        // is kept.
        const QList<Profile*> profiles = Config::instance()->profiles();
        for (Profile* each : profiles) {
            if (each->profileName() != QLatin1String("default"))
                Config::instance()->deleteProfile(each->profileName());
        }
        QTest::qWait(0);
        // Objects given up with deleteLater() are deleted now, before the next row opens windows
        // for profiles of the same names.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void bringingWindowsToTheFrontLeavesAGoingOneHidden_data()
    {
        QTest::addColumn<bool>("fromProfileManager");
        QTest::newRow("every window, at a second start") << false;
        QTest::newRow("the profile's window, from the profile manager") << true;
    }

    void bringingWindowsToTheFrontLeavesAGoingOneHidden()
    {
        QFETCH(bool, fromProfileManager);
        Profile* goingProfile = openedProfile(QStringLiteral("alpha"));
        Profile* stayingProfile = openedProfile(QStringLiteral("beta"));
        QPointer<MainWindow> going = m_registry->open(goingProfile);
        QPointer<MainWindow> staying = m_registry->open(stayingProfile);
        // From here until events run the window still exists but is on its way out, and both
        // branches below act in that time.
        going->startGentleDeletion();
        // Hidden so that bringing it to the front has a visible effect.
        staying->hide();
        if (fromProfileManager) {
            ProfileManagerNeedsImpl needs(m_registry.get(), nullptr);
            // Asks for the going window by its own profile, so this must be declined and not just
            // happen to miss it.
            needs.showProfileWindow(goingProfile);
            needs.showProfileWindow(stayingProfile);
        } else {
            m_registry->raiseAllMainWindows();
        }
        // Proves that the call did show windows; otherwise the going one could be hidden simply
        // because nothing was done.
        QVERIFY(staying->isVisible());
        // It must still exist, or the next check would say nothing about showing it. No events may
        // run before this point.
        QVERIFY(!going.isNull());
        QVERIFY(!going->isVisible());
        QTRY_VERIFY(going.isNull());
    }

    void theWindowStaysHiddenAndNoLoginOpens_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("way");
        // Two boxes times three ways give six rows, named for example "no such account, language
        // restart".
        for (const char* box : {"operator login error", "no such account"}) {
            for (const char* way : {"closed gently", "profile renamed", "language restart"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(box, way))) << QString(box) << QString(way);
        }
    }

    void theWindowStaysHiddenAndNoLoginOpens()
    {
        QFETCH(QString, box);
        QFETCH(QString, way);
        QPointer<MainWindow> window = m_registry->open(openedProfile(QStringLiteral("alpha")));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        Network* network = window->viewContext()->network();
        // The events are sent by hand on the window's own network object, so the box opens without
        // a server.
        if (box == "operator login error")
            emit network->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("Wrong password")));
        else
            emit network->networkEvent(ServerUnavailableErrorNetworkEvent(
                QStringLiteral("acme"), QStringLiteral("gone"), QStringLiteral("https://example.test/")));
        // Found right after the signal with no wait, and under the same key for both boxes.
        QVERIFY(ToolWidget::find(ToolWidgetKey(QStringLiteral("main_window_impl::NetworkEventHandler"))));

        // Created after the window was first shown, so that showing is not counted and both counts
        // are expected to stay zero.
        tst_going_main_window_cpp::ShowWatcher watcher(window);
        if (way == "closed gently")
            window->startGentleDeletion();
        else if (way == "profile renamed")
            QVERIFY(Config::instance()->renameProfile(QStringLiteral("alpha"), QStringLiteral("omega")));
        else
            m_registry->reopenAllMainWindows();
        // Checked before events run, while the window is hidden but not yet deleted.
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(window.isNull());
        // The no-such-account box asks on a later pass than its deletion.
        QTest::qWait(0);
        // Delivers what was posted during the wait as well, so a late login request is counted
        // before the totals are compared.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(watcher.windowShows, 0);
        QCOMPARE(watcher.loginPanes, 0);
    }
};

OC_TEST_MAIN(TestGoingMainWindow)
#include "tst_GoingMainWindow.moc"
