#include "MapTestFixture.h"

#include "geo_location_map_view/impl/Scene.h"
#include "geo_location_map_view/impl/SceneCommand.h"
#include "geo_location_map_view/impl/SceneModel.h"
#include "geo_location_map_view/impl/Theme.h"

#include "OcTest.h"

#include "geo_map_renderer/GeoMapImage.h"
#include "execution_monitor/MonitoredThread.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace geo_location_map_view_impl;
using namespace geo_map_view_test;

// The scene on a thread of its own, as the view runs it: commands that wait
// for the first tick, compositions of each tick and of each new map image,
// and the end with the thread.
class TestScene : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MonitoredThread> m_thread;
    QPointer<Scene> m_scene;

    static GeoMapImage map(int width, QRgb colour = 0xff102030)
    {
        QImage image(width, width / 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return GeoMapImage(image);
    }

    // Moves the scene to its thread and starts its ticks there.
    void startScene()
    {
        m_scene->moveToThread(m_thread.get());
        connect(m_thread.get(), &QThread::finished, m_scene, &QObject::deleteLater);
        m_thread->start();
        QTimer::singleShot(0, m_scene, &Scene::start);
    }

private slots:
    void init()
    {
        m_thread = std::make_unique<MonitoredThread>();
        m_scene = new Scene();
    }

    void cleanup()
    {
        m_thread->quit();
        m_thread->wait();
        QVERIFY(m_scene.isNull());
        m_thread.reset();
    }

    void commandsWaitForTheFirstTick()
    {
        m_scene->setGeoMapImage(map(200));
        m_scene->setGeoMapImage(map(100));
        m_scene->setVisitors({visitor(1, 10, 10)});
        m_scene->updateVisitors({visitor(2, 20, 20)}, {}, {}, 40);
        QCOMPARE(m_scene->queuedCommandTypes(),
                 (QList<int>{SceneCommand::SetGeoMapImage, SceneCommand::SetVisitors, SceneCommand::UpdateVisitors}));
        QVERIFY(m_scene->viewportImage().isNull());
        QSignalSpy updated(m_scene, &Scene::updated);
        startScene();
        QVERIFY(updated.wait());
        QCOMPARE(m_scene->viewportImage().size(), QSize(100, 50));
        QTRY_VERIFY(m_scene->queuedCommandTypes().isEmpty());
        int visitors = 0;
        runOnThreadOf(m_scene, [&] { visitors = int(m_scene->findChild<SceneModel*>()->visitorItems().size()); });
        QCOMPARE(visitors, 2);
    }

    void ticksComposeOnlyWhenSomethingChanged()
    {
        QSignalSpy updated(m_scene, &Scene::updated);
        startScene();
        // Without a map every tick composes a null frame.
        QTRY_VERIFY(updated.size() >= 3);
        QVERIFY(m_scene->viewportImage().isNull());

        // With a map and no animation the frame is composed once, and again
        // for the next map.
        m_scene->setGeoMapImage(map(100, 0xff00ff00));
        QTRY_COMPARE(m_scene->viewportImage().size(), QSize(100, 50));
        runOnThreadOf(m_scene, [] {});
        const qsizetype settled = updated.size();
        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(QMetaObject::invokeMethod(m_scene, "onService", Qt::BlockingQueuedConnection));
        QCOMPARE(updated.size(), settled);
        m_scene->setGeoMapImage(map(60));
        QVERIFY(updated.wait());
        QCOMPARE(m_scene->viewportImage().size(), QSize(60, 30));
    }

    void endsWithCommandsStillQueued()
    {
        startScene();
        runOnThreadOf(m_scene, [] {});
        m_scene->setGeoMapImage(map(100));
        m_scene->setVisitors({visitor(1, 10, 10)});
        m_thread->quit();
        m_thread->wait();
        QVERIFY(m_scene.isNull());
    }
};

OC_TEST_MAIN(TestScene)
#include "tst_Scene.moc"
