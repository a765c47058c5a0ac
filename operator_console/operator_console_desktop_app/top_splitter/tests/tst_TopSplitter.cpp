#include "TopSplitterFixture.h"

#include "top_splitter/impl/CentralSplitter.h"
#include "top_splitter/impl/RoomSplitterStackedWidget.h"
#include "top_splitter/impl/TopSplitterImpl.h"
#include "top_splitter/impl/WorkspaceSplitter.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/ViewConfig.h"
#include "TextMessageEditor.h"
#include "input_pane/InputPane.h"
#include "input_pane/impl/InputPaneImpl.h"
#include "side_bar/SideBar.h"
#include "side_bar/impl/BottomWidget.h"
#include "side_bar/impl/SideBarImpl.h"

#include "canned_responses_view/CannedResponsesView.h"
#include "ui_prefs/UiPrefs.h"
#include "info_pane/InfoPane.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace top_splitter_test;
using namespace central_splitter_impl;

class TestTopSplitter : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;
    TopSplitterImpl* m_splitter = nullptr;

    ViewContext* context() { return m_context.get(); }

    static QString editorText(RoomSplitter* splitter)
    {
        return static_cast<input_pane_impl::InputPaneImpl*>(splitter->inputPane())->textMessageEditor()->text();
    }
    WorkspaceSplitter* workspace() { return m_splitter->centralSplitter()->workspaceSplitter(); }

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
        changeSection<ViewConfig>([](ViewConfig& config) {
            config.setSideBarVisible(true);
            config.setSplitModeEnabled(false);
        });
        m_context.reset(createViewContext());
    }

    void cleanup()
    {
        m_host.reset();
        m_context.reset();
    }

    void introPageUntilTheFirstRoom()
    {
        build();
        QVERIFY(workspace()->introPage() != nullptr);
        QVERIFY(workspace()->roomSplitterStack() == nullptr);

        addRoom(context(), 5);
        QVERIFY(workspace()->introPage() == nullptr);
        RoomSplitterStackedWidget* stack = workspace()->roomSplitterStack();
        QVERIFY(stack != nullptr);
        QCOMPARE(stack->roomSplitterCount(), 1);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(5));

        addRoom(context(), 6);
        QCOMPARE(stack->roomSplitterCount(), 2);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(5));

        QPointer<RoomSplitterStackedWidget> guard(stack);
        context()->model()->roomPool()->deleteRoom(5);
        context()->model()->roomPool()->deleteRoom(6);
        QVERIFY(guard.isNull());
        QVERIFY(workspace()->introPage() != nullptr);
    }

    void stackIsRebuiltFromTheModel()
    {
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
        context()->setCurrentRoomId(-1);
        QVERIFY(capture.contains(QtCriticalMsg, "Failed to switch room: RoomSplitter was not found"));
        QCOMPARE(stack->currentRoomSplitter()->roomId(), qint64(5));
    }

    void cannedResponsesReachTheCurrentRoomsInputPane()
    {
        build();
        m_splitter->insertInputPlainText("nothing to take it"); // no rooms: nothing happens

        addRoom(context(), 5);
        QTRY_COMPARE(context()->currentRoomId(), qint64(5));
        m_splitter->insertInputPlainText("Hello");
        RoomSplitter* splitter = workspace()->roomSplitterStack()->currentRoomSplitter();
        QCOMPARE(editorText(splitter), QStringLiteral("Hello"));

        m_splitter->focusCurrentInputPane();
        QTRY_VERIFY(splitter->inputPane()->hasFocus());

        // The side bar's canned responses take the same road.
        auto* sideBar = dynamic_cast<side_bar_impl::SideBarImpl*>(m_splitter->sideBar());
        QVERIFY(sideBar);
        emit sideBar->bottomWidget()->cannedResponsesView()->insertCannedResponseTextRequested(" there");
        QCOMPARE(editorText(splitter), QStringLiteral("Hello there"));
    }

    void requestWithoutCurrentRoomIsDropped()
    {
        addRoom(context(), 5);
        build();
        MessageCapture capture;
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
        QVERIFY(workspace()->infoPane() == nullptr);

        networkOf(context())->setNetworkState(NetworkState::LoggedIn);
        InfoPane* pane = workspace()->infoPane();
        QVERIFY(pane != nullptr);
        QVERIFY(pane->isTabBarVisible());

        networkOf(context())->setNetworkState(NetworkState::Reconnecting);
        QCOMPARE(workspace()->infoPane(), pane);

        networkOf(context())->setNetworkState(NetworkState::SteadyOffline);
        QVERIFY(workspace()->infoPane() == nullptr);

        networkOf(context())->setNetworkState(NetworkState::LoggedIn);
        QVERIFY(workspace()->infoPane() != nullptr);
        changeSection<ViewConfig>([](ViewConfig& config) { config.setSplitModeEnabled(false); });
        QVERIFY(workspace()->infoPane() == nullptr);
    }

    void boundariesAreRememberedPerProfile()
    {
        addRoom(context(), 5);
        build();
        RoomSplitter* room = workspace()->roomSplitterStack()->currentRoomSplitter();
        QCOMPARE(room->storedBoundaryPosition(), 192);
        QCOMPARE(m_splitter->centralSplitter()->storedBoundaryPosition(), 200);
        room->setBoundaryPosition(250);
        m_splitter->centralSplitter()->setBoundaryPosition(230);
        m_host.reset();

        const QString profileName = defaultProfile()->profileName();
        QCOMPARE(UiPrefs(profileName, "RoomSplitter").loadInt("PreferableMasterExtent", 0), 250);
        QCOMPARE(UiPrefs(profileName, "CentralSplitter").loadInt("PreferableMasterExtent", 0), 230);

        addRoom(context(), 6);
        build();
        QCOMPARE(workspace()->roomSplitterStack()->roomSplitterByRoomId(6)->storedBoundaryPosition(), 250);
        QCOMPARE(m_splitter->centralSplitter()->storedBoundaryPosition(), 230);
    }
};

OC_TEST_MAIN(TestTopSplitter)
#include "tst_TopSplitter.moc"
