/*
 * Drives a MainWindowRegistry with windows made by FakeMainWindow::create. The tests act on it in
 * two ways: through its own calls, such as open() and reopenAllMainWindows(), or by creating,
 * switching, renaming and deleting profiles in the shared Config, to which it reacts. Windows open
 * within the call that asks for them but often go only once the event loop runs, so many tests
 * act, wait, and then compare windows, signal counts and active flags. init() makes a new registry
 * for each test row, and cleanup() takes down everything but the default profile.
 */
#include "FakeMainWindow.h"

#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"
#include "operator_console_app/impl/MainWindowRegistry.h"
#include "operator_console_app/impl/StartupProfiles.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/UnsentTextMessages.h"
#include "network_events/Network.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using operator_console_app_impl::GlobalActionsImpl;
using operator_console_app_impl::GlobalActionsNeeds;
using operator_console_app_impl::MainWindowRegistry;

namespace tst_main_window_registry {

// Stands behind the global actions with empty bodies, so no test can quit the program or bring up
// the profile manager through them.
class QuietNeeds : public GlobalActionsNeeds
{
public:
    void quitOperatorConsole() override { }
    void showProfileManager() override { }
};

} // namespace tst_main_window_registry
using operator_console_app_impl::StartupProfiles;

// One main window per profile: opening, raising, closing and rebuilding
// windows, the profiles' active flags, the last window's signal, and the
// windows the program opens at start.
class TestMainWindowRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openTwiceGivesOneWindow();
    void destroyingTheOnlyWindowIsTheLast();
    void closeAllSignalsTheLastOnce();
    void renamingRebuildsTheWindow();
    void reopenAllReplacesEveryWindow();
    void activeFlagFromOutside();
    void raiseShowsHiddenWindows();
    void unknownDestroyedWindowIsLogged();
    void startupOpensTheProfilesThatAskForIt_data();
    void startupOpensTheProfilesThatAskForIt();
    void theLastChoiceWinsWhileTheWindowGoes_data();
    void theLastChoiceWinsWhileTheWindowGoes();
    void unsentTextsGoOnToTheProfilesNextWindow_data();
    void unsentTextsGoOnToTheProfilesNextWindow();
    void aDeletedProfilesTextsAreQuotedWhole_data();
    void aDeletedProfilesTextsAreQuotedWhole();

private:
    // A new profile is active, so while a registry exists its window opens inside this call.
    // open(profile("alpha")) therefore returns a window that is already there, and a spy set up
    // after this call misses its creation.
    Profile* profile(const QString& name) { return Config::instance()->createProfile(name); }
    static void setAutostart(Profile* profile, bool autostart)
    {
        GeneralConfig general = GeneralConfig::getFrom(profile);
        general.setAutostart(autostart);
        general.saveTo(profile);
    }
    // Waits until every window that was asked to go is gone.
    static void settle()
    {
        // The first turn runs queued work, which may itself ask for deletions. Those are then sent
        // explicitly, because ordinary event processing outside a running event loop may leave
        // them pending. The last turn runs whatever the destructors posted.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(0);
    }

    TemporarySettingsStore m_store;
    tst_main_window_registry::QuietNeeds m_needs;
    // Declared after m_needs, whose address it takes: members are built in this order and
    // destroyed in reverse, so m_needs outlives it.
    GlobalActionsImpl m_globalActions{&m_needs, nullptr};
    // Owned by the test without a QObject parent: made in init(), deleted in cleanup(), and
    // replaced halfway by the startup test.
    MainWindowRegistry* m_registry = nullptr;
};

void TestMainWindowRegistry::init()
{
    m_registry = new MainWindowRegistry(&m_globalActions, &FakeMainWindow::create, nullptr);
}

