/*
 * Gives the notification tests a main window with its own view context, model and recording
 * network, plus free functions that count and settle what the process-wide manager holds. A test
 * makes a TestWindow, fills its model through the add methods, and then hands viewContext() and
 * window() to the code under test. Several TestWindows can stand side by side with separate
 * models, but they share the one manager, so counts run over all of them and a test must leave the
 * manager empty for the next.
 */
#pragma once

#include "corner_notifications/impl/NotificationWidget.h"

#include "view_context/ViewContext.h"

#include "DefaultProfile.h"
#include "FakeCoreActions.h"
#include "ModelFixture.h"
#include "RecordingNetwork.h"
#include "RenderingHost.h"
#include "ViewTestNetwork.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/EventsConfig.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/TextMessage.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "network_events/NetworkCommand.h"
#include "network_events/NetworkNeeds.h"
#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

#include "qtaux_gui/MPalette.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// A main window's context over a network that records the commands the
// controller sends, a model the test fills, and helpers that drive the
// process's notification manager without waiting for its timers.
namespace corner_notifications_test {

using RecordingNetwork = CommandRecordingNetwork<ViewTestNetwork>;

// Every notification the manager holds, over all four corners.
inline int standingNotifications()
{
    return NotificationManager::instance()->count();
}

// Runs the manager's steps until nothing moves or fades any more.
inline void settleNotifications()
{
    NotificationManager::instance()->settleForTest();
}

class TestWindow
{
public:
    explicit TestWindow(MPalette* palette = nullptr)
        : m_window(std::make_unique<QWidget>())
    {
        // The context calls this factory for its network instead of making a real one. The needs
        // object is parented to the network, so it is deleted together with it.
        m_viewContext.reset(new ViewContext(
            defaultProfile(), [](NetworkNeeds* needs, QObject* networkParent) {
                auto* network = new RecordingNetwork(networkParent);
                needs->setParent(network);
                return network;
            },
            nullptr));
        // The fake actions take the context's pointer, so they can be set only once the context
        // has been built.
        m_viewContext->setCoreActions(new FakeCoreActions(m_viewContext.get()));
        if (palette != nullptr)
            rendering::paintWithPalette(palette, m_window.get());
        m_viewContext->setMainWindowWidget(m_window.get());
        m_window->resize(300, 200);
        // The model is taken into its loading state before a test adds rooms, messages or
        // visitors.
        model()->onStartOperatorConsoleStateLoading(1, 2, QStringLiteral("Me"), QStringLiteral("key"), false);
        model()->visitorPool()->setVisitorMonitoringOn();
    }

    ~TestWindow()
    {
        // The window goes first, so that its child objects, such as a CornerNotifications service,
        // are destroyed while the context still exists. Left to the members' own order it would be
        // the reverse: the context is declared last and would die first.
        m_window.reset();
        m_viewContext.reset();
    }

    ViewContext* viewContext() const { return m_viewContext.get(); }
    Model* model() const { return m_viewContext->model(); }
    QWidget* window() const { return m_window.get(); }
    // The cast holds because the factory in the constructor makes nothing but a RecordingNetwork.
    RecordingNetwork* network() const { return static_cast<RecordingNetwork*>(m_viewContext->network()); }

    // An empty name is replaced by one made from the id: room 5 becomes "room 5", with "rk5" as
    // its key string. The returned room belongs to the pool.
    Room* addRoom(qint64 roomId, RoomStatus status, const QString& name = QString())
    {
        model()->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker,
                                                name.isEmpty() ? QStringLiteral("room %1").arg(roomId) : name,
                                                QString(), status, QStringLiteral("rk%1").arg(roomId), true);
        return model()->roomPool()->roomByRoomId(roomId);
    }

    // The room must have been added before, as the lookup result is used unchecked. Answers the
    // new message's id, which the show calls need.
    qint64 addMessage(qint64 roomId, TextMessageType type, const QString& text)
    {
        // Ids are unique over all rooms of this window: the counter starts at 100, so the first
        // message gets 101 and the second 102.
        const qint64 id = ++m_lastMessageId;
        model()->roomPool()->roomByRoomId(roomId)->textMessagePool()->addTextMessage(
            TextMessage(id, roomId, 7, 1000, 0, 70, QStringLiteral("nick"), 0, text, QString(), type, 0));
        return id;
    }

    void addVisitor(qint64 visitorId, const QString& ipAddress, const GeoLocationInfo& location)
    {
        model()->visitorPool()->addOrUpdateVisitor(VisitorSnapshot(visitorId, 1, QString(), QString(), ipAddress,
                                                                   QString(), QString(),
                                                                   {WebPage(1, QStringLiteral("http://a"), 0, 0)},
                                                                   VisitorCustomFields(),
                                                                   location, 1));
    }

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ViewContext> m_viewContext;
    qint64 m_lastMessageId = 100;
};

inline GeoLocationInfo location(const QString& countryCode, const QString& city)
{
    return GeoLocationInfo(1, 2, countryCode, QString(), city, QString(), 0, 0, QString(), QString());
}

} // namespace corner_notifications_test
