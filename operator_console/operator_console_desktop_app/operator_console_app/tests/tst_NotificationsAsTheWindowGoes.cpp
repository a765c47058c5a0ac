/*
 * Makes an event arrive at the last moment of a main window's life and checks that its
 * notification is created but never shown. Each run opens a real window, loads a small model, then
 * closes the window in one of three ways. An event filter on the window catches its deferred
 * deletion and feeds the event to the model just before the deletion goes on. Afterwards the
 * window, the notification widgets and the notification manager's entries must all be gone.
 */
#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"
#include "operator_console_app/impl/MainWindowRegistry.h"

#include "main_window/MainWindow.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/EventConfig.h"
#include "config/EventsConfig.h"
#include "config/GeneralConfig.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/TextMessage.h"
#include "view_context/ViewContext.h"

#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

#include "ModelFixture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <functional>

using operator_console_app_impl::GlobalActionsImpl;
using operator_console_app_impl::GlobalActionsNeeds;
using operator_console_app_impl::MainWindowRegistry;

namespace tst_notifications_as_the_window_goes {

// Compared by name through inherits(), so the widget's header is not needed. If the class is
// renamed or moved, this must follow, or the counts stay at 0 and the check for one made
// notification fails.
const char* const kNotificationClass = "corner_notifications_impl::NotificationWidget";

class QuietNeeds : public GlobalActionsNeeds
{
public:
    void quitOperatorConsole() override { }
    void showProfileManager() override { }
};

// Runs a step when the watched window's deferred deletion is delivered,
// just before the window goes: what the step does happens in the same turn.
class OnDeferredDeletion : public QObject
{
public:
    OnDeferredDeletion(QObject* window, std::function<void()> step)
        : m_step(std::move(step))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The step is taken out of the member before it runs, so it runs once even if another such
        // event is delivered.
        if (event->type() == QEvent::DeferredDelete && m_step)
            std::exchange(m_step, nullptr)();
        // False lets the event go on to the window, which is then really deleted.
        return false;
    }

private:
    std::function<void()> m_step;
};

// Counts the notifications that were ever shown.
class ShowCounter : public QObject
{
public:
    // Installed on the application, so it sees the events of every widget, including one that is
    // shown and gone again between two checks.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits(kNotificationClass))
            ++shown;
        return false;
    }
    int shown = 0;
};

// The corner notifications standing or waiting for their placement.
int notifications()
{
    int count = 0;
    // The list of top-level widgets includes hidden ones, so a notification that has not been
    // shown yet is counted too.
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->inherits(kNotificationClass) ? 1 : 0;
    return count;
}

constexpr qint64 kMySessionId = 2;
constexpr qint64 kRoomId = 5;

} // namespace tst_notifications_as_the_window_goes

// A call, message, visitor or presence change that arrives in the same turn
// of the event loop as its main window's deferred deletion: the notification
// goes with the window and never reads the window's freed context.
class TestNotificationsAsTheWindowGoes : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    tst_notifications_as_the_window_goes::QuietNeeds m_needs;
    // Holds a pointer to m_needs, which therefore has to be declared before it.
    GlobalActionsImpl m_globalActions{&m_needs, nullptr};

    // A profile whose window stays offline and shows every notification.
    static Profile* quietProfile(const QString& name)
    {
        Profile* profile = Config::instance()->createProfile(name);
        GeneralConfig general = GeneralConfig::getFrom(profile);
        general.setAutologin(false);
        general.setHideInSysTray(false);
        general.saveTo(profile);
        EventsConfig events = EventsConfig::getFrom(profile);
        // The records are changed in place through their pointers and written together by saveTo()
        // below. Every kind of event gets the same settings, so each row of the test can expect a
        // notification.
        for (EventConfig* record : events.eventConfigs()) {
            record->setPlaySound(false);
            record->setShowNotification(true);
            record->setDoNotShowNotificationIfActive(false);
            record->setRaiseConsole(false);
            record->setFlashInTaskBar(false);
        }
        events.saveTo(profile);
        return profile;
    }