void TestMainWindowRegistry::cleanup()
{
    // The windows go while the registry can still take note of it. The registry goes before the
    // profiles, so it no longer reacts when they are deleted below.
    for (MainWindow* window : m_registry->mainWindowList())
        delete window;
    delete m_registry;
    m_registry = nullptr;
    // Only the default profile stays for the next test.
    const QList<Profile*> profiles = Config::instance()->profiles();
    // Walks a copy of the list, since deleteProfile() changes the one in Config.
    for (Profile* each : profiles) {
        if (each->profileName() != "default")
            Config::instance()->deleteProfile(each->profileName());
    }
    // Deletions still pending here would otherwise run in the middle of the next test.
    settle();
}

void TestMainWindowRegistry::openTwiceGivesOneWindow()
{
    // The default profile is used because creating one would already open its window; here open()
    // itself has to do it, and the spy sees it.
    Profile* alpha = Config::instance()->profiles().first();
    QSignalSpy created(m_registry, &MainWindowRegistry::mainWindowCreated);
    MainWindow* window = m_registry->open(alpha);
    QVERIFY(window != nullptr);
    QCOMPARE(m_registry->open(alpha), window);
    QCOMPARE(created.size(), 1);
    QCOMPARE(m_registry->mainWindow(alpha), window);
    QCOMPARE(window->viewContext()->profile(), alpha);
    // As a child of the window, the view context is destroyed with it.
    QCOMPARE(window->viewContext()->parent(), window);
    QCOMPARE(window->viewContext()->globalActions(), &m_globalActions);
    QVERIFY(alpha->isActive());
    // The registry's own change of the flag opens nothing more.
    settle();
    QCOMPARE(created.size(), 1);
    QCOMPARE(m_registry->mainWindowList(), QList<MainWindow*>{window});
}

void TestMainWindowRegistry::destroyingTheOnlyWindowIsTheLast()
{
    Profile* alpha = profile("alpha");
    QSignalSpy last(m_registry, &MainWindowRegistry::lastMainWindowDestroyed);
    MainWindow* window = m_registry->open(alpha);
    delete window;
    // No event loop has run since the delete, so the registry must signal from within the window's
    // destruction.
    QCOMPARE(last.size(), 1);
    QVERIFY(!alpha->isActive());
    QCOMPARE(m_registry->mainWindow(alpha), nullptr);
}

void TestMainWindowRegistry::closeAllSignalsTheLastOnce()
{
    QSignalSpy last(m_registry, &MainWindowRegistry::lastMainWindowDestroyed);
    for (const char* name : {"alpha", "beta", "gamma"})
        m_registry->open(profile(name));
    QCOMPARE(m_registry->mainWindowList().size(), 3);
    m_registry->closeAllMainWindows();
    // Closing only starts here: the windows go later, and the signal must not run ahead of them.
    QCOMPARE(last.size(), 0);
    QTRY_VERIFY(m_registry->mainWindowList().isEmpty());
    // Three windows went, but only the one that left the list empty counts as the last.
    QCOMPARE(last.size(), 1);
    for (const char* name : {"alpha", "beta", "gamma"})
        QVERIFY(!Config::instance()->findProfile(name)->isActive());
}

void TestMainWindowRegistry::renamingRebuildsTheWindow()
{
    // A new profile is active: its window opens at once.
    Profile* alpha = profile("alpha");
    // Both spies start after the first window opened, so they see only what the renaming causes.
    QSignalSpy last(m_registry, &MainWindowRegistry::lastMainWindowDestroyed);
    QSignalSpy created(m_registry, &MainWindowRegistry::mainWindowCreated);
    QPointer<MainWindow> old = m_registry->mainWindow(alpha);
    QVERIFY(old);
    old->show();
    QVERIFY(Config::instance()->renameProfile("alpha", "omega"));
    QTRY_VERIFY(old.isNull());
    QCOMPARE(created.size(), 1);
    // The Profile object stays the same through a renaming, so the old pointer still finds the new
    // window.
    MainWindow* rebuilt = m_registry->mainWindow(alpha);
    QVERIFY(rebuilt != nullptr);
    QCOMPARE(rebuilt->viewContext()->profile()->profileName(), "omega");
    QVERIFY(alpha->isActive());
    // The old window's end is not reported as the last, although this profile had just one window:
    // its replacement already counts.
    QCOMPARE(last.size(), 0);
}

