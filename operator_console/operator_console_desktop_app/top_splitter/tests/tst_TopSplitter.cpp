/*
 * Drives the chat view's splitters as a real widget tree over a view context whose network the
 * test steers. Rooms added before build() are found by the constructors, rooms added after it
 * arrive as model events. Results of a queued update or a deferred deletion are awaited with the
 * QTRY macros, which run the event loop; a plain QVERIFY or QCOMPARE states what must hold without
 * another turn. The settings store is shared by all tests, while the context and the widgets are
 * made anew.
 */
#include "TopSplitterFixture.h"

#include "top_splitter/impl/CentralSplitter.h"
#include "top_splitter/impl/RoomSplitterStackedWidget.h"
#include "top_splitter/impl/TopSplitterImpl.h"
#include "top_splitter/impl/WorkspaceSplitter.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/ViewConfig.h"
#include "text_message_editor_gui/TextMessageEditor.h"
#include "input_pane/InputPane.h"
#include "side_bar/SideBar.h"
#include "text_message_pane/TextMessagePane.h"

#include "canned_responses_view/CannedResponsesView.h"
#include "model_core/TextMessagePool.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "info_pane/InfoPane.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace top_splitter_test;
using namespace central_splitter_impl;

class TestTopSplitter : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last: the widgets go before the context, and both before the
    // store that they save to.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;
    // Belongs to the widget tree of m_host and is valid only until that is reset; build() sets it
    // again.
    TopSplitterImpl* m_splitter = nullptr;

    ViewContext* context() { return m_context.get(); }

    // Needs a room that has been shown, because the editor comes with the input pane.
    static QString editorText(RoomSplitter* splitter)
    {
        return splitter->inputPane()->findChild<TextMessageEditor*>()->text();
    }
    WorkspaceSplitter* workspace() { return m_splitter->centralSplitter()->workspaceSplitter(); }

    // Every object that the test's widgets, the view context and the
    // application hold.
    int objectCount() const
    {
        // Top-level widgets are not children of the application object, so they are added
        // separately: one for the widget itself plus its descendants. The context is not counted
        // itself, which does not matter, as only the difference between two counts is used.
        int count = int(qApp->findChildren<QObject*>().size());
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += 1 + int(widget->findChildren<QObject*>().size());
        return count + int(m_context->findChildren<QObject*>().size());
    }

    // A room with a conversation, made current, shown and left; guards to
    // everything its widgets and actions were made of go into leftBehind.
    void openAndLeaveRoom(qint64 roomId, QList<QPointer<QObject>>* leftBehind)
    {
        Room* room = addRoom(context(), roomId);
        for (qint64 id = 1; id <= 3; ++id) {
            // The message ids are built from the room's id, so they differ between rooms: room 2
            // gets 21 to 23, room 10 gets 101 to 103.
            room->textMessagePool()->addTextMessage(TextMessage(roomId * 10 + id, roomId, 500, 1000 * id, 0, 100,
                                                                QStringLiteral("Ann"), 0, QStringLiteral("Hello \u2600 :) number %1").arg(id), QString(),
                                                                TextMessageType::Visitor, 0));
        }
        // Making the room current is what gives its splitter the transcript and the input pane;
        // without it there would be little to guard.
        context()->setCurrentRoomId(roomId);
        RoomSplitter* splitter = workspace()->roomSplitterStack()->roomSplitterByRoomId(roomId);
        // A failed QVERIFY returns from this helper only, so callers have to check
        // currentTestFailed() themselves.
        QVERIFY(splitter != nullptr);
        // The window is exposed and pending events are handled first, so that objects made on
        // showing or painting are there to be collected below.
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        QCoreApplication::processEvents();
        leftBehind->append(splitter);
        // findChildren() searches the whole subtree. Each QPointer turns null when its object is
        // destroyed, which tells later what is still alive.
        for (QObject* object : splitter->findChildren<QObject*>())
            leftBehind->append(object);
        // Fetched while the room still exists; the deletion below is what should take the actions
        // away.
        leftBehind->append(context()->roomActions(roomId));
        context()->model()->roomPool()->deleteRoom(roomId);
    }

    // Can be called again in one test after m_host has been reset, which gives a second set of
    // widgets over the same context.
    void build()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(1000, 600);
        m_splitter = static_cast<TopSplitterImpl*>(TopSplitter::create(context(), m_host.get()));
        m_splitter->resize(1000, 600);
        m_host->show();
    }