private slots:
    void cleanup()
    {
        // Notifications and windows still waiting for deletion go first, so that none of them
        // outlives the profile it was made for.
        NotificationManager::instance()->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (Profile* each : Config::instance()->profiles()) {
            if (each->profileName() != "default")
                Config::instance()->deleteProfile(each->profileName());
        }
    }

    void notificationGoesWithItsWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        // Five kinds and three ways give 15 rows, with names such as "message, logout".
        for (const char* kind : {"visitor call", "operator call", "message", "new visitor", "operator presence"}) {
            for (const char* way : {"close", "logout", "rename"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, way))) << QString(kind) << QString(way);
        }
    }

    void notificationGoesWithItsWindow()
    {
        using namespace tst_notifications_as_the_window_goes;
        QFETCH(QString, kind);
        QFETCH(QString, way);
        Profile* profile = quietProfile(QStringLiteral("alpha"));
        // Made after the profile, so that it opens the window only when asked.
        MainWindowRegistry registry(&m_globalActions, &MainWindow::create, nullptr);
        // Becomes null when the window is destroyed, which is how the test learns that the
        // deletion is complete.
        QPointer<MainWindow> window = registry.open(profile);
        QVERIFY(window);
        Model* model = window->viewContext()->model();
        // Uses one room id throughout, so a message finds the room that was added during loading.
        // The same Regular room added after loading counts as an operator's call.
        const auto addRoom = [model](RoomStatus status) {
            model->roomPool()->createOrUpdateRoom(kRoomId, RoomRelationType::Talker, QStringLiteral("room"),
                                                  QStringLiteral("room"), status, QStringLiteral("rk"), true);
        };
        // What is added between this call and the end of loading is the initial state and raises
        // no notification; later changes are news.
        model->onStartOperatorConsoleStateLoading(1, kMySessionId, QStringLiteral("Me"), QString(), false);
        // Part of the loaded state: no call for it.
        if (kind == "message")
            addRoom(RoomStatus::Regular);
        model->onEndOperatorConsoleStateLoading();
        model->visitorPool()->setVisitorMonitoringOn();
        // The operator has to be online first, so that going away later is a change.
        if (kind == "operator presence")
            model_fixture::setOperators(model, {OperatorPresenceStatus::Online});

        QCOMPARE(notifications(), 0);
        int made = 0;
        // The window and its model are still alive while this runs. The locals it captures by
        // reference are declared earlier and so outlive the filter.
        OnDeferredDeletion arrival(window, [&] {
            if (kind == "visitor call")
                addRoom(RoomStatus::VisitorCalling);
            else if (kind == "operator call")
                addRoom(RoomStatus::Regular);
            else if (kind == "message")
                model->roomPool()->roomByRoomId(kRoomId)->textMessagePool()->addTextMessage(
                    TextMessage(101, kRoomId, 7, 1000, 0, 70, QStringLiteral("nick"), 0, QStringLiteral("hello"),
                                QString(), TextMessageType::Visitor, 0));
            else if (kind == "new visitor")
                model_fixture::addVisitor(model, 1);
            else
                model_fixture::setOperators(model, {OperatorPresenceStatus::Away});
            // Counted right here, since the notification may be gone by the time control returns
            // to the test.
            made = notifications();
        });
        ShowCounter shows;
        qApp->installEventFilter(&shows);

        if (way == "close")
            registry.closeAllMainWindows();
        else if (way == "logout")
            profile->setActive(false);
        else
            QVERIFY(Config::instance()->renameProfile(QStringLiteral("alpha"), QStringLiteral("omega")));
        // The deletion is deferred, so the event loop has to run before the window goes. The step
        // above runs inside this wait.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
        // The event arrived and made its notification just before the window went.
        QCOMPARE(made, 1);
        QTRY_COMPARE(notifications(), 0);
        // Gives a late show event the chance to be counted before the counter is removed.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&shows);
        QCOMPARE(shows.shown, 0);
        QCOMPARE(NotificationManager::instance()->count(), 0);
        // Windows still in the registry at this point, such as one opened again after a rename,
        // are deleted while the registry is alive.
        for (MainWindow* rebuilt : registry.mainWindowList())
            delete rebuilt;
    }
};

OC_TEST_MAIN(TestNotificationsAsTheWindowGoes)
#include "tst_NotificationsAsTheWindowGoes.moc"