void TestMainWindowRegistry::reopenAllReplacesEveryWindow()
{
    QSignalSpy last(m_registry, &MainWindowRegistry::lastMainWindowDestroyed);
    // QPointer turns null when its window is destroyed, which is how the test tells old windows
    // from new ones.
    QList<QPointer<MainWindow>> before;
    for (const char* name : {"alpha", "beta"})
        before << m_registry->open(profile(name));
    // Belongs to the old window. It can still be read right after the reopening because that
    // window is deleted only once the event loop runs.
    Network* network = before.first()->viewContext()->network();
    m_registry->reopenAllMainWindows();
    // The old windows are hidden, their networks told to disconnect, and they go.
    QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
    QVERIFY(!before.first()->isVisible());
    QTRY_VERIFY(before.first().isNull() && before.last().isNull());
    QCOMPARE(m_registry->mainWindowList().size(), 2);
    QCOMPARE(last.size(), 0);
    QVERIFY(Config::instance()->findProfile("alpha")->isActive());
}

void TestMainWindowRegistry::activeFlagFromOutside()
{
    QSignalSpy created(m_registry, &MainWindowRegistry::mainWindowCreated);
    QSignalSpy last(m_registry, &MainWindowRegistry::lastMainWindowDestroyed);
    // A new profile is active: its window opens at once.
    Profile* alpha = profile("alpha");
    // Compared without waiting: the window opens inside the call that creates the profile.
    QCOMPARE(created.size(), 1);
    QPointer<MainWindow> window = m_registry->mainWindow(alpha);
    QVERIFY(window);
    // Deactivated from outside: the window goes, and it was the last.
    alpha->setActive(false);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(last.size(), 1);
    // Activated from outside: a window again.
    alpha->setActive(true);
    // Here too the window must exist as soon as setActive() returns.
    QVERIFY(m_registry->mainWindow(alpha) != nullptr);
    QCOMPARE(created.size(), 2);
}

void TestMainWindowRegistry::raiseShowsHiddenWindows()
{
    MainWindow* alpha = m_registry->open(profile("alpha"));
    MainWindow* beta = m_registry->open(profile("beta"));
    // A minimized window still counts as visible to Qt, so for beta the isMinimized() check below
    // is the one that tells.
    beta->showMinimized();
    m_registry->raiseAllMainWindows();
    QVERIFY(alpha->isVisible());
    QVERIFY(beta->isVisible());
    QVERIFY(!beta->isMinimized());
}

void TestMainWindowRegistry::unknownDestroyedWindowIsLogged()
{
    // This window is there to show that a stranger's destruction neither shortens the list nor
    // passes for the last window.
    m_registry->open(profile("alpha"));
    QSignalSpy last(m_registry, &MainWindowRegistry::lastMainWindowDestroyed);
    MessageCapture capture;
    QObject stranger;
    // Calls the slot by name through the meta-object, so a renamed slot is noticed only at run
    // time. The stranger is a plain QObject that was never in the registry's list.
    QMetaObject::invokeMethod(m_registry, "onMainWindowDestroyed", Q_ARG(QObject*, &stranger));
    QVERIFY(capture.contains(QtCriticalMsg, "The m_mainWindowList does not contain destroyed MainWindow"));
    QCOMPARE(m_registry->mainWindowList().size(), 1);
    QCOMPARE(last.size(), 0);
}

void TestMainWindowRegistry::startupOpensTheProfilesThatAskForIt_data()
{
    // Both lists follow the order of the profiles in the test: default, beta, gamma.
    QTest::addColumn<QList<bool>>("autostart");
    QTest::addColumn<QList<bool>>("opened");

    // With nobody asking, {false, false, false} becomes {true, false, false}: the program does not
    // start without a window.
    QTest::newRow("none asks: the first opens") << QList<bool>{false, false, false} << QList<bool>{true, false, false};
    QTest::newRow("one asks") << QList<bool>{false, true, false} << QList<bool>{false, true, false};
    QTest::newRow("several ask") << QList<bool>{true, false, true} << QList<bool>{true, false, true};
}

