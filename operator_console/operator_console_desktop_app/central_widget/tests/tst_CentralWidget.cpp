/*
 * Tests the central widget on a real view context with a steerable network in place of the usual
 * one. init() makes a new context before each test, and the test calls build() itself, so it can
 * change the current view before the widget exists. The outcome is read from the visibility, page
 * and geometry of the two children.
 */
#include "central_widget/impl/CentralWidgetImpl.h"

#include "FakeActionSets.h"
#include "FakeCoreActions.h"
#include "OcTest.h"
#include "SteerableNetwork.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "network_events/NetworkNeeds.h"
#include "top_splitter/TopSplitter.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"
#include "info_pane/InfoPane.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include <QTest>

#include <memory>

class TestCentralWidget : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is destroyed last and outlives the context and the widget.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<central_widget_impl::CentralWidgetImpl> m_widget;

    ViewContext* context() { return m_context.get(); }

    void build()
    {
        // The cast gives access to infoPane(), which the abstract class lacks; it holds because
        // create() returns a CentralWidgetImpl. With a null parent, m_widget is the sole owner.
        m_widget.reset(static_cast<central_widget_impl::CentralWidgetImpl*>(CentralWidget::create(context(), nullptr)));
        m_widget->resize(800, 500);
        // Until the widget is shown, isVisible() is false for both children, whichever one was
        // chosen.
        m_widget->show();
    }

    bool showsChats() const
    {
        return m_widget->topSplitter()->isVisible() && !m_widget->infoPane()->isVisible();
    }

    // The info pane's page of that index (Team, Visitors, Location, Events)
    // once built, found by the public class of the view it shows.
    QWidget* builtInfoPanePage(int index) const
    {
        static const char* const pageClasses[] = {"OperatorListView", "VisitorListView", "GeoLocationMapView",
                                                  "EventListView"};
        for (QWidget* child : m_widget->infoPane()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // inherits() also matches base classes by name, so the page may be an instance of a
            // subclass.
            if (child->inherits(pageClasses[index]))
                return child;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        m_context.reset(new ViewContext(
            Config::instance()->profiles().first(),
            [](NetworkNeeds* needs, QObject* parent) {
                auto* network = new SteerableNetwork(parent);
                needs->setParent(network);
                return network;
            },
            nullptr));
        context()->setCoreActions(new FakeCoreActions(context()));
        context()->setMainWindowActions(new fake_action_sets::FakeMainWindowActions(context()));
        // The room tabs ask for every room's actions, as the main window answers.
        connect(context(), &ViewContext::createRoomActionsRequested, context(),
                [this](qint64 roomId, RoomActions** out) { *out = RoomActions::create(roomId, context(), nullptr); });
    }

    void cleanup()
    {
        // The widget goes first because it holds a raw pointer to the context.
        m_widget.reset();
        m_context.reset();
    }

    void startsWithChatsWhateverTheCurrentView()
    {
        // Set before build(), so no widget is there to receive the signal, and the one built later
        // must start with the chats all the same.
        context()->setCurrentView(CurrentViewIndex::Location);
        build();
        QVERIFY(showsChats());
    }

    void otherViewsShowTheirInfoPanePage_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("page");
        QTest::newRow("Team") << int(CurrentViewIndex::Team) << 0;
        QTest::newRow("Visitors") << int(CurrentViewIndex::Visitors) << 1;
        QTest::newRow("Location") << int(CurrentViewIndex::Location) << 2;
        QTest::newRow("Events") << int(CurrentViewIndex::Events) << 3;
    }

    void otherViewsShowTheirInfoPanePage()
    {
        QFETCH(int, view);
        QFETCH(int, page);
        // Read before build(), so nothing the pane does later can change the number compared
        // below. With page 2 shown and 0 stored, pages 0 and 2 must exist and page 1 must not.
        const int stored = UiPrefs(context()->profile()->profileName(), "InfoPane").loadInt("CurrentIndex", 0);
        build();
        context()->setCurrentView(CurrentViewIndex(view));
        QVERIFY(m_widget->infoPane()->isVisible());
        QVERIFY(!m_widget->topSplitter()->isVisible());
        QCOMPARE(m_widget->infoPane()->currentIndex(), page);
        // Built: the shown page and the stored one, which the pane showed
        // first; the Events page always is.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(builtInfoPanePage(i) != nullptr, i == page || i == stored);
        QVERIFY(builtInfoPanePage(page)->isVisible());

        context()->setCurrentView(CurrentViewIndex::Chats);
        QVERIFY(showsChats());
    }

    void newRoomBringsTheChatsToFront()
    {
        build();
        context()->setCurrentView(CurrentViewIndex::Visitors);
        // The current view is not set back to Chats here; the event of the room's creation alone
        // has to cause the switch.
        context()->model()->roomPool()->createOrUpdateRoom(5, RoomRelationType::Talker, "room", "room",
                                                           RoomStatus::Regular, QString(), true);
        QVERIFY(showsChats());
    }

    void bothChildrenCoverTheWholeArea()
    {
        build();
        // Differs from the 800 by 500 of build(), so a new resize is needed to pass. The info pane
        // is hidden at this point, which covers the sizing of a hidden child as well.
        m_widget->resize(640, 420);
        QCOMPARE(m_widget->topSplitter()->geometry(), QRect(0, 0, 640, 420));
        QCOMPARE(m_widget->infoPane()->geometry(), QRect(0, 0, 640, 420));
    }
};

OC_TEST_MAIN(TestCentralWidget)
#include "tst_CentralWidget.moc"
