/*
 * Exercises the context that ties model, network and controller together: what it owns, which
 * room, view and message edit are current, and how these follow changes in the model. Each test
 * gets a new context, drives it through the model's pools or its setters, and counts the signals
 * to show that only real changes are announced. Some selections happen in a later turn of the
 * event loop and others at once, and the tests tell the two apart by whether they wait. Misuse
 * that ends in an assertion is run in a child process, since it stops the program.
 */
#include "ViewContextFixture.h"

#include "view_context/RoomToImagePreviewRelations.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "config/TextMessagePaneConfig.h"
#include "controller/Controller.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace view_context_test;

class TestViewContext : public QObject
{
    Q_OBJECT

private:
    // Must stay above the context: members are destroyed in reverse order, so the settings store
    // outlasts the context.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    // The room ids of the requests in the order they came, which shows both that a set was asked
    // for and that it was not asked for twice.
    QList<qint64> m_requestedRoomActions;

    ViewContext* context() { return m_context.get(); }

    // Answers the context's requests for room actions as a main window does.
    void answerRoomActionRequests()
    {
        // The slot fills the out pointer while the signal is still being emitted, which needs a
        // direct call as Qt makes within one thread. The connection ends with the context, so a
        // test that needs room actions calls this again for its new context.
        connect(context(), &ViewContext::createRoomActionsRequested, context(),
                [this](qint64 roomId, RoomActions** out) {
                    m_requestedRoomActions.append(roomId);
                    *out = new FakeRoomActions(roomId);
                });
    }

    void setShowImagePreviewsByDefault(bool show)
    {
        TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(defaultProfile());
        config.setShowImagePreviewsByDefault(show);
        config.saveTo(defaultProfile());
        // Reading the setting back confirms that a context or room created next will find the new
        // default.
        QCOMPARE(TextMessagePaneConfig::getFrom(defaultProfile()).showImagePreviewsByDefault(), show);
    }

    // Runs this test program once more for one assertion case; true when it
    // stopped on the assertion whose condition is given.
    static bool stopsOnAssertion(const QString& caseName, const QString& condition)
    {
        // A failed assertion ends the process it happens in, so the case runs in a copy of this
        // program while the parent only looks at how that copy ended.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variable tells the child which case to run. In a normal run it is absent and
        // assertionCase skips itself.
        environment.insert(QStringLiteral("OC_VIEW_CONTEXT_ASSERTION_CASE"), caseName);
        // Keeps Qt Test from collecting a stack dump when the child crashes, which is the expected
        // result here.
        environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("tst_ViewContext"), QStringLiteral("assertionCase")});
        // After a minute without an end the case counts as failed, and the QProcess destructor
        // kills the child.
        if (!child.waitForFinished(60000))
            return false;
        const QString output = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
        // Both parts are needed. A child that runs through to its QFAIL exits normally, and one
        // that crashes for another reason does not print the expected condition.
        return child.exitStatus() == QProcess::CrashExit && output.contains(condition);
    }

