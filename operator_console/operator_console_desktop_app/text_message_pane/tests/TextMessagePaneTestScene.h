/*
 * Sets up a view context over a recording network and offers tests the steps they need: add
 * messages to a room, show a pane for it, and send mouse events to its list. The constructor
 * leaves the command record empty, so a test reads only what its own actions caused. Panes live in
 * hosts owned by the scene and use its context, so they must not outlast it.
 */
#pragma once

#include "TextMessagePaneFixture.h"

#include "FakeActionSets.h"
#include "RecordingNetwork.h"
#include "text_message_pane/TextMessagePane.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessagePaneImpl.h"
#include "text_message_pane/impl/TextMessageWidget.h"
#include "text_message_pane/impl/TextMessageWidgets.h"
#include "text_message_pane/impl/TextMessageWidgetsScrollArea.h"

#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "network_events/NetworkCommand.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <memory>

// A logged-in window's context (operator 7, allowed to edit and delete) with
// rooms 1 and 2, room 1 current, and panes shown in a host widget. The
// network records the commands the controller sends.
namespace text_message_pane_test {

using RecordingNetwork = CommandRecordingNetwork<ViewTestNetwork>;

struct PaneScene
{
    PaneScene()
    {
        context.reset(new ViewContext(
            Config::instance()->profiles().first(),
            [this](NetworkNeeds* needs, QObject* parent) {
                // The context calls this factory while it is being constructed; the lines below
                // use the pointer at once. The scene keeps it without owning it.
                network = new RecordingNetwork(parent);
                needs->setParent(network);
                return network;
            },
            nullptr));
        network->setNetworkState(NetworkState::LoggedIn);
        // The operators are put in between the start and the end of state loading, and the
        // permissions and rooms follow once it has ended.
        model()->onStartOperatorConsoleStateLoading(myOperatorNumber, 1, QString(), QString(), false);
        model_fixture::setOperators(model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        model()->onEndOperatorConsoleStateLoading();
        model()->myOperatorPermissions()->setEditMessages(true);
        model()->myOperatorPermissions()->setDeleteMessages(true);
        model_fixture::addRoom(model(), 1);
        model_fixture::addRoom(model(), 2);
        context->setMainWindowWidget(&mainWindow);
        actions = new fake_action_sets::FakeMainWindowActions(context.get());
        context->setMainWindowActions(actions);
        context->setCurrentRoomId(1);
        mainWindow.resize(700, 600);
        // Only what the pane sends counts.
        network->takeCommands();
    }

    // The hosts go first, while the context their panes point to still exists.
    ~PaneScene() { panes.clear(); }

    Model* model() const { return context->model(); }
    Room* room(qint64 roomId) const { return model()->roomPool()->roomByRoomId(roomId); }

    // The room must exist already, since the lookup result is used unchecked.
    void add(qint64 id, TextMessageType type, qint64 authorId, const QString& nick, const QString& text,
             qint64 created, qint64 roomId = 1) const
    {
        TextMessage sent(id, roomId, authorId, created, 0, 100 + id, nick, 0, text, QString(), type, 0);
        room(roomId)->textMessagePool()->addTextMessage(sent);
    }

    // A visitor message every 10 s from 14:00 on, alternating authors every
    // `run` messages.
    void addMany(int count, qint64 firstId = 1, int run = 3, qint64 roomId = 1) const
    {
        for (int i = 0; i < count; ++i) {
            // With a run of 3, messages 0-2 come from author 500, 3-5 from 501 and 6-8 from 500
            // again. Message 7 is dated 14:01:10. The times depend on the index and not on
            // firstId, so a second call starts again at 14:00.
            const qint64 author = 500 + (i / run) % 2;
            add(firstId + i, TextMessageType::Visitor, author, QStringLiteral("Visitor %1").arg(author),
                QStringLiteral("Message number %1 of the transcript").arg(firstId + i), localMillis(14, 0) + i * 10000,
                roomId);
        }
    }

    text_message_pane_impl::TextMessagePaneImpl* showPane(qint64 roomId = 1, const QSize& size = QSize(420, 300))
    {
        auto* host = new QWidget;
        host->resize(size);
        auto* pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
            TextMessagePane::create(roomId, context.get(), host));
        // The host has no layout, so the pane gets its size by hand.
        pane->resize(size);
        host->show();
        panes.emplace_back(host);
        return pane;
    }

    static text_message_pane_impl::TextMessageWidgets* list(text_message_pane_impl::TextMessagePaneImpl* pane)
    {
        return pane->scrollArea()->textMessageWidgets();
    }

    static QScrollBar* bar(text_message_pane_impl::TextMessagePaneImpl* pane)
    {
        return pane->scrollArea()->verticalScrollBar();
    }

    // Declared before the context, so it is constructed earlier and destroyed later.
    TemporarySettingsStore store;
    RecordingNetwork* network = nullptr;
    std::unique_ptr<ViewContext> context;
    QWidget mainWindow;
    fake_action_sets::FakeMainWindowActions* actions = nullptr;
    std::vector<std::unique_ptr<QWidget>> panes;
};

// The position is in the widget's coordinates. Delivery is synchronous and passes the event
// filters, so the effect is there on return. `buttons` is the state after the event: for a left
// drag, a move needs Qt::LeftButton there, and the release no longer has it.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(position), QPointF(widget->mapToGlobal(position)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A point in the list on the text of the record, a fraction across its
// content.
inline QPoint pointInRecord(text_message_pane_impl::TextMessageWidgets* list, int index, qreal fraction = 0.5)
{
    // This gives the record a widget if it has none, which matters to a test about records without
    // one.
    text_message_pane_impl::TextMessageWidget* widget = list->materialize(index);
    const QRect content = widget->contentWidget()->geometry();
    // Content that starts at 10 and is 200 wide gives x 110 for a fraction of 0.5. A fraction of 1
    // lies one pixel past the right edge.
    const QPoint local(content.left() + int(content.width() * fraction), content.center().y());
    return widget->mapToParent(local);
}

} // namespace text_message_pane_test