private slots:
    void init()
    {
        // The store keeps its values from one test to the next, so the settings that tests change
        // are put back before the context is created.
        changeSection<ViewConfig>([](ViewConfig& config) {
            config.setSideBarVisible(true);
            config.setSplitModeEnabled(false);
        });
        m_context.reset(createViewContext());
    }

    void cleanup()
    {
        // The widgets go first: their destructors still use the context, for example to save the
        // boundary positions.
        m_host.reset();
        m_context.reset();
    }

    void introPageUntilTheFirstRoom()
    {
        build();
        QVERIFY(workspace()->introPage() != nullptr);
        QVERIFY(workspace()->roomSplitterStack() == nullptr);

        addRoom(context(), 5);
        // The intro page goes only in the queued update, so the event loop has to run before the
        // stack is there.
        QTRY_VERIFY(workspace()->introPage() == nullptr);
        RoomSplitterStackedWidget* stack = workspace()->roomSplitterStack();
        QVERIFY(stack != nullptr);
        QCOMPARE(stack->roomSplitterCount(), 1);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(5));

        addRoom(context(), 6);
        // No waiting here: an existing stack takes a further room at once, and the room shown
        // stays the same.
        QCOMPARE(stack->roomSplitterCount(), 2);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(5));

        // The raw pointer cannot tell when the stack is gone; the guard can.
        QPointer<RoomSplitterStackedWidget> guard(stack);
        context()->model()->roomPool()->deleteRoom(5);
        context()->model()->roomPool()->deleteRoom(6);
        QTRY_VERIFY(guard.isNull());
        // The update that deletes the stack also creates the intro page, so nothing more has to be
        // awaited.
        QVERIFY(workspace()->introPage() != nullptr);
    }

    void stackIsRebuiltFromTheModel()
    {
        // With rooms already in the model, the workspace's constructor makes the stack directly,
        // without the intro page and without a queued update.
        addRoom(context(), 5);
        addRoom(context(), 6);
        context()->setCurrentRoomId(6);
        build();
        RoomSplitterStackedWidget* stack = workspace()->roomSplitterStack();
        QCOMPARE(stack->roomSplitterCount(), 2);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(6));

        context()->setCurrentRoomId(5);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(5));

        MessageCapture capture;
        // No room has the id -1: the stack logs the failure and goes on showing room 5.
        context()->setCurrentRoomId(-1);
        QVERIFY(capture.contains(QtCriticalMsg, "Failed to switch room: RoomSplitter was not found"));
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(5));
    }

    void cannedResponsesReachTheCurrentRoomsInputPane()
    {
        build();
        m_splitter->insertInputPlainText("nothing to take it"); // no rooms: nothing happens

        addRoom(context(), 5);
        // Both are awaited, because the text needs a current room in the context as well as a
        // stack that holds its input pane.
        QTRY_COMPARE(context()->currentRoomId(), qint64(5));
        QTRY_VERIFY(workspace()->roomSplitterStack() != nullptr);
        m_splitter->insertInputPlainText("Hello");
        RoomSplitter* splitter = workspace()->roomSplitterStack()->currentRoomSplitter();
        QCOMPARE(editorText(splitter), QStringLiteral("Hello"));

        m_splitter->focusCurrentInputPane();
        QTRY_VERIFY(splitter->inputPane()->hasFocus());

        // The side bar's canned responses take the same road.
        auto* cannedResponses = m_splitter->sideBar()->findChild<CannedResponsesView*>();
        QVERIFY(cannedResponses);
        // The text is added to what the editor already holds: "Hello" and " there" make "Hello
        // there".
        emit cannedResponses->insertCannedResponseTextRequested(" there");
        QCOMPARE(editorText(splitter), QStringLiteral("Hello there"));
    }

    void requestWithoutCurrentRoomIsDropped()
    {
        addRoom(context(), 5);
        build();
        MessageCapture capture;
        // The event loop has not run since the room was added, so the context has no current room
        // yet although the stack already shows a splitter. The request is logged and the shown
        // editor stays empty.
        m_splitter->insertInputPlainText("Hello");
        QVERIFY(capture.contains(QtCriticalMsg, "Cannot insert text ito input pane: current room is NULL"));
        QCOMPARE(editorText(workspace()->roomSplitterStack()->currentRoomSplitter()), QString());
    }

    void sideBarFollowsTheViewSettings()
    {
        build();
        QVERIFY(m_splitter->sideBar() != nullptr);
        QCOMPARE(m_splitter->secondWidget(), m_splitter->sideBar());

        changeSection<ViewConfig>([](ViewConfig& config) { config.setSideBarVisible(false); });
        // The settings change reaches the splitter synchronously, so the side bar is gone when
        // changeSection() returns.
        QVERIFY(m_splitter->sideBar() == nullptr);
        QVERIFY(m_splitter->secondWidget() == nullptr);

        changeSection<ViewConfig>([](ViewConfig& config) { config.setSideBarVisible(true); });
        QVERIFY(m_splitter->sideBar() != nullptr);
        QCOMPARE(m_splitter->secondWidget(), m_splitter->sideBar());
    }

    void splitModeShowsTheInfoPaneWhileLoggedIn()
    {
        changeSection<ViewConfig>([](ViewConfig& config) { config.setSplitModeEnabled(true); });
        build();
        // Split mode alone is not enough: the network is not logged in yet.
        QVERIFY(workspace()->infoPane() == nullptr);

        networkOf(context())->setNetworkState(NetworkState::LoggedIn);
        InfoPane* pane = workspace()->infoPane();
        QVERIFY(pane != nullptr);
        QVERIFY(pane->isTabBarVisible());

        networkOf(context())->setNetworkState(NetworkState::Reconnecting);
        // Comparing the pointers shows that the pane was kept, not deleted and made again.
        QCOMPARE(workspace()->infoPane(), pane);

        // Going offline removes the pane although split mode is still on; the next login creates a
        // new one.
        networkOf(context())->setNetworkState(NetworkState::SteadyOffline);
        QVERIFY(workspace()->infoPane() == nullptr);

        networkOf(context())->setNetworkState(NetworkState::LoggedIn);
        QVERIFY(workspace()->infoPane() != nullptr);
        changeSection<ViewConfig>([](ViewConfig& config) { config.setSplitModeEnabled(false); });
        QVERIFY(workspace()->infoPane() == nullptr);
    }

    // A shift opens and leaves rooms all day: a left room's widgets, its
    // messages' documents and its actions go with it, and the number of
    // objects stays where it was.
    void aLeftRoomLeavesNothingBehind()
    {
        // Without this room, leaving the last one would replace the stack with the intro page and
        // change the object count.
        addRoom(context(), 1); // the stack stays
        build();
        QList<QPointer<QObject>> leftBehind;
        const auto alive = [&leftBehind]() {
            return std::count_if(leftBehind.cbegin(), leftBehind.cend(),
                                 [](const QPointer<QObject>& object) { return !object.isNull(); });
        };
        // The first room may create objects that stay for good, so it is opened before the
        // baseline is taken.
        openAndLeaveRoom(2, &leftBehind); // one-time set-up of the views
        if (QTest::currentTestFailed())
            return;
        // Objects still waiting for their deferred deletion would raise the baseline and could
        // hide a later leak of the same size.
        QTRY_COMPARE(alive(), 0);
        const int before = objectCount();
        leftBehind.clear();
        for (qint64 roomId = 10; roomId < 20; ++roomId) {
            openAndLeaveRoom(roomId, &leftBehind);
            if (QTest::currentTestFailed())
                return;
        }
        // Proves that the guards were really collected: ten rooms must give more than 200 objects,
        // over 20 a room on average. With an empty list the next check would pass without testing
        // anything.
        QVERIFY(leftBehind.size() > 10 * 20);
        QTRY_COMPARE(alive(), 0);
        QTRY_COMPARE(objectCount(), before);
    }

    // Rooms that come in a burst cost a splitter each, but only the room
    // shown gets its transcript and input pane; another room gets them when
    // it is shown.
    void aBurstOfRoomsBuildsOnlyTheShownPanes()
    {
        build();
        // Rooms 100 to 299 are created within one turn, so the workspace builds its stack once,
        // with all 200 in it.
        for (qint64 roomId = 100; roomId < 300; ++roomId)
            addRoom(context(), roomId);
        QVERIFY(workspace()->introPage() != nullptr); // the workspace follows in the next turn
        QTRY_VERIFY(workspace()->roomSplitterStack() != nullptr);
        RoomSplitterStackedWidget* stack = workspace()->roomSplitterStack();
        QCOMPARE(stack->roomSplitterCount(), 200);
        const auto withPanes = [stack] {
            int count = 0;
            // Walks all splitters of the stack, not just the current one, so panes built for a
            // hidden room would be counted.
            for (RoomSplitter* splitter : stack->findChildren<RoomSplitter*>())
                count += splitter->hasPanes() ? 1 : 0;
            return count;
        };
        QCOMPARE(withPanes(), 1);
        QVERIFY(stack->currentRoomSplitter()->textMessagePane() != nullptr);
        QVERIFY(stack->roomSplitterByRoomId(250)->inputPane() == nullptr);

        context()->setCurrentRoomId(250);
        RoomSplitter* shown = stack->roomSplitterByRoomId(250);
        QCOMPARE(stack->currentRoomSplitter(), shown);
        QVERIFY(shown->textMessagePane() != nullptr && shown->textMessagePane()->isVisible());
        QVERIFY(shown->inputPane() != nullptr && shown->inputPane()->isVisible());
        // The room shown first keeps its panes after the switch, hence two and not one.
        QCOMPARE(withPanes(), 2);
        m_splitter->insertInputPlainText("Hi");
        QCOMPARE(editorText(shown), QStringLiteral("Hi"));
    }

    // Two rooms left back to back while the pointer rests on the shown
    // room's transcript: the one pane waits for its deferred deletion when
    // the stack goes with both; neither may take the leave events Qt sends
    // while widgets are destroyed (the sanitizer build reports a member call
    // on a destroyed object).
    void roomsLeftUnderThePointerGoQuietly()
    {
        addRoom(context(), 60);
        Room* shown = addRoom(context(), 6);
        // The message is nothing but a link, 80 characters long (20 and 60 appended), so that the
        // centre of its body lies on the link, where the loop below points.
        shown->textMessagePool()->addTextMessage(TextMessage(61, 6, 500, 1000, 0, 100, QStringLiteral("Ann"), 0,
                                                             QStringLiteral("https://example.com/").append(QString(60, 'a')),
                                                             QString(), TextMessageType::Visitor, 0));
        context()->setCurrentRoomId(6);
        build();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        RoomSplitter* splitter = workspace()->roomSplitterStack()->roomSplitterByRoomId(6);
        QVERIFY(splitter->textMessagePane() != nullptr);
        // The message body is the widget that shows a pointing hand over its link.
        QWidget* body = nullptr;
        // QTRY_VERIFY evaluates the lambda again on each attempt, so the search repeats until the
        // transcript is laid out and the link answers to the pointer.
        QTRY_VERIFY([&] {
            for (QWidget* widget : splitter->textMessagePane()->findChildren<QWidget*>()) {
                if (!widget->isVisible() || !widget->hasMouseTracking())
                    continue;
                const QPoint centre = widget->rect().center();
                // The real cursor is moved besides sending the event, so that the pointer still
                // rests on the body when the rooms go.
                QCursor::setPos(widget->mapToGlobal(centre));
                QTest::mouseMove(widget, centre);
                if (widget->cursor().shape() == Qt::PointingHandCursor) {
                    body = widget;
                    return true;
                }
            }
            return false;
        }());
        QPointer<QWidget> guard(body);
        // No event is handled between the two deletions, so the hidden room and the shown one both
        // leave before the queued update deletes the stack.
        context()->model()->roomPool()->deleteRoom(60);
        context()->model()->roomPool()->deleteRoom(6);
        QTRY_VERIFY(guard.isNull());
        QTRY_VERIFY(workspace()->introPage() != nullptr);
        // One more mouse event after the deletion would reach any reference still held to the
        // widget that was under the pointer.
        QTest::mouseMove(m_host.get(), QPoint(5, 5));
    }

    void boundariesAreRememberedPerProfile()
    {
        addRoom(context(), 5);
        build();
        RoomSplitter* room = workspace()->roomSplitterStack()->currentRoomSplitter();
        // No position has been changed yet, so these are the defaults: 192 for the room's splitter
        // and 200 for the central one.
        QCOMPARE(room->storedBoundaryPosition(), 192);
        QCOMPARE(m_splitter->centralSplitter()->storedBoundaryPosition(), 200);
        room->setBoundaryPosition(250);
        m_splitter->centralSplitter()->setBoundaryPosition(230);
        // The positions are written when the splitters are destroyed, so the widgets must go
        // before the store is read.
        m_host.reset();

        const QString profileName = defaultProfile()->profileName();
        // The fallback of 0 differs from the expected values, so a missing entry fails the
        // comparison.
        QCOMPARE(UiPrefs(profileName, "RoomSplitter").loadInt("PreferableMasterExtent", 0), 250);
        QCOMPARE(UiPrefs(profileName, "CentralSplitter").loadInt("PreferableMasterExtent", 0), 230);

        // A room that did not exist when the position was saved gets it too: it is kept per
        // profile, not per room.
        addRoom(context(), 6);
        build();
        QCOMPARE(workspace()->roomSplitterStack()->roomSplitterByRoomId(6)->storedBoundaryPosition(), 250);
        QCOMPARE(m_splitter->centralSplitter()->storedBoundaryPosition(), 230);
    }
};

OC_TEST_MAIN(TestTopSplitter)
#include "tst_TopSplitter.moc"
