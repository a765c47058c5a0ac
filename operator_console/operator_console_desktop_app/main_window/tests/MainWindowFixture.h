#pragma once

#include "main_window/MainWindow.h"

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "FakeCoreActions.h"
#include "ViewTestNetwork.h"

#include "intro_page/IntroPage.h"

#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "model_core/Model.h"
#include "network_events/NetworkNeeds.h"
#include "palette_settings/PaletteConfig.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "view_context/CoreActions.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>

// Shared helpers of the main window tests: a context over a network the test
// steers, core actions that only count, a bare window for the parts tested
// alone, and ways to fill the model.
namespace main_window_test {

inline ViewContext* createViewContext(Profile* profile = defaultProfile(), QObject* parent = nullptr)
{
    auto* viewContext = new ViewContext(
        profile, [](NetworkNeeds* needs, QObject* networkParent) {
            auto* network = new ViewTestNetwork(networkParent);
            needs->setParent(network);
            return network;
        },
        parent);
    // The registry hands every context the application's actions first.
    viewContext->setGlobalActions(new fake_action_sets::FakeGlobalActions(viewContext));
    return viewContext;
}

// The look asked for, and a window that neither logs in nor hides.
inline void prepareProfile(bool dark)
{
    PaletteConfig palette = PaletteConfig::getFrom(defaultProfile());
    palette.setDarkMode(dark);
    palette.saveTo(defaultProfile());
    GeneralConfig general = GeneralConfig::getFrom(defaultProfile());
    general.setAutologin(false);
    general.setHideInSysTray(false);
    general.saveTo(defaultProfile());
    QTest::qWait(0); // the settings' update notices
}

// The window's intro page shows one of its pages (a layout pass after the
// window is made).
inline bool introPageShowsAPage(QWidget* window)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (dynamic_cast<IntroPage*>(widget) == nullptr)
            continue;
        for (QWidget* page : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (page->isVisible())
                return true;
        }
    }
    return false;
}

inline SteerableNetwork* networkOf(ViewContext* viewContext)
{
    return static_cast<SteerableNetwork*>(viewContext->network());
}

// A main window with nothing in it, registered with its context, for the
// window's helpers tested alone.
class BareMainWindow : public MainWindow
{
public:
    explicit BareMainWindow(ViewContext* viewContext)
        : m_viewContext(viewContext)
    {
        m_viewContext->setMainWindow(this);
        m_viewContext->setMainWindowWidget(this);
        m_viewContext->setCoreActions(new FakeCoreActions(m_viewContext));
    }
    ViewContext* viewContext() override { return m_viewContext; }
    void startGentleDeletion() override { }

private:
    ViewContext* m_viewContext;
};

inline Room* addRoom(ViewContext* viewContext, qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker,
                     RoomStatus status = RoomStatus::Regular, bool isRoomStateLoaded = true)
{
    RoomPool* pool = viewContext->model()->roomPool();
    pool->createOrUpdateRoom(roomId, relationType, QStringLiteral("room"), QStringLiteral("room"), status, QString(),
                             isRoomStateLoaded);
    return pool->roomByRoomId(roomId);
}

inline void addMessage(Room* room, qint64 textMessageId, qint64 originatorSessionId, TextMessageType type)
{
    room->textMessagePool()->addTextMessage(TextMessage(textMessageId, room->roomId(), 1, 0, 0, originatorSessionId,
                                                        QStringLiteral("nick"), 0, QStringLiteral("text"), QString(), type, 0));
}

// Logged in as the operator of the session id, with the console state loaded.
inline void loadConsoleState(ViewContext* viewContext, qint64 mySessionId)
{
    viewContext->model()->onStartOperatorConsoleStateLoading(1, mySessionId, QString(), QString(), false);
    viewContext->model()->onEndOperatorConsoleStateLoading();
}

} // namespace main_window_test