void TestMainWindowRegistry::startupOpensTheProfilesThatAskForIt()
{
    QFETCH(QList<bool>, autostart);
    QFETCH(QList<bool>, opened);

    // Profiles as a previous run left them: all marked active.
    delete m_registry;
    // With no registry alive, creating and activating the profiles below opens no windows.
    m_registry = nullptr;
    QList<Profile*> profiles{Config::instance()->profiles().first(), profile("beta"), profile("gamma")};
    for (int i = 0; i < profiles.size(); ++i) {
        // Set in each row, to false as well: the first row leaves autostart on in the default
        // profile, and cleanup() keeps that profile.
        setAutostart(profiles.at(i), autostart.at(i));
        profiles.at(i)->setActive(true);
    }
    settle();
    // The rows address profiles by position, so the order in Config has to match this list.
    QCOMPARE(Config::instance()->profiles(), profiles);

    m_registry = new MainWindowRegistry(&m_globalActions, &FakeMainWindow::create, nullptr);
    QSignalSpy created(m_registry, &MainWindowRegistry::mainWindowCreated);
    // All three are marked active at this point, yet only those that ask may open; the active flag
    // left from before does not decide it.
    StartupProfiles::open(m_registry, Config::instance());
    settle();
    QCOMPARE(created.size(), int(opened.count(true)));
    for (int i = 0; i < profiles.size(); ++i) {
        QCOMPARE(m_registry->mainWindow(profiles.at(i)) != nullptr, opened.at(i));
        QCOMPARE(profiles.at(i)->isActive(), opened.at(i));
        // Looks at the stored value apart from the object's own flag, so a change that was never
        // written out is caught.
        QCOMPARE(m_store.value(QString("profile/%1/isActive").arg(profiles.at(i)->profileName())).toBool(),
                 opened.at(i));
    }
    // The first profile opens by itself from now on when it was the fallback.
    QVERIFY(GeneralConfig::getFrom(profiles.first()).autostart() || !opened.first());
    // Only when none asked does the fallback change a setting: the first profile's autostart goes
    // from false to true and is saved.
    if (!autostart.contains(true))
        QCOMPARE(GeneralConfig::getFrom(profiles.first()).autostart(), true);
}

void TestMainWindowRegistry::theLastChoiceWinsWhileTheWindowGoes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("isOpen");
    // Counts windows made after the first one, which is open before the steps begin.
    QTest::addColumn<int>("windowsCreated");

    QTest::newRow("off") << QStringList{"off"} << false << 0;
    QTest::newRow("off, on") << QStringList{"off", "on"} << true << 1;
    QTest::newRow("off, on, off") << QStringList{"off", "on", "off"} << false << 1;
    // The second "on" finds the flag already set and adds no window.
    QTest::newRow("off, on, on") << QStringList{"off", "on", "on"} << true << 1;
    QTest::newRow("off, renamed") << QStringList{"off", "rename"} << false << 0;
    // A restart replaces windows that are to stay; one already switched off gets no successor.
    QTest::newRow("off, language restart") << QStringList{"off", "restart"} << false << 0;
    // "on" makes the first new window and the renaming replaces it with a second.
    QTest::newRow("off, on, renamed") << QStringList{"off", "on", "rename"} << true << 2;
    // The renaming has already made its new window when "off" comes, so one was created although
    // none stays.
    QTest::newRow("renamed, off") << QStringList{"rename", "off"} << false << 1;
    QTest::newRow("language restart, off, on") << QStringList{"restart", "off", "on"} << true << 2;
}

