/*
 * Tests the map view in a real window against a fake view model and a profile of its own. Settings
 * and palette changes reach the renderer through the configurator on the test's thread, so they
 * are checked directly. Visitor updates and new sizes go to the scene, which lives on a thread of
 * its own: its results are awaited with a timeout, and its model is read by running a function on
 * that thread. The last tests end the thread or delete the view and check what is left.
 */
#include "MapViewFixture.h"

#include "geo_location_map_view/impl/Configurator.h"
#include "geo_location_map_view/impl/ContextMenu.h"
#include "geo_location_map_view/impl/SceneModel.h"

#include "LoadedMachineWait.h"
#include "OcTest.h"

#include "geo_map_renderer/GeoMapRenderer.h"
#include "execution_monitor/MonitoredThread.h"
#include "application_config_core/ProfileUpdatedEvent.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <limits>

using namespace geo_location_map_view_impl;
using namespace geo_map_view_test;

// The map view: the size it asks the renderer for and where it paints the
// frame, the new-visitor pins it asks for, the configurator and the context
// menu, and its end with the scene thread.
class TestGeoLocationMapView : public QObject
{
    Q_OBJECT

private:
    // The configurator has no meta-object of its own, so findChild cannot
    // tell it apart.
    static Configurator* configurator(GeoLocationMapViewImpl* view)
    {
        // Looks at direct children only. The callers use the result unchecked, so the view must
        // have a configurator by then.
        for (QObject* child : view->children()) {
            if (auto* configurator = dynamic_cast<Configurator*>(child))
                return configurator;
        }
        return nullptr;
    }

    // The frame counts of the scene's running pins, read on its thread.
    static QList<int> pinFrameCounts(GeoLocationMapViewImpl* view)
    {
        QList<int> counts;
        // The call blocks until the function has run, which keeps the captured list valid and the
        // pins unchanged while they are read. It needs the scene thread's event loop running, and
        // would deadlock if called from that thread.
        runOnThreadOf(view->scene(), [&] {
            for (const NewMarkItem& item : view->scene()->findChild<SceneModel*>()->newMarkItems())
                counts << item.m_frameCount;
        });
        return counts;
    }

    static ContextMenu* openedMenu()
    {
        // Returns the first menu found, so an earlier one has to be gone before a test looks for
        // its successor.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = dynamic_cast<ContextMenu*>(widget))
                return menu;
        }
        return nullptr;
    }

