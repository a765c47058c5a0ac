/*
 * Drives the CornerNotifications service of one or two test windows and watches its effects in two
 * places: the widgets under the shared anchor, and the count the notification manager holds. A
 * widget exists as soon as a show call returns but is handed to the manager only on a later turn
 * of the event loop, so the tests check the first count directly and wait for the second. Both are
 * process-wide, which is why cleanup() empties them after each test. Foreground handling is tested
 * by calling the watcher's onService() by hand instead of waiting for its timer.
 */
#include "CornerNotificationsFixture.h"

#include "corner_notifications/CornerNotifications.h"
#include "corner_notifications/impl/MainWindowForegroundStateWatcher.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QTimer>

using namespace corner_notifications_test;
using namespace corner_notifications_impl;

namespace corner_notifications_service_test {

// Counts widgets already made but not yet placed, which standingNotifications() leaves out. The
// anchor is shared, so the list covers the notifications of all main windows.
QList<NotificationWidget*> notifications()
{
    return NotificationWidget::anchorWidget()->findChildren<NotificationWidget*>(Qt::FindDirectChildrenOnly);
}

// Null once the watcher has spoken and been deleted, even if its notification still stands.
MainWindowForegroundStateWatcher* watcherOf(const NotificationWidget* n)
{
    return n->findChild<MainWindowForegroundStateWatcher*>();
}

} // namespace corner_notifications_service_test

using namespace corner_notifications_service_test;