// The profile is switched off, on, renamed or the language restarts within
// one turn, while a window it had goes: the operator's last choice decides
// whether a window stays and whether the profile is stored active.
void TestMainWindowRegistry::theLastChoiceWinsWhileTheWindowGoes()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, isOpen);
    QFETCH(int, windowsCreated);

    Profile* alpha = profile("alpha");
    QPointer<MainWindow> first = m_registry->mainWindow(alpha);
    QVERIFY(first);
    QSignalSpy created(m_registry, &MainWindowRegistry::mainWindowCreated);
    int renames = 0;
    // The event loop does not run between steps, so the first window is still on its way out when
    // the later ones arrive.
    for (const QString& step : std::as_const(steps)) {
        if (step == "off" || step == "on") {
            alpha->setActive(step == "on");
        } else if (step == "rename") {
            const QString name = alpha->profileName();
            // Numbered names, alpha1 and then alpha2, make each renaming a real change.
            QVERIFY(Config::instance()->renameProfile(name, QString("alpha%1").arg(++renames)));
        } else {
            m_registry->reopenAllMainWindows();
        }
    }
    QTRY_VERIFY(first.isNull());
    settle();
    QCOMPARE(created.size(), windowsCreated);
    MainWindow* window = m_registry->mainWindow(alpha);
    QCOMPARE(window != nullptr, isOpen);
    QCOMPARE(m_registry->mainWindowList().size(), isOpen ? 1 : 0);
    // A window waiting for its deletion would also be non-null, so the test makes sure that the
    // registry names one that stays.
    if (window)
        QVERIFY(!GoingWindow::isGoing(window));
    QCOMPARE(alpha->isActive(), isOpen);
    // The key holds the current name: after "off, renamed" the flag is looked up under alpha1, not
    // alpha.
    QCOMPARE(m_store.value(QString("profile/%1/isActive").arg(alpha->profileName())).toBool(), isOpen);
}

void TestMainWindowRegistry::unsentTextsGoOnToTheProfilesNextWindow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("language restart") << QStringList{"restart"};
    QTest::newRow("renamed") << QStringList{"rename"};
    QTest::newRow("off, on") << QStringList{"off", "on"};
    // The texts have to pass through a window that is itself replaced before the event loop runs.
    QTest::newRow("language restart twice") << QStringList{"restart", "restart"};
    QTest::newRow("language restart, off, on") << QStringList{"restart", "off", "on"};
    // Here the old window is gone before the next one opens, so the texts must be kept somewhere
    // outside both in the meantime.
    QTest::newRow("closed, opened later") << QStringList{"close", "settle", "on"};
    QTest::newRow("off, gone, on") << QStringList{"off", "settle", "on"};
}

