/*
 * Tests the whole main window as the program builds it, over a steerable network: opening, hiding,
 * closing, its bars, its dialogs and its reactions to the context's and profile's signals. Most
 * tests set the shared profile first, open the window, trigger one action and then look at
 * widgets, which are often searched for across the application because tool windows and
 * notifications stand apart from the main window. Many effects arrive through the event loop, so
 * checks either retry or let it turn once. Boxes that would block are answered by a helper that
 * records their title and text.
 */
#include "MainWindowFixture.h"

#include "BoxAnswerer.h"

#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/TrayPresence.h"

#include "ModelFixture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSections.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "canned_responses_dialog/CannedResponsesDialog.h"
#include "central_widget/CentralWidget.h"
#include "config/GeneralConfig.h"
#include "config/ViewConfig.h"
#include "files_transfer_dialog/FilesTransferDialog.h"
#include "main_menu/MainMenuBar.h"
#include "model_core/model_events/ConsoleModelEvents.h"
#include "operator_invitation_widget/OperatorInvitationWidget.h"
#include "operator_list_view/InviteOperatorButton.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"
#include "palette_settings/PaletteConfig.h"
#include "qtaux_widgets_middle/system_theme_watcher/SystemThemeWatcher.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "status_bar/StatusBar.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QMetaObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace main_window_test;

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    // Guarded because a closed window deletes itself; the pointer is then null and the deletion in
    // the cleanup does nothing.
    QPointer<MainWindow> m_window;

    // Opens the profile's window as the registry of main windows does.
    MainWindow* openWindow(Profile* profile = defaultProfile())
    {
        ViewContext* context = createViewContext(profile);
        MainWindow* window = MainWindow::create(context);
        // The context has to exist before the window is created from it, so it gets its parent
        // afterwards. From here on it dies with the window.
        context->setParent(window);
        return window;
    }

    static void setGeneral(const std::function<void(GeneralConfig&)>& change)
    {
        // Reads the current settings, changes some and saves all, so fields that the caller does
        // not touch keep their values.
        GeneralConfig config = GeneralConfig::getFrom(defaultProfile());
        change(config);
        config.saveTo(defaultProfile());
    }

    // The window's menu bar or status bar when it is the program's own;
    // QMainWindow::statusBar would make one.
    QWidget* bar(bool menuBar) const
    {
        if (menuBar)
            return qobject_cast<MainMenuBar*>(m_window->menuWidget());
        // The cast gives null for a bar of another class, so a null result means that the
        // program's own bar is absent.
        return qobject_cast<StatusBar*>(m_window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly));
    }

    // Tool widgets live in top-level windows of their own, so the search covers the application
    // instead of the main window's children.
    static QList<ToolWidget*> toolWidgets()
    {
        QList<ToolWidget*> found;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* toolWidget = qobject_cast<ToolWidget*>(widget))
                found.append(toolWidget);
        }
        return found;
    }