// The per-window service: one notification per call, at most eight standing,
// tied to the main window's coming to the front and to its life.
class TestCornerNotifications : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    void cleanup()
    {
        NotificationManager::instance()->clear();
        // Objects handed to deleteLater() are deleted now; otherwise they could still hang under
        // the anchor and be counted by the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyCallMakesANewNotification()
    {
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular);
        window.addVisitor(1, QStringLiteral("10.0.0.1"), GeoLocationInfo());
        model_fixture::setOperators(window.model(), {OperatorPresenceStatus::Away});
        CornerNotifications* service = CornerNotifications::create(window.viewContext(), window.window());
        QCOMPARE(service->parent(), window.window());
        const qint64 message = window.addMessage(5, TextMessageType::Visitor, QStringLiteral("hi"));
        service->showNewMessageNotification(5, message);
        // The same message a second time, to show that repeats are not merged: two message
        // notifications, one visitor, one call and one presence make the five expected below.
        service->showNewMessageNotification(5, message);
        service->showNewVisitorNotification({1});
        service->showNewCallNotification(5);
        service->showOperatorPresenceChangedNotification(1);
        QCOMPARE(notifications().size(), 5);
        // No turn of the event loop has passed since the show calls, so all five exist and none
        // has been placed.
        QCOMPARE(standingNotifications(), 0);
        QTRY_COMPARE(standingNotifications(), 5);
        for (NotificationWidget* n : notifications()) {
            QVERIFY(n->isVisible());
            QVERIFY(watcherOf(n) != nullptr);
        }
    }

    void aNinthNotificationIsNotShown()
    {
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular);
        window.addVisitor(1, QStringLiteral("10.0.0.1"), GeoLocationInfo());
        model_fixture::setOperators(window.model(), {OperatorPresenceStatus::Away});
        CornerNotifications* service = CornerNotifications::create(window.viewContext(), window.window());
        const qint64 message = window.addMessage(5, TextMessageType::Visitor, QStringLiteral("hi"));
        for (int i = 0; i < 8; ++i)
            service->showNewVisitorNotification({1});
        // The eight must be standing before the refusals below are tried, since the manager counts
        // only what has been placed.
        QTRY_COMPARE(standingNotifications(), 8);
        // While eight stand, no kind of notification is even made: at a busy
        // site with the window in the tray each message would otherwise build
        // a whole window only to throw it away.
        service->showNewVisitorNotification({1});
        service->showNewMessageNotification(5, message);
        service->showNewCallNotification(5);
        service->showOperatorPresenceChangedNotification(1);
        QCOMPARE(notifications().size(), 8);
        // Gives the event loop a turn, in which a ninth widget, had one been made, would try to be
        // placed.
        QTest::qWait(0);
        QCOMPARE(standingNotifications(), 8);

        // Once one has gone, the next is shown again.
        delete notifications().first();
        // Deleting a widget outright takes it off the manager's count at once, without closing or
        // fading it.
        QCOMPARE(standingNotifications(), 7);
        service->showNewMessageNotification(5, message);
        QCOMPARE(notifications().size(), 8);
        QTRY_COMPARE(standingNotifications(), 8);
    }

    void foregroundClosesOnlyWhenTheRecordSaysSo_data()
    {
        QTest::addColumn<bool>("doNotShowIfActive");
        QTest::newRow("closes") << true;
        QTest::newRow("stays") << false;
    }

    // Runs once per row. In both rows the watcher reports the main window's coming to the front
    // and then ends; the setting decides only whether the notification closes with it.
    void foregroundClosesOnlyWhenTheRecordSaysSo()
    {
        QFETCH(bool, doNotShowIfActive);
        // Set before the notification is made, in the record for new visitors, as that is the kind
        // shown below.
        changeSection<EventsConfig>([&](EventsConfig& c) { c.newVisitor().setDoNotShowNotificationIfActive(doNotShowIfActive); });
        TestWindow window;
        window.addVisitor(1, QStringLiteral("10.0.0.1"), GeoLocationInfo());
        CornerNotifications* service = CornerNotifications::create(window.viewContext(), window.window());
        service->showNewVisitorNotification({1});
        QPointer<NotificationWidget> n = notifications().first();
        QTRY_VERIFY(n->isVisible());
        // Guarded because the watcher deletes itself after reporting, while the notification may
        // live on.
        QPointer<MainWindowForegroundStateWatcher> watcher = watcherOf(n);
        // The watcher polls: it looks at the main window once a second.
        QCOMPARE(watcher->timer()->interval(), 1000);
        QVERIFY(watcher->timer()->isActive());

        // In the background nothing happens; each watcher speaks once.
        QSignalSpy raised(watcher.data(), &MainWindowForegroundStateWatcher::mainWindowRaisedToForeground);
        watcher->onService();
        QVERIFY(raised.isEmpty());
        window.window()->show();
        window.window()->activateWindow();
        QTRY_VERIFY(window.window()->isActiveWindow());
        watcher->onService();
        // The first call reports and leaves the watcher to deferred deletion, so the object still
        // exists for this second call, which must stay silent.
        watcher->onService();
        QCOMPARE(raised.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watcher.isNull());
        settleNotifications();
        // With the setting on, the notification has faded out and been deleted; with it off, it
        // still stands.
        QCOMPARE(n.isNull(), doNotShowIfActive);
        // Puts the default record back, because the profile is shared and later tests would
        // otherwise run with this row's setting.
        changeSection<EventsConfig>([](EventsConfig& c) { c.newVisitor() = EventsConfig().newVisitor(); });
    }

    void watcherEndsWithItsMainWindow()
    {
        auto* mainWindow = new QWidget;
        // Made without a parent, so it outlives the window it watches and has to notice the loss
        // by itself.
        QPointer<MainWindowForegroundStateWatcher> watcher = new MainWindowForegroundStateWatcher(mainWindow, nullptr);
        QSignalSpy raised(watcher.data(), &MainWindowForegroundStateWatcher::mainWindowRaisedToForeground);
        delete mainWindow;
        // With the window gone, this call must neither touch it nor report a raise, but must still
        // lead to the watcher's own deletion.
        watcher->onService();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watcher.isNull());
        QVERIFY(raised.isEmpty());
    }

    void allGoWithTheirMainWindow()
    {
        // Held by pointer so that it can be destroyed in mid-test while the other window lives on.
        auto window = std::make_unique<TestWindow>();
        TestWindow other;
        window->addVisitor(1, QStringLiteral("10.0.0.1"), GeoLocationInfo());
        other.addVisitor(1, QStringLiteral("10.0.0.1"), GeoLocationInfo());
        CornerNotifications* service = CornerNotifications::create(window->viewContext(), window->window());
        CornerNotifications* otherService = CornerNotifications::create(other.viewContext(), other.window());
        service->showNewVisitorNotification({1});
        // Visitor 2 was never added to the model. The call still makes exactly one notification,
        // so two here and one from the other window give three.
        service->showNewVisitorNotification({1, 2});
        otherService->showNewVisitorNotification({1});
        QTRY_COMPARE(standingNotifications(), 3);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both notifications of the destroyed window are gone, and the other window's is
        // untouched.
        QCOMPARE(notifications().size(), 1);
        settleNotifications();
        // Asked again after settling, so that a late step of the manager cannot have taken the
        // remaining one away.
        QCOMPARE(standingNotifications(), 1);
    }
};

OC_TEST_MAIN(TestCornerNotifications)
#include "tst_CornerNotifications.moc"
