#pragma once

#include "room_tab_pane/RoomTabPane.h"
#include "room_tab_pane/impl/RoomTab.h"
#include "room_tab_pane/impl/RoomTabListWidget.h"
#include "room_tab_pane/impl/RoomTabPaneImpl.h"

#include "view_context/ViewContext.h"

#include "DefaultProfile.h"
#include "EventCounter.h"
#include "FakeActionSets.h"
#include "ModelFixture.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/RoomTabPaneConfig.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_gui/MPalette.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

// A window holding only the room tab pane, over a view context whose model
// the test fills.
namespace room_tab_pane_test {

// The operator's own messages carry the model's author and session ids (0
// before log-in); a visitor's carry others.
constexpr qint64 kVisitorAuthorId = 7;
constexpr qint64 kVisitorSessionId = 70;

// The first descendant of root that is a T; by dynamic_cast, for classes
// without a meta-object of their own.
template <typename T>
T* findWidget(const QObject* root)
{
    for (QObject* child : root->findChildren<QObject*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// Runs what this turn posted (typing news, layout requests) and what that
// posted in turn.
inline void settle()
{
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

class PaneWindow
{
public:
    // A palette given governs the window before the pane is built.
    explicit PaneWindow(bool canMonitorChats = false, Profile* profile = defaultProfile(), MPalette* palette = nullptr)
        : m_viewContext(fake_action_sets::createViewContext(profile))
        , m_window(std::make_unique<QWidget>())
    {
        if (palette != nullptr) {
            MPalette::attach(palette, m_window.get());
            m_window->setPalette(palette->qPalette());
        }
        m_viewContext->setMainWindowWidget(m_window.get());
        model()->myOperatorPermissions()->setMonitorChats(canMonitorChats);
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_pane = RoomTabPane::create(m_viewContext.get(), m_window.get());
        layout->addWidget(m_pane);
        m_window->resize(260, 520);
        QObject::connect(model(), &Model::modelEvent, m_window.get(), [this](const ModelEvent& event) {
            if (event.type() == ModelEventType::AcceptVisitorCallCommandSentModelEvent)
                ++m_acceptances;
        });
    }

    ~PaneWindow()
    {
        m_window.reset();
        m_viewContext.reset();
    }

    ViewContext* viewContext() const { return m_viewContext.get(); }
    Model* model() const { return m_viewContext->model(); }
    QWidget* window() const { return m_window.get(); }
    room_tab_pane_impl::RoomTabPaneImpl* pane() const
    {
        return static_cast<room_tab_pane_impl::RoomTabPaneImpl*>(m_pane);
    }
    // The single list, or null while the pane shows the two sections.
    room_tab_pane_impl::RoomTabListWidget* singleList() const
    {
        auto* area = dynamic_cast<room_tab_pane_impl::RoomTabPaneScrollArea*>(pane()->contentWidget());
        return area != nullptr ? area->listWidget() : nullptr;
    }
    room_tab_pane_impl::RoomTabsSplitter* splitter() const
    {
        return dynamic_cast<room_tab_pane_impl::RoomTabsSplitter*>(pane()->contentWidget());
    }
    room_tab_pane_impl::RoomTabListWidget* talkerList() const
    {
        return splitter() != nullptr ? splitter()->talkerSectionWidget()->roomTabListWidget() : singleList();
    }
    room_tab_pane_impl::RoomTab* tab(qint64 roomId) const { return talkerList()->roomTabByRoomId(roomId); }
    // A tab added to a shown list shows at the next turn of the event loop.
    void waitShown(qint64 roomId) const { QTRY_VERIFY(tab(roomId)->isVisible()); }
    fake_action_sets::FakeRoomActions* roomActions(qint64 roomId) const
    {
        return static_cast<fake_action_sets::FakeRoomActions*>(m_viewContext->roomActions(roomId));
    }

    void show()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    Room* addRoom(qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker,
                  RoomStatus status = RoomStatus::Regular)
    {
        model()->roomPool()->createOrUpdateRoom(roomId, relationType, QStringLiteral("room %1").arg(roomId), QString(),
                                                status, QString(), true);
        return model()->roomPool()->roomByRoomId(roomId);
    }

    // Adds a message; the id grows with every call, the time is given.
    void addMessage(Room* room, qint64 createdUtcMillis, bool isOwn = false,
                    const QString& text = QStringLiteral("hello"), TextMessageType type = TextMessageType::Visitor)
    {
        const qint64 author = isOwn ? model()->myMessageAuthorId() : kVisitorAuthorId;
        const qint64 session = isOwn ? model()->myOperatorSessionId() : kVisitorSessionId;
        addRawMessage(room, TextMessage(++m_lastMessageId, room->roomId(), author, createdUtcMillis, 0, session, QStringLiteral("Ann"), 0, text, QString(), type, 0));
    }
    // A server notice: system type, no author, no session, "System".
    void addNotice(Room* room, qint64 createdUtcMillis)
    {
        addRawMessage(room, TextMessage(++m_lastMessageId, room->roomId(), -1, createdUtcMillis, 0, -1, QStringLiteral("System"), 0, QStringLiteral("notice"), QString(), TextMessageType::System, 0));
    }
    void addRawMessage(Room* room, const TextMessage& message) { room->textMessagePool()->addTextMessage(message); }
    qint64 lastMessageId() const { return m_lastMessageId; }
    // How many accept (or join) commands the controller has sent.
    int acceptances() const { return m_acceptances; }

    QList<qint64> shownOrder(room_tab_pane_impl::RoomTabListWidget* list = nullptr) const
    {
        if (list == nullptr)
            list = talkerList();
        QList<qint64> ids;
        auto* layout = list->layout();
        for (int i = 0; i < layout->count(); ++i)
            ids.append(static_cast<room_tab_pane_impl::RoomTab*>(layout->itemAt(i)->widget())->roomId());
        return ids;
    }

private:
    std::unique_ptr<ViewContext> m_viewContext;
    std::unique_ptr<QWidget> m_window;
    RoomTabPane* m_pane = nullptr;
    qint64 m_lastMessageId = 0;
    int m_acceptances = 0;
};

} // namespace room_tab_pane_test