private slots:
    void init()
    {
        // Saved before the context is created, so each test begins with previews switched on by
        // default.
        setShowImagePreviewsByDefault(true);
        m_context.reset(createViewContext(defaultProfile()));
        m_requestedRoomActions.clear();
    }

    void cleanup() { m_context.reset(); }

    void aFreshContextOwnsTheCoreObjectsAndHasNoViewState()
    {
        QCOMPARE(context()->profile(), defaultProfile());
        // A QObject deletes its children, so having the context as parent is what makes it the
        // owner of these objects.
        QCOMPARE(context()->model()->parent(), context());
        QCOMPARE(context()->network()->parent(), context());
        QCOMPARE(context()->controller()->parent(), context());
        QCOMPARE(context()->chatServerEventHandler()->parent(), context());
        QCOMPARE(context()->roomToImagePreviewRelations()->parent(), context());
        // The id -1 stands for no current room, and currentRoom then gives null.
        QCOMPARE(context()->currentRoomId(), -1);
        QVERIFY(context()->currentRoom() == nullptr);
        QCOMPARE(context()->currentViewIndex(), CurrentViewIndex(CurrentViewIndex::Chats));
        QVERIFY(context()->currentTextMessageEdit().isNull());
    }

    void teardownDeletesWhatTheContextOwnsAndNothingElse()
    {
        // Needed for the roomActions call below, because the context stops on an assertion when
        // its request is left unanswered.
        answerRoomActionRequests();
        addRoom(context(), 1);
        // One set is a child of the context and the other a child of a separate object. Both are
        // registered in the same way, so only the parent can decide which of them goes down with
        // the context.
        auto* coreActions = new FakeCoreActions(context());
        QObject window;
        auto* windowActions = new FakeMainWindowActions(&window);
        context()->setCoreActions(coreActions);
        context()->setMainWindowActions(windowActions);
        QCOMPARE(context()->coreActions(), coreActions);
        QCOMPARE(context()->mainWindowActions(), windowActions);

        // A QPointer turns null when its object is destroyed. After the reset that is the only way
        // to ask about these objects, as the plain pointers would dangle.
        QPointer<QObject> model = context()->model();
        QPointer<QObject> network = context()->network();
        QPointer<QObject> controller = context()->controller();
        QPointer<QObject> handler = context()->chatServerEventHandler();
        // The slot made this set without a parent, so its deletion later shows that the context
        // had adopted it.
        QPointer<QObject> roomActions = context()->roomActions(1);
        QPointer<QObject> core = coreActions;
        QPointer<QObject> windowSet = windowActions;
        m_context.reset();
        QVERIFY(model.isNull());
        QVERIFY(network.isNull());
        QVERIFY(controller.isNull());
        QVERIFY(handler.isNull());
        QVERIFY(roomActions.isNull());
        QVERIFY(core.isNull());
        // The window still exists at this point and keeps its set; registering the set did not
        // pass ownership to the context.
        QVERIFY(!windowSet.isNull());
    }

    void setOnceRegistrationsStopOnMisuse_data()
    {
        QTest::addColumn<QString>("caseName");
        // The condition is the text of the assertion as the child prints it. Renaming one of these
        // members or writing a condition differently means changing the row as well.
        QTest::addColumn<QString>("condition");
        QTest::newRow("core actions set twice") << "coreActionsTwice"
                                                << "m_coreActions == nullptr";
        QTest::newRow("core actions null") << "coreActionsNull"
                                           << "coreActions != nullptr";
        QTest::newRow("core actions read before set") << "coreActionsUnset"
                                                      << "m_coreActions != nullptr";
        QTest::newRow("main window read before set") << "mainWindowUnset"
                                                     << "m_mainWindow != nullptr";
        QTest::newRow("main window widget read before set") << "mainWindowWidgetUnset"
                                                            << "m_mainWindowWidget != nullptr";
        QTest::newRow("global actions set twice") << "globalActionsTwice"
                                                  << "m_globalActions == nullptr";
        // Unlike the rows about registration, this one and the next concern what the slot of
        // createRoomActionsRequested hands back.
        QTest::newRow("room actions left null") << "roomActionsNull"
                                                << "made != nullptr";
        QTest::newRow("room actions with a parent") << "roomActionsParented"
                                                    << "made->parent() == nullptr";
    }

    void setOnceRegistrationsStopOnMisuse()
    {
        QFETCH(QString, caseName);
        QFETCH(QString, condition);
        // The case name is given as the failure message, because the helper returns only true or
        // false.
        QVERIFY2(stopsOnAssertion(caseName, condition), qPrintable(caseName));
    }

    // Run only as the child process of the test above.
    void assertionCase()
    {
        const QString caseName = qEnvironmentVariable("OC_VIEW_CONTEXT_ASSERTION_CASE");
        if (caseName.isEmpty())
            QSKIP("runs only inside setOnceRegistrationsStopOnMisuse");
        // Parent of the fake sets, so they are cleaned up if no assertion stops the function.
        QObject owner;
        auto* core = new FakeCoreActions(&owner);
        if (caseName == "coreActionsTwice") {
            // The first call is the legal one. The second stops even though it passes the same
            // object, since the member is no longer null.
            context()->setCoreActions(core);
            context()->setCoreActions(core);
        } else if (caseName == "coreActionsNull") {
            context()->setCoreActions(nullptr);
        } else if (caseName == "coreActionsUnset") {
            context()->coreActions();
        } else if (caseName == "mainWindowUnset") {
            context()->mainWindow();
        } else if (caseName == "mainWindowWidgetUnset") {
            context()->mainWindowWidget();
        } else if (caseName == "globalActionsTwice") {
            // The object is not really a GlobalActions. The case needs just a pointer that is not
            // null, and nothing may be called through it.
            auto* fakeGlobalActions = reinterpret_cast<GlobalActions*>(&owner);
            context()->setGlobalActions(fakeGlobalActions);
            context()->setGlobalActions(fakeGlobalActions);
        } else if (caseName == "roomActionsNull") {
            // No slot is connected in this case, so the request leaves the pointer null and the
            // context stops on it.
            context()->roomActions(5);
        } else if (caseName == "roomActionsParented") {
            connect(context(), &ViewContext::createRoomActionsRequested, context(),
                    [&owner](qint64 roomId, RoomActions** out) {
                        auto* actions = new FakeRoomActions(roomId);
                        // The set already belongs to someone else, which the context refuses
                        // because it wants to become the parent itself.
                        actions->setParent(&owner);
                        *out = actions;
                    });
            context()->roomActions(5);
        }
        // Reached only when the expected assertion did not stop the program. The child then ends
        // normally and stopsOnAssertion returns false.
        QFAIL("no assertion stopped the program");
    }

    void currentRoomAndViewAreAnnouncedOnlyOnChange()
    {
        QSignalSpy roomSpy(context(), &ViewContext::currentRoomChanged);
        QSignalSpy viewSpy(context(), &ViewContext::currentViewChanged);
        // These are the values a fresh context already has, so neither call is a change.
        context()->setCurrentRoomId(-1);
        context()->setCurrentView(CurrentViewIndex::Chats);
        QCOMPARE(roomSpy.count(), 0);
        QCOMPARE(viewSpy.count(), 0);

        context()->setCurrentRoomId(7);
        context()->setCurrentRoomId(7);
        QCOMPARE(roomSpy.count(), 1);
        // The signal carries the new room id first and the previous one second, here 7 and -1.
        QCOMPARE(roomSpy.at(0).at(0).toLongLong(), 7);
        QCOMPARE(roomSpy.at(0).at(1).toLongLong(), -1);

        context()->setCurrentView(CurrentViewIndex::Visitors);
        // Index 2 is the same view as Visitors, so this call changes nothing and the count stays
        // at one.
        context()->setCurrentView(CurrentViewIndex(2));
        QCOMPARE(viewSpy.count(), 1);
        QCOMPARE(viewSpy.at(0).at(0).value<CurrentViewIndex>(), CurrentViewIndex(CurrentViewIndex::Visitors));
        QCOMPARE(context()->currentViewIndex(), CurrentViewIndex(CurrentViewIndex::Visitors));
    }

    void theFirstRoomBecomesCurrentOneTurnLaterAndKeepsItsPlace()
    {
        QSignalSpy roomSpy(context(), &ViewContext::currentRoomChanged);
        Room* first = addRoom(context(), 10);
        // No event has been processed yet, so the room is not current. QTRY_COMPARE then runs the
        // event loop until the selection has happened.
        QCOMPARE(context()->currentRoomId(), -1);
        QTRY_COMPARE(context()->currentRoomId(), 10);
        QCOMPARE(context()->currentRoom(), first);
        QVERIFY(context()->isCurrentRoom(first));
        // A null room is not treated as current, even though currentRoom can itself be null.
        QVERIFY(!context()->isCurrentRoom(nullptr));

        addRoom(context(), 20);
        addRoom(context(), 30);
        // Gives a selection that is still queued the chance to run. Without this the check below
        // would pass simply because nothing had happened yet.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(context()->currentRoomId(), 10);
        // The single signal belongs to room 10; the later rooms caused none.
        QCOMPARE(roomSpy.count(), 1);
    }

    void deletingTheCurrentRoomMovesToTheFirstRemainingAtOnce()
    {
        addRoom(context(), 10);
        addRoom(context(), 20);
        addRoom(context(), 30);
        // No event is processed in this test, so each comparison below shows a change made during
        // deleteRoom itself.
        context()->setCurrentRoomId(20);
        context()->model()->roomPool()->deleteRoom(20);
        // With 20 gone, 10 and 30 remain and the first of them becomes current. Deleting 30 next
        // does not touch the selection, and deleting 10 leaves no room, hence -1.
        QCOMPARE(context()->currentRoomId(), 10);
        context()->model()->roomPool()->deleteRoom(30);
        QCOMPARE(context()->currentRoomId(), 10);
        context()->model()->roomPool()->deleteRoom(10);
        QCOMPARE(context()->currentRoomId(), -1);
    }

    void theServersRoomReplacesAPendingInvitationPlaceholder()
    {
        answerRoomActionRequests();
        addRoom(context(), 10);
        Room* placeholder = addRoom(context(), Room::kProactiveRoomId);
        placeholder->setProactivePending();
        // Room 10 was added first, yet the pending placeholder is the one that becomes current.
        QTRY_COMPARE(context()->currentRoomId(), Room::kProactiveRoomId);
        // Held in a QPointer, so the test can see this set disappear together with the
        // placeholder.
        QPointer<RoomActions> placeholderActions = context()->roomActions(Room::kProactiveRoomId);

        // Adding a real room removes the placeholder and its actions at once, while the selection
        // of room 40 may take another turn of the event loop.
        addRoom(context(), 40);
        QVERIFY(context()->model()->roomPool()->roomByRoomId(Room::kProactiveRoomId) == nullptr);
        QVERIFY(placeholderActions.isNull());
        QTRY_COMPARE(context()->currentRoomId(), 40);
    }

    void roomActionsAreMadeOncePerRoomAndAdopted()
    {
        answerRoomActionRequests();
        addRoom(context(), 10);
        RoomActions* actions = context()->roomActions(10);
        // The second call returns the stored set without a new request, which is why 10 stands
        // only once in the list checked below.
        QCOMPARE(context()->roomActions(10), actions);
        QCOMPARE(actions->parent(), context());
        QCOMPARE(actions->roomId(), 10);
        // The id -1 gets a set of its own, so a caller can ask for actions while no room is
        // current.
        RoomActions* none = context()->roomActions(-1);
        QCOMPARE(none->roomId(), -1);
        QCOMPARE(m_requestedRoomActions, QList<qint64>({10, -1}));

        // A plain pointer would not do here, because a new set could be placed at the same address
        // as the deleted one.
        QPointer<RoomActions> guard = actions;
        context()->model()->roomPool()->deleteRoom(10);
        QVERIFY(guard.isNull());
        addRoom(context(), 10);
        RoomActions* again = context()->roomActions(10);
        QVERIFY(again != nullptr);
        // The set of the deleted room is not reused: the same id is requested a second time,
        // giving 10, -1, 10.
        QCOMPARE(m_requestedRoomActions, QList<qint64>({10, -1, 10}));
    }

    void anEditIsTakenOnlyWhenTheRuleAllowsIt()
    {
        // Comes before the room is added, because logging in clears the model.
        logIn(context(), 77);
        Room* room = addRoom(context(), 10);
        addMessage(room, 100, 77);
        QSignalSpy editSpy(context(), &ViewContext::currentTextMessageEditChanged);

        // The message itself qualifies, so being offline is the sole ground for refusing. The
        // setter ignores the edit and emits nothing.
        networkOf(context())->setNetworkState(NetworkState::SteadyOffline);
        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(10, 100));
        QCOMPARE(editSpy.count(), 0);
        QVERIFY(context()->currentTextMessageEdit().isNull());

        networkOf(context())->setNetworkState(NetworkState::LoggedIn);
        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(10, 100));
        QCOMPARE(editSpy.count(), 1);
        QCOMPARE(editSpy.at(0).at(0).value<CurrentTextMessageEdit>(), CurrentTextMessageEdit(10, 100));
        // The second argument is the previous edit, which is null as the refused attempt was not
        // stored.
        QVERIFY(editSpy.at(0).at(1).value<CurrentTextMessageEdit>().isNull());
        // Setting the same edit again is no change, so the count stays at one.
        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(10, 100));
        QCOMPARE(editSpy.count(), 1);
    }

    void deletingTheEditedMessageOrItsRoomEndsTheEdit()
    {
        logIn(context(), 77);
        Room* room = addRoom(context(), 10);
        addMessage(room, 100, 77);
        addMessage(room, 101, 77);
        QSignalSpy editSpy(context(), &ViewContext::currentTextMessageEditChanged);

        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(10, 100));
        // Message 101 belongs to the same room but is not the one being edited, so its removal
        // must leave the edit alone.
        room->textMessagePool()->removeTextMessageByTextMessageId(101);
        QCOMPARE(editSpy.count(), 1);
        room->textMessagePool()->removeTextMessageByTextMessageId(100);
        // The first signal came from starting the edit and the second from clearing it when
        // message 100 was removed.
        QCOMPARE(editSpy.count(), 2);
        QVERIFY(context()->currentTextMessageEdit().isNull());

        addMessage(room, 102, 77);
        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(10, 102));
        context()->model()->roomPool()->deleteRoom(10);
        // Starting the edit of 102 is the third signal and losing the room is the fourth, so
        // deleting the room clears the edit exactly once.
        QCOMPARE(editSpy.count(), 4);
        QVERIFY(context()->currentTextMessageEdit().isNull());
    }

    void leaveAllRoomsLeavesOnlyTheRoomsTheOperatorTalksIn()
    {
        // A room that is only monitored is not left: no command goes out and the room stays in the
        // pool.
        addRoom(context(), 10, RoomRelationType::Monitor);
        context()->leaveAllRooms();
        QCOMPARE(networkOf(context())->commands().size(), 0);

        addRoom(context(), 20);
        addRoom(context(), 30);
        context()->leaveAllRooms();
        // One command each for rooms 20 and 30. They are gone from the pool right away, with no
        // answer from the network, and only the monitored room 10 remains.
        QCOMPARE(networkOf(context())->commands().size(), 2);
        QCOMPARE(context()->model()->roomPool()->roomIds(), QList<qint64>({10}));
    }

    void imagePreviewFlagsFollowTheModelsRooms()
    {
        QSignalSpy spy(context(), &ViewContext::roomToImagePreviewRelationsChanged);
        RoomToImagePreviewRelations* relations = context()->roomToImagePreviewRelations();

        // A room the model never announced: the profile's default, and no change.
        QCOMPARE(relations->get(99), true);
        relations->set(99, false);
        QCOMPARE(relations->get(99), true);
        QCOMPARE(spy.count(), 0);

        addRoom(context(), 10);
        // The new room already has the default, true, so this is no change. Going to false and
        // back to true gives the two signals counted below.
        relations->set(10, true);
        QCOMPARE(spy.count(), 0);
        relations->set(10, false);
        relations->set(10, true);
        QCOMPARE(spy.count(), 2);
        // Left at false on purpose, the opposite of the default, so the last check can tell a
        // fresh flag from a remembered one.
        relations->set(10, false);

        // A new default reaches only rooms created afterwards.
        setShowImagePreviewsByDefault(false);
        addRoom(context(), 20);
        // The default is taken when the room is created. Room 20 therefore keeps false after the
        // default has returned to true.
        QCOMPARE(relations->get(20), false);
        setShowImagePreviewsByDefault(true);
        QCOMPARE(relations->get(20), false);

        // A room made again starts from the default.
        context()->model()->roomPool()->deleteRoom(10);
        // The flag of room 10 was false before the deletion and the default is true again, so
        // reading true proves that the old flag went with the old room.
        addRoom(context(), 10);
        QCOMPARE(relations->get(10), true);
    }
};

OC_TEST_GUI_MAIN(TestViewContext)
#include "tst_ViewContext.moc"