// The texts a window keeps unsent (messages that did not reach the chat
// server, drafts its editors left, the Events lines that quote a text whole)
// are not lost when the window is opened again for the same profile, or
// closed and opened later: the profile's next window gets them, in order,
// however many windows went in between.
void TestMainWindowRegistry::unsentTextsGoOnToTheProfilesNextWindow()
{
    QFETCH(QStringList, steps);
    Profile* alpha = profile("alpha");
    QPointer<MainWindow> first = m_registry->mainWindow(alpha);
    QVERIFY(first);
    Model* model = first->viewContext()->model();
    // The last argument is kept as the entry's wasSent flag. Two texts in room 5 check the order,
    // and one in room 7 checks that rooms stay apart.
    model->keepUnsentTextMessage(5, "lost answer", true);
    model->keepUnsentTextMessage(5, "draft", false);
    model->keepUnsentTextMessage(7, "another room's", true);
    model->addUnsentTextWarning("closed chat's whole text");
    // An ordinary event, added to show that it is not carried over: the final comparison expects
    // only the unsent text's warning.
    model->displayEventList()->addWarning("a passing notice");
    for (const QString& step : std::as_const(steps)) {
        if (step == "off" || step == "on")
            alpha->setActive(step == "on");
        else if (step == "close")
            m_registry->mainWindow(alpha)->startGentleDeletion();
        else if (step == "settle")
            settle();
        else if (step == "rename")
            QVERIFY(Config::instance()->renameProfile(alpha->profileName(), "alpha2"));
        else
            m_registry->reopenAllMainWindows();
    }
    QTRY_VERIFY(first.isNull());
    settle();
    MainWindow* window = m_registry->mainWindow(alpha);
    QVERIFY(window != nullptr);
    const UnsentTextMessages* texts = window->viewContext()->model()->unsentTextMessages();
    // Joins text and flag into one string per entry, so a single comparison covers content, order
    // and the sent mark.
    const auto dump = [texts](qint64 roomId) {
        QStringList entries;
        for (const UnsentTextMessages::Entry& entry : texts->entries(roomId))
            entries << entry.text + (entry.wasSent ? " (sent)" : "");
        return entries;
    };
    QCOMPARE(dump(5), (QStringList{"lost answer (sent)", "draft"}));
    QCOMPARE(dump(7), QStringList{"another room's (sent)"});
    QStringList events;
    for (const DisplayEvent& event : window->viewContext()->model()->displayEventList()->displayEvents())
        events << event.text();
    // Exactly one event: the warning is neither lost nor doubled, however many windows it passed
    // through.
    QCOMPARE(events, QStringList{"closed chat's whole text"});
}

void TestMainWindowRegistry::aDeletedProfilesTextsAreQuotedWhole_data()
{
    QTest::addColumn<bool>("anotherWindowStays");
    QTest::newRow("another window stays") << true;
    QTest::newRow("the next window opened") << false;
}

// A profile deleted while its window holds texts that did not reach the chat
// server: the profile, and the store its texts wait in, go; the texts are
// quoted whole on the Events page of a window that stays, or of the next one.
void TestMainWindowRegistry::aDeletedProfilesTextsAreQuotedWhole()
{
    QFETCH(bool, anotherWindowStays);
    Profile* alpha = profile("alpha");
    Profile* beta = profile("beta");
    QPointer<MainWindow> doomed = m_registry->mainWindow(alpha);
    QVERIFY(doomed);
    if (!anotherWindowStays)
        beta->setActive(false);
    // Lets beta's window really go before any texts are kept, so that in the second row nothing is
    // left to receive them.
    settle();
    QCOMPARE(m_registry->mainWindow(beta) != nullptr, anotherWindowStays);
    Model* model = doomed->viewContext()->model();
    model->keepUnsentTextMessage(5, "lost answer", true);
    model->keepUnsentTextMessage(5, "draft", false);
    model->addUnsentTextWarning("closed chat's whole text");
    // As the real window does: it goes at once with its profile.
    connect(alpha, &Profile::profileDeleted, doomed, [window = doomed.data()] { delete window; });
    QVERIFY(Config::instance()->deleteProfile("alpha"));
    QTRY_VERIFY(doomed.isNull());
    settle();
    // In this row no window was open when the profile went, so the texts had to wait until this
    // one opens.
    if (!anotherWindowStays)
        beta->setActive(true);
    MainWindow* window = m_registry->mainWindow(beta);
    QVERIFY(window != nullptr);
    QStringList events;
    for (const DisplayEvent& event : window->viewContext()->model()->displayEventList()->displayEvents())
        events << event.text();
    // One event for each kept text: the Events warning comes first and unchanged, then the room's
    // texts in the order they were kept.
    QCOMPARE(events.size(), 3);
    QCOMPARE(events.at(0), "closed chat's whole text");
    // Only the quoted text is fixed, not the words around it; on failure the whole event is
    // printed.
    QVERIFY2(events.at(1).contains("\"lost answer\""), qPrintable(events.at(1)));
    QVERIFY2(events.at(2).contains("\"draft\""), qPrintable(events.at(2)));
}

OC_TEST_MAIN(TestMainWindowRegistry)
#include "tst_MainWindowRegistry.moc"