private slots:
    void init()
    {
        // The profile outlives each test, and what one test saved would steer the next. These four
        // options are switched off so that a window opens visible, offline and closes for real
        // unless a test asks otherwise.
        setGeneral([](GeneralConfig& config) {
            config.setAutologin(false);
            config.setHideInSysTray(false);
            config.setHideWhenClose(false);
            config.setHideWhenMinimized(false);
        });
        // Saving a default object undoes the bars switched off by an earlier test.
        ViewConfig().saveTo(defaultProfile());
    }

    void cleanup()
    {
        // The override is static and would otherwise decide tray questions in the tests that
        // follow.
        main_window_impl::TrayPresence::setTrayAvailableForTesting(std::nullopt);
        for (ToolWidget* toolWidget : toolWidgets())
            delete toolWidget->window();
        delete m_window;
    }

    void opensFromItsViewContext()
    {
        m_window = openWindow();
        ViewContext* context = m_window->viewContext();
        QCOMPARE(context->mainWindow(), m_window.data());
        QCOMPARE(context->parent(), m_window.data());
        QVERIFY(m_window->isVisible());
        // The default size, bounded by the screen.
        QVERIFY(m_window->width() >= 512 && m_window->width() <= 1024);
        QVERIFY(m_window->height() >= 300 && m_window->height() <= 600);
        QVERIFY(dynamic_cast<CentralWidget*>(m_window->centralWidget()) != nullptr);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Offline"));
        QVERIFY(!m_window->windowIcon().isNull());
        auto* impl = static_cast<main_window_impl::MainWindowImpl*>(m_window.data());
        QVERIFY(impl->filesTransferDialog() != nullptr);
        // The canned responses dialog has no parent, so the window's child ownership does not
        // cover it.
        QVERIFY(impl->cannedResponsesDialog()->parent() == nullptr);
    }

    void connectsByItself1000MillisAfterOpening()
    {
        // Saved before the window opens, because the automatic connection is arranged during
        // opening.
        setGeneral([](GeneralConfig& config) { config.setAutologin(true); });
        m_window = openWindow();
        SteerableNetwork* network = networkOf(m_window->viewContext());
        // The timer is found by its object name among the network's children; no accessor leads to
        // it.
        auto* timer = network->findChild<QTimer*>(QStringLiteral("autologinTimer"));
        QVERIFY(timer != nullptr);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(network->connectCalls(), 0);

        // The signal is fired by name to spare the test the 1000 ms. The direct connection makes
        // the call synchronous, so the count can be compared on the next line.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCOMPARE(network->connectCalls(), 1);
    }

    void noAutomaticConnectionWithoutAutologin()
    {
        m_window = openWindow();
        QVERIFY(networkOf(m_window->viewContext())->findChild<QTimer*>(QStringLiteral("autologinTimer")) == nullptr);
    }

    void staysHiddenInTheTray_data()
    {
        QTest::addColumn<bool>("trayAvailable");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray: minimised, never lost") << false;
    }

    void staysHiddenInTheTray()
    {
        QFETCH(bool, trayAvailable);
        // Set before opening, since the window decides between hiding and minimising while it is
        // being created.
        main_window_impl::TrayPresence::setTrayAvailableForTesting(trayAvailable);
        setGeneral([](GeneralConfig& config) { config.setHideInSysTray(true); });
        m_window = openWindow();
        // With a tray the window is neither visible nor minimised. Without one it is both, because
        // Qt still counts a minimised window as visible.
        QCOMPARE(m_window->isVisible(), !trayAvailable);
        QCOMPARE(m_window->isMinimized(), !trayAvailable);
    }

    void closingHidesWhenTheProfileAsks_data() { staysHiddenInTheTray_data(); }

    void closingHidesWhenTheProfileAsks()
    {
        QFETCH(bool, trayAvailable);
        main_window_impl::TrayPresence::setTrayAvailableForTesting(trayAvailable);
        setGeneral([](GeneralConfig& config) { config.setHideWhenClose(true); });
        m_window = openWindow();
        // A close that the window refuses returns false, which tells hiding from real closing.
        QVERIFY(!m_window->close());
        QCOMPARE(m_window->isVisible(), !trayAvailable);
        QCOMPARE(m_window->isMinimized(), !trayAvailable);
        // The property is set when gentle deletion begins; an unset property reads as null, so the
        // hidden window is not on its way out.
        QVERIFY(m_window->property("IsGentleDeletionInProgress").isNull());
    }

    // At a busy site the window in the tray takes every message: it asks
    // for a corner notification each time, yet makes none beyond the eight
    // that can stand, and shown again it shows what came meanwhile.
    void aWindowInTheTrayShowsWhatCameWhileHidden()
    {
        main_window_impl::TrayPresence::setTrayAvailableForTesting(true);
        setGeneral([](GeneralConfig& config) { config.setHideWhenClose(true); });
        BoxAnswerer boxes; // the test build has no sound folder
        m_window = openWindow();
        ViewContext* context = m_window->viewContext();
        // The operator's session is 77 and the messages below come from session 12, so they count
        // as someone else's and ask for notifications.
        loadConsoleState(context, 77);
        Room* room = addRoom(context, 5);
        // The room is made current before hiding, so that its transcript is the one on view when
        // the window returns.
        context->setCurrentRoomId(5);
        QTest::qWait(0);
        QVERIFY(!m_window->close());
        QVERIFY(!m_window->isVisible());

        const auto notifications = [] {
            QList<QWidget*> found;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // The class is matched by its name, as its type is internal to the notifications
                // and not included here.
                if (widget->inherits("corner_notifications_impl::NotificationWidget"))
                    found.append(widget);
            }
            return found;
        };
        int mostAtOnce = 0;
        for (int i = 1; i <= 20; ++i) {
            room->textMessagePool()->addTextMessage(TextMessage(i, 5, 1, 0, 0, 12, QStringLiteral("Guest"), 0,
                                                                QStringLiteral("message %1").arg(i), QString(),
                                                                TextMessageType::Visitor, 0));
            // The count is taken after each message and the highest is kept, so a surplus widget
            // that was made and soon removed would still show.
            mostAtOnce = std::max(mostAtOnce, int(notifications().size()));
            QTest::qWait(0); // the notification's placement
        }
        // Twenty messages ask, eight widgets exist. Hidden widgets are counted too, so the limit
        // holds for creation and not merely for display; the next check adds that all eight are
        // visible.
        QCOMPARE(mostAtOnce, 8);
        const QList<QWidget*> standing = notifications();
        QCOMPARE(std::count_if(standing.begin(), standing.end(), [](QWidget* n) { return n->isVisible(); }), 8);

        WidgetUtil::showAndActivate(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const auto shows = [this](const QString& text) {
            for (MLabel* label : m_window->findChildren<MLabel*>()) {
                if (label->isVisible() && label->text().contains(text))
                    return true;
            }
            return false;
        };
        // The last message is looked for, with retries, since the transcript may catch up only
        // after the window is shown.
        QTRY_VERIFY(shows(QStringLiteral("message 20")));
        // The notifications are separate top-level widgets and would otherwise stay for the next
        // test's count.
        qDeleteAll(notifications());
    }

    void closingOtherwiseDeletesTheWindowGently()
    {
        m_window = openWindow();
        QPointer<ViewContext> context(m_window->viewContext());
        m_window->close();
        // Closing returns with the window still alive and marked; the deletion itself comes in a
        // later turn of the event loop.
        QVERIFY(!m_window.isNull());
        QCOMPARE(m_window->property("IsGentleDeletionInProgress"), QVariant(true));
        QTRY_VERIFY(m_window.isNull());
        // The context is the window's child and goes with it.
        QVERIFY(context.isNull());
    }

    void minimisingHidesWhenTheProfileAsks_data()
    {
        QTest::addColumn<bool>("hideWhenMinimized");
        QTest::addColumn<bool>("trayAvailable");
        // Hiding needs both the setting and a tray; the other two rows take away one of them each.
        QTest::newRow("hides") << true << true;
        QTest::newRow("stays minimised") << false << true;
        QTest::newRow("no tray: stays minimised") << true << false;
    }

    void minimisingHidesWhenTheProfileAsks()
    {
        QFETCH(bool, hideWhenMinimized);
        QFETCH(bool, trayAvailable);
        main_window_impl::TrayPresence::setTrayAvailableForTesting(trayAvailable);
        setGeneral([=](GeneralConfig& config) { config.setHideWhenMinimized(hideWhenMinimized); });
        m_window = openWindow();
        // The spy is attached before minimising, so that it also catches a signal sent at once.
        QSignalSpy shownOrHidden(static_cast<main_window_impl::MainWindowImpl*>(m_window.data()),
                                 &main_window_impl::MainWindowImpl::signalShowHide);
        m_window->showMinimized();
        if (hideWhenMinimized && trayAvailable) {
            QTRY_VERIFY(!m_window->isVisible());
            // The last signal is the one compared, as showing and hiding may have sent earlier
            // ones; false stands for hidden.
            QCOMPARE(shownOrHidden.last().first().toBool(), false);
        } else {
            // One turn of the event loop gives a postponed hide the chance to happen before the
            // window is found still visible.
            QTest::qWait(0);
            QVERIFY(m_window->isVisible());
            QVERIFY(m_window->isMinimized());
        }
    }

    void barsFollowTheViewSettings_data()
    {
        QTest::addColumn<bool>("menuBar");
        QTest::newRow("menu bar") << true;
        QTest::newRow("status bar") << false;
    }

    void barsFollowTheViewSettings()
    {
        QFETCH(bool, menuBar);
        m_window = openWindow();
        // The bar under test is switched while the other one serves as a control: its pointer has
        // to stay the same through all the steps.
        const QPointer<QWidget> first = bar(menuBar);
        const QPointer<QWidget> other = bar(!menuBar);
        QVERIFY(first != nullptr);
        QVERIFY(other != nullptr);
        const auto setShown = [menuBar](bool shown) {
            ViewConfig view = ViewConfig::getFrom(defaultProfile());
            if (menuBar)
                view.setMenuBarVisible(shown);
            else
                view.setStatusBarVisible(shown);
            view.saveTo(defaultProfile());
        };

        setShown(false);
        // A null guarded pointer proves that the bar was destroyed, not just hidden.
        QTRY_VERIFY(first.isNull());
        QVERIFY(bar(menuBar) == nullptr);
        QCOMPARE(bar(!menuBar), other.data());

        // Shown again: a bar made anew.
        setShown(true);
        QTRY_VERIFY(bar(menuBar) != nullptr);
        const QPointer<QWidget> second = bar(menuBar);
        QTRY_VERIFY(second->isVisible());
        QCOMPARE(bar(!menuBar), other.data());

        // A change of other sections leaves the bars alone.
        QSignalSpy updates(defaultProfile(), &Profile::profileUpdated);
        setGeneral([](GeneralConfig& config) { config.setHideWhenClose(true); });
        // Waits until the unrelated change has been announced; comparing earlier would pass
        // without the window having handled it.
        QTRY_COMPARE(updates.size(), 1);
        // Runs the pending deletions now, so a bar that was wrongly given up would be gone before
        // the comparison.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bar(menuBar), second.data());
        QCOMPARE(bar(!menuBar), other.data());
    }

    // Taken away and shown again within one turn of the event loop (two
    // updates of the profile handled in a row): a bar made anew stays.
    void barSwitchedOffAndOnInOneTurnStays_data() { barsFollowTheViewSettings_data(); }

    void barSwitchedOffAndOnInOneTurnStays()
    {
        QFETCH(bool, menuBar);
        m_window = openWindow();
        const QPointer<QWidget> first = bar(menuBar);
        QVERIFY(first != nullptr);
        Profile* profile = defaultProfile();
        QSignalSpy updates(profile, &Profile::profileUpdated);
        const auto announce = [profile, menuBar](bool shown) {
            // The sections are copied before the save, so the event carries a real difference
            // between old and new.
            const ConfigSections before = profile->configSections();
            ViewConfig view = ViewConfig::getFrom(profile);
            if (menuBar)
                view.setMenuBarVisible(shown);
            else
                view.setStatusBarVisible(shown);
            view.saveTo(profile);
            // Emitted by hand, the update is handled inside this call. Two calls in a row
            // therefore switch the bar off and on with no return to the event loop between them.
            emit profile->profileUpdated(ProfileUpdatedEvent(profile, before));
        };
        announce(false);
        announce(true);
        // Carries out the removal of the first bar while the second already exists, which is the
        // moment when the new bar could be taken away along with the old.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        const QPointer<QWidget> second = bar(menuBar);
        QVERIFY(second != nullptr);
        QTRY_VERIFY(second->isVisible());
        // The profile's own announcements of the two saves change nothing.
        QTRY_VERIFY(updates.size() >= 4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bar(menuBar), second.data());
    }

    void filesForAMissingOrPlaceholderRoomAreRefused()
    {
        m_window = openWindow();
        ViewContext* context = m_window->viewContext();
        auto* impl = static_cast<main_window_impl::MainWindowImpl*>(m_window.data());

        BoxAnswerer boxes;
        // No room 404 was created, so the request ends in a box before the transfer dialog is
        // opened.
        emit context->sendFilesToRoomRequested(404, {QStringLiteral("/tmp/a.txt")});
        QCOMPARE(boxes.count, 1);
        QCOMPARE(boxes.title, QStringLiteral("Cannot transfer file"));
        QCOMPARE(boxes.text, QStringLiteral("The room has not been created yet."));

        // The placeholder room does exist in the pool, under its own constant id, and is refused
        // with a different text from the missing room.
        context->model()->roomPool()->createProactiveRoom(42);
        emit context->sendFilesToRoomRequested(Room::kProactiveRoomId, {QStringLiteral("/tmp/a.txt")});
        QCOMPARE(boxes.count, 2);
        QCOMPARE(boxes.text, QStringLiteral("Cannot transfer file. Invite a visitor first."));
        QVERIFY(!impl->filesTransferDialog()->isVisible());

        addRoom(context, 5);
        // The same request for an ordinary room opens the transfer dialog, which shows that the
        // refusals above were due to the rooms.
        emit context->sendFilesToRoomRequested(5, {QStringLiteral("/tmp/a.txt")});
        QVERIFY(impl->filesTransferDialog()->isVisible());
    }

    void appealToUserShowsItsTitleAndText()
    {
        m_window = openWindow();
        BoxAnswerer boxes;
        m_window->viewContext()->model()->emitModelEvent(
            AppealToUserModelEvent(QStringLiteral("Billing"), QStringLiteral("Please renew.")));
        QCOMPARE(boxes.title, QStringLiteral("Billing"));
        QCOMPARE(boxes.text, QStringLiteral("Please renew."));
    }

    void oneInvitationListAtATime()
    {
        m_window = openWindow();
        // Operators to invite, so that the list has rows; each row's button
        // invites to the list's room.
        model_fixture::setOperators(m_window->viewContext()->model(),
                                    {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        emit m_window->viewContext()->chooseAndInviteOperatorToRoom(5);
        // The second request, for another room, must not add a list or turn the open one to room
        // 6; the buttons checked below still belong to room 5.
        emit m_window->viewContext()->chooseAndInviteOperatorToRoom(6);
        const QList<ToolWidget*> found = toolWidgets();
        QCOMPARE(found.size(), 1);
        auto* widget = found.first()->findChild<OperatorInvitationWidget*>();
        QVERIFY(widget != nullptr);
        const QList<InviteOperatorButton*> buttons = widget->findChildren<InviteOperatorButton*>();
        // Without rows the loop below would check nothing and pass.
        QVERIFY(!buttons.isEmpty());
        for (const InviteOperatorButton* button : buttons)
            QCOMPARE(button->roomId(), qint64(5));
        QCOMPARE(widget->windowTitle(), QStringLiteral("Invite operator to current room"));
    }

    void systemThemeIsFollowedOnlyInSystemMode()
    {
        PaletteConfig palette = PaletteConfig::getFrom(defaultProfile());
        palette.setMode(false);
        palette.setDarkMode(false);
        palette.saveTo(defaultProfile());
        m_window = openWindow();
        // The signal is sent by hand, so the test does not depend on the desktop's real theme.
        // Outside system mode the profile has to stay light.
        emit SystemThemeWatcher::instance()->darkThemeChanged(true);
        QVERIFY(!PaletteConfig::getFrom(defaultProfile()).isDarkMode());

        // Where the desktop reports its setting, the profile can follow it.
        palette.setMode(true);
        // Where the system mode cannot be used the test ends here, having checked just the first
        // half.
        if (!palette.useSystemMode())
            return;
        palette.saveTo(defaultProfile());
        emit SystemThemeWatcher::instance()->darkThemeChanged(true);
        QVERIFY(PaletteConfig::getFrom(defaultProfile()).isDarkMode());
    }

    void optionsOpenOnlyInTheProfilesOwnWindow()
    {
        Profile* second = Config::instance()->createProfile(QStringLiteral("second"));
        QVERIFY(second != nullptr);
        m_window = openWindow();
        QPointer<MainWindow> secondWindow = openWindow(second);

        // Both windows are open, but the request goes out through the second profile. One tool
        // widget that shows this profile proves that the first window did not answer too.
        second->showOptionsWidget(QStringLiteral("GeneralOptionsPage"));
        const QList<ToolWidget*> found = toolWidgets();
        QCOMPARE(found.size(), 1);
        auto* options = found.first()->findChild<OptionsWidget*>();
        QVERIFY(options != nullptr);
        QCOMPARE(options->profile(), second);

        // Deleting the profile deletes its window at once.
        QVERIFY(Config::instance()->deleteProfile(QStringLiteral("second")));
        // Checked straight after the deletion, with no turn of the event loop, while the first
        // profile's window has to survive.
        QVERIFY(secondWindow.isNull());
        QVERIFY(!m_window.isNull());
    }

    void aPageAskedForByNameOpensInTheOptionsToolWindow()
    {
        // As the intro page's proxy link asks for it.
        m_window = openWindow();
        defaultProfile()->showOptionsWidget(QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
        const QList<ToolWidget*> found = toolWidgets();
        QCOMPARE(found.size(), 1);
        auto* options = found.first()->findChild<OptionsWidget*>();
        QVERIFY(options != nullptr);
        // The page is compared by its name, the same text by which it was asked for.
        QCOMPARE(options->currentPage()->name(),
                 QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));

        // Asked again for another page: the open one is raised, not doubled.
        defaultProfile()->showOptionsWidget(QString());
        QCOMPARE(toolWidgets().size(), 1);
    }

    // With every room's tab, transcript and message editor made, an event of
    // one room reaches the listeners of every event and of that room; each
    // further room adds at most its transcript's stick-to-bottom watcher,
    // which follows the operator's messages in every room.
    void anEventOfOneRoomReachesThatRoomsListeners()
    {
        m_window = openWindow();
        ViewContext* context = m_window->viewContext();
        // While the login's state is not loaded, the rooms come without
        // call notifications.
        const auto openRooms = [context](qint64 from, qint64 to) {
            for (qint64 roomId = from; roomId <= to; ++roomId) {
                addRoom(context, roomId);
                // Making a room current is what creates its views; the wait gives them a turn of
                // the event loop to finish.
                context->setCurrentRoomId(roomId);
                QTest::qWait(0);
            }
        };
        // No room has the id 99, so its count consists of the listeners that hear the events of
        // all rooms.
        const qint64 roomWithoutViews = 99;
        Model* model = context->model();
        openRooms(1, 2);
        const int everyEventWithTwo = model->roomEventListenerCount(roomWithoutViews);
        // The count for a room includes those general listeners, so they are subtracted to leave
        // the ones bound to room 1 alone.
        const int roomOneWithTwo = model->roomEventListenerCount(1) - everyEventWithTwo;
        openRooms(3, 12);
        const int everyEventWithTwelve = model->roomEventListenerCount(roomWithoutViews);
        const int roomOneWithTwelve = model->roomEventListenerCount(1) - everyEventWithTwelve;
        // Going from 2 to 12 rooms adds ten, and each may bring one general listener, hence the
        // limit of 10.
        QVERIFY2(everyEventWithTwelve - everyEventWithTwo <= 10,
                 qPrintable(QStringLiteral("%1 listeners of every event with 2 rooms, %2 with 12")
                                .arg(everyEventWithTwo)
                                .arg(everyEventWithTwelve)));
        // Guards the comparisons below, which would also hold if no room had listeners of its own.
        QVERIFY(roomOneWithTwo > 0);
        QCOMPARE(roomOneWithTwelve, roomOneWithTwo);
        // The newest room has as many listeners of its own as room 1 had at the start, so the
        // number does not grow with the rooms opened before it.
        QCOMPARE(model->roomEventListenerCount(12) - everyEventWithTwelve, roomOneWithTwo);
    }
};

OC_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