private slots:
    void imageSizeRule_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("image");
        // The width is at most 2.8 times the height: 300 * 2.8 = 840, which leaves part of the
        // 1000 unused.
        QTest::newRow("wide") << QSize(1000, 300) << 1.0 << QSize(840, 300);
        // The height is at most 0.7 times the width: 1000 * 0.7 = 700, and 600 * 0.7 = 420 in the
        // next row.
        QTest::newRow("tall") << QSize(1000, 800) << 1.0 << QSize(1000, 700);
        QTest::newRow("narrow") << QSize(600, 1000) << 1.0 << QSize(600, 420);
        QTest::newRow("1.5") << QSize(1000, 600) << 1.5 << QSize(1500, 900);
        // Shows the rounding: 301 * 2.8 = 842.8 is cut to 842 before scaling, and 842 * 1.5 =
        // 1263. The height is 301 * 1.5 = 451.5, rounded to 452.
        QTest::newRow("1.5, wide") << QSize(1001, 301) << 1.5 << QSize(1263, 452);
        // With either side 0 the size is 0 by 0, never an image with one empty side.
        QTest::newRow("no height") << QSize(500, 0) << 1.0 << QSize(0, 0);
        QTest::newRow("no width") << QSize(0, 500) << 1.5 << QSize(0, 0);
    }

    void imageSizeRule()
    {
        QFETCH(QSize, view);
        QFETCH(double, ratio);
        QFETCH(QSize, image);
        QCOMPARE(GeoLocationMapViewImpl::geoMapImageSize(view, ratio), image);
    }

    void imagePlacement_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QRect>("image");
        // The image is centred in the space left over: (1000 - 840) / 2 = 80 from the left, and
        // below (800 - 700) / 2 = 50 and (1000 - 420) / 2 = 290 from the top.
        QTest::newRow("wide") << QSize(1000, 300) << QRect(80, 0, 840, 300);
        QTest::newRow("tall") << QSize(1000, 800) << QRect(0, 50, 1000, 700);
        QTest::newRow("narrow") << QSize(600, 1000) << QRect(0, 290, 600, 420);
    }

    void imagePlacement()
    {
        QFETCH(QSize, view);
        QFETCH(QRect, image);
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(view);
        QImage frame;
        // The rectangles are in view coordinates but serve as device pixels here, so the numbers
        // hold for a device pixel ratio of 1.
        const QImage painted = paintedView(map, image.size(), &frame);
        QVERIFY(!painted.isNull());
        const QPoint mid = image.center();
        QCOMPARE(painted.pixel(image.topLeft()), frame.pixel(0, 0));
        // QRect's bottomRight() is the last pixel inside: for the wide view 80 + 840 - 1 = 919.
        // This and the top left corner together show that the frame is neither shifted nor scaled.
        QCOMPARE(painted.pixel(image.bottomRight()), frame.pixel(frame.width() - 1, frame.height() - 1));
        if (image.left() > 0) {
            QCOMPARE(painted.pixel(image.left() - 1, mid.y()), w.background());
            // right() + 1 is the first pixel outside the image, 920 for the wide view, and has to
            // show the palette's background.
            QCOMPARE(painted.pixel(image.right() + 1, mid.y()), w.background());
        }
        if (image.top() > 0) {
            QCOMPARE(painted.pixel(mid.x(), image.top() - 1), w.background());
            QCOMPARE(painted.pixel(mid.x(), image.bottom() + 1), w.background());
        }
    }

    void emptyViewShowsTheBackground()
    {
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(QSize(400, 200));
        QTRY_COMPARE_WITH_TIMEOUT(map->scene()->viewportImage().size(), QSize(400, 200), kLoadedMachineWaitMs);
        // A view without width has no frame at all, and must get one again as soon as it has an
        // area: 300 by 300 gives 300 by 210.
        map->resize(0, 200);
        QTRY_VERIFY_WITH_TIMEOUT(map->scene()->viewportImage().isNull(), kLoadedMachineWaitMs);
        map->resize(300, 300);
        QTRY_COMPARE_WITH_TIMEOUT(map->scene()->viewportImage().size(), QSize(300, 210), kLoadedMachineWaitMs);
    }

    void newVisitorFrames_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("frames");
        // Pins run at 20 frames a second: 30 seconds make 600 frames.
        QTest::newRow("default") << false << 30 << 600;
        // While the visitor pool is loading, visitors are not new arrivals, so they get 0 frames,
        // which means no pin.
        QTest::newRow("loading") << true << 30 << 0;
        QTest::newRow("0") << false << 0 << 0;
        QTest::newRow("negative") << false << -4 << 0;
        // 214748364 seconds at 20 frames each would be 4294967280 frames, beyond an int, so the
        // count stops at the largest int.
        QTest::newRow("too long for an int") << false << std::numeric_limits<qint32>::max() / 10
                                             << std::numeric_limits<int>::max();
    }

    void newVisitorFrames()
    {
        QFETCH(bool, loading);
        QFETCH(int, interval);
        QFETCH(int, frames);
        QCOMPARE(GeoLocationMapViewImpl::newVisitorMarkFrames(loading, interval), frames);
    }

    void newVisitorPinsFollowLoadingAndSettings()
    {
        MapViewWindow w;
        // Present before the view is made, this visitor is on the map from the start and gets no
        // pin.
        w.viewModel()->m_items = {visitor(1, 10, 10)};
        GeoLocationMapViewImpl* map = w.createView(QSize(400, 200));
        w.viewModel()->m_loading = true;
        w.viewModel()->send({visitor(2, 20, 20)});
        w.viewModel()->m_loading = false;
        w.viewModel()->send({visitor(3, 30, 30)});
        // A changed interval counts from the next update on.
        w.settings().change([](GeoLocationMapConfig* c) { c->m_showNewVisitorToolTipIntervalSec = 20; });
        w.viewModel()->send({visitor(4, 40, 40)});
        // Visitor 2 came during loading and has no pin; visitor 3 has 30 * 20 = 600 frames and
        // visitor 4 has 20 * 20 = 400. The wait is needed because updates reach the scene on its
        // own thread.
        QTRY_COMPARE_WITH_TIMEOUT(pinFrameCounts(map), (QList<int>{600, 400}), kLoadedMachineWaitMs);
        int visitors = 0;
        runOnThreadOf(map->scene(), [&] { visitors = int(map->scene()->findChild<SceneModel*>()->visitorItems().size()); });
        // Loading holds back the pin, not the visitor: the first one and the three sent are all in
        // the scene.
        QCOMPARE(visitors, 4);
    }

    void configuratorFollowsSettingsAndPalette()
    {
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(QSize(400, 200));
        GeoMapRenderer* renderer = map->renderer();
        QCOMPARE(renderer->options().m_colors, GeoMapRendererColors(*w.palette()));
        QVERIFY(renderer->options().m_showGrid);

        w.settings().change([](GeoLocationMapConfig* c) {
            c->m_showGrid = false;
            c->m_colorizeTimeZones = false;
        });
        // No wait is needed, since change() has already run the event loop that delivers the
        // profile's update.
        QVERIFY(!renderer->options().m_showGrid);
        QVERIFY(!renderer->options().m_colorizeTimeZones);
        QVERIFY(renderer->options().m_showClocksTimeZones);

        // Configuring starts from time 0; an update of another kind leaves
        // the options alone, a change of the interval alone configures.
        configurator(map)->onClockTimer();
        QVERIFY(renderer->options().m_timeMSecsSinceEpoch != 0);
        Profile* profile = w.settings().profile();
        emit profile->profileUpdated(ProfileUpdatedEvent(profile, profile->configSections()));
        QVERIFY(renderer->options().m_timeMSecsSinceEpoch != 0);
        w.settings().change([](GeoLocationMapConfig* c) { c->m_showNewVisitorToolTipIntervalSec = 5; });
        QCOMPARE(renderer->options().m_timeMSecsSinceEpoch, qint64(0));

        w.palette()->buildDark(QColor(0x80, 0x80, 0x80));
        QCOMPARE(renderer->options().m_colors, GeoMapRendererColors(*w.palette()));
        // Without this, the comparison above would also pass for a renderer left on the default
        // palette, if the two had equal colours.
        QVERIFY(!(renderer->options().m_colors == GeoMapRendererColors(*MPalette::defaultPalette())));
    }

    void clockTimer()
    {
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(QSize(400, 200));
        Configurator* c = configurator(map);
        // A QPointer, so that the timer's deletion can be seen further down.
        QPointer<QTimer> timer = c->clockTimer();
        QVERIFY(timer != nullptr);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);

        // The first tick hands over the time; later ones only a new minute.
        GeoMapRenderer* renderer = map->renderer();
        c->onClockTimer();
        const qint64 first = renderer->options().m_timeMSecsSinceEpoch;
        QVERIFY(qAbs(first - QDateTime::currentMSecsSinceEpoch()) < 60000);
        c->onClockTimer();
        const qint64 second = renderer->options().m_timeMSecsSinceEpoch;
        // The real clock may pass into a new minute between the two calls, so either an unchanged
        // time or one from another minute is right.
        QVERIFY(second == first || second / 60000 != first / 60000);
        GeoMapRendererOptions old = renderer->options();
        // Two minutes back is certain to be another minute, so the next tick has to hand over the
        // time without the test waiting for one.
        old.m_timeMSecsSinceEpoch = first - 120000;
        renderer->setOptions(old);
        c->onClockTimer();
        QVERIFY(renderer->options().m_timeMSecsSinceEpoch >= first);

        // The timer lives while the night shadow or the clocks show.
        w.settings().change([](GeoLocationMapConfig* cfg) { cfg->m_showClocksTimeZones = false; });
        // The night shadow is still on, so the same timer must go on running.
        QCOMPARE(c->clockTimer(), timer.data());
        w.settings().change([](GeoLocationMapConfig* cfg) { cfg->m_showDayNightShadow = false; });
        QVERIFY(c->clockTimer() == nullptr);
        // clockTimer() is null at once, but the timer object itself may be deleted later from the
        // event loop.
        QTRY_VERIFY_WITH_TIMEOUT(timer.isNull(), kLoadedMachineWaitMs);
        w.settings().change([](GeoLocationMapConfig* cfg) { cfg->m_showClocksTimeZones = true; });
        QVERIFY(c->clockTimer() != nullptr);
        QVERIFY(c->clockTimer()->isActive());
    }

    void contextMenuOpensTheMapsOptionsPage()
    {
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(QSize(400, 200));
        QSignalSpy requested(w.settings().profile(), &Profile::showOptionsWidgetRequested);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), map->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(map, &event);
        QPointer<ContextMenu> menu = openedMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->optionsAction()->text(), QStringLiteral("Options..."));
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), kLoadedMachineWaitMs);
        menu->optionsAction()->trigger();
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().at(0).value<Profile*>(), w.settings().profile());
        // This is the name the options page reports as its own, by which the request says which
        // page to open.
        QCOMPARE(requested.first().at(1).toString(),
                 QStringLiteral("geo_location_map_view_impl::GeoLocationMapOptionsPage"));
        menu->close();
        // Closing the menu deletes it, though not at once. It must be gone before openedMenu() is
        // called again, which could otherwise return this one.
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), kLoadedMachineWaitMs);

        // The menu is a window of its own: when the map goes while it is
        // open, it closes and its entry does nothing.
        QApplication::sendEvent(map, &event);
        QPointer<ContextMenu> second = openedMenu();
        QVERIFY(second != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(second->isVisible(), kLoadedMachineWaitMs);
        delete map;
        // Deleting the map may delete the menu at once or just close it; both are accepted, and
        // the end of the test waits for its deletion.
        QVERIFY(second.isNull() || !second->isVisible());
        if (second)
            second->optionsAction()->trigger();
        // Still the one request from the first menu: triggering the entry of the orphaned menu
        // added none.
        QCOMPARE(requested.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), kLoadedMachineWaitMs);
    }

    // A scene thread that ends before its view (an exception that escaped a
    // tick ends it) leaves the scene to the view, which goes on calling it
    // until it deletes it.
    void sceneOutlivesAnEarlyEndOfItsThread()
    {
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(QSize(400, 200));
        QPointer<Scene> scene = map->scene();
        map->sceneThread()->quit();
        QVERIFY(map->sceneThread()->wait(kLoadedMachineWaitMs));
        QVERIFY(scene);
        // The update, the resize and the painting each involve a scene whose thread no longer
        // runs; a call that waited for that thread would hang the test here.
        w.viewModel()->send({visitor(2, 20, 20)});
        map->resize(420, 210);
        map->grab();
        delete map;
        QVERIFY(scene.isNull());
    }

    void destructionEndsTheSceneThread()
    {
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(QSize(400, 200));
        // Gives the scene an update just before the end, so that the view is deleted while its
        // thread may still have work.
        w.viewModel()->send({visitor(2, 20, 20)});
        QPointer<Scene> scene = map->scene();
        QPointer<MonitoredThread> thread = map->sceneThread();
        delete map;
        // Checked without running the event loop: both the scene and its thread must be gone when
        // the view's destructor returns.
        QVERIFY(scene.isNull());
        QVERIFY(thread.isNull());
    }
};

OC_TEST_MAIN(TestGeoLocationMapView)
#include "tst_GeoLocationMapView.moc"
