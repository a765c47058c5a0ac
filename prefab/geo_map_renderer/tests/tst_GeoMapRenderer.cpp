/*
 * Tests the renderer at two levels: through its public interface, with its timer, thread and
 * implementation object reached as children, and through the render thread on its own. Tests on
 * the fixture follow a request from the immediate image, through the timer and the thread, to the
 * update signal. Where real timing would interfere, they stop the timer, fill the image queue by
 * hand or call the implementation's slots by name.
 */
#include "geo_map_renderer/GeoMapRenderer.h"
#include "geo_map_renderer/impl/GeoMapRendererImpl.h"
#include "geo_map_renderer/impl/RendererThread.h"

#include "MessageCapture.h"
#include "MapTestFixtures.h"
#include "OcTest.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

using namespace geo_map_renderer_impl;

namespace tst_geo_map_renderer_cpp {

// A pixel in the Sahara, on a map image of that size.
QPoint sahara(const QSize& size)
{
    // Latitude 23, longitude 20. On a 480x241 image this is pixel (253, 89).
    return mapPixel(23, 20, size);
}

bool isClose(const QColor& a, const QColor& b)
{
    // Allows a difference of 2 per channel, because a gradient's edge pixel need not hit the end
    // colour exactly. Alpha is not compared.
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

QImage filled(const QSize& size)
{
    // A new QImage has undefined pixels until it is filled.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    return image;
}

// A renderer with handles on its timer, thread and implementation.
struct RendererFixture
{
    // Members are initialised in the order they are declared below, not in the order of this list.
    // The renderer must come first, since the others are looked up in it, and the timer must
    // precede the spy on it.
    RendererFixture()
        : renderer(std::make_unique<GeoMapRenderer>(nullptr))
        , impl(renderer->findChild<GeoMapRendererImpl*>())
        , timer(renderer->findChild<QTimer*>())
        , thread(renderer->findChild<RendererThread*>())
        , updates(renderer.get(), &GeoMapRenderer::geoMapImageUpdated)
        , timeouts(timer, &QTimer::timeout)
    {
    }

    std::unique_ptr<GeoMapRenderer> renderer;
    // The three plain pointers belong to the renderer's object tree and must not be deleted here.
    GeoMapRendererImpl* impl;
    QTimer* timer;
    RendererThread* thread;
    QSignalSpy updates;
    QSignalSpy timeouts;
};

class TestGeoMapRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Walks the whole life of a first request: options alone start nothing, the first size gives a
    // gradient at once and starts timer and thread, and the update signal brings the real map.
    void firstRequestGetsThePlaceholderThenTheMap()
    {
        RendererFixture f;
        QVERIFY(f.impl && f.timer && f.thread);
        QVERIFY(f.timer->isSingleShot());
        QCOMPARE(f.timer->interval(), 300);
        f.renderer->setOptions(optionsWithSwitchesOff());
        QVERIFY(!f.timer->isActive()); // no size asked for yet: only stored
        QVERIFY(!f.thread->isRunning());

        const QSize size(480, 241);
        const GeoMapImage& placeholder = f.renderer->image(size);
        QCOMPARE(placeholder.image().size(), size);
        QCOMPARE(placeholder.image().format(), QImage::Format_ARGB32_Premultiplied);
        const GeoMapRendererColors& colors = f.renderer->options().m_colors;
        // Rows 0 and 240 are the first and last of the 241 rows, where the gradient is nearest to
        // its end colours.
        QVERIFY(isClose(placeholder.image().pixelColor(240, 0), colors.m_oceanTopColor));
        QVERIFY(isClose(placeholder.image().pixelColor(240, 240), colors.m_oceanBottomColor));
        QVERIFY(f.timer->isActive());
        QVERIFY(f.thread->isRunning());

        // The wait runs the event loop, without which the timer could not fire.
        QVERIFY(f.updates.wait(10000));
        QCOMPARE(f.timeouts.size(), 1);
        const GeoMapImage& rendered = f.renderer->image(size);
        QCOMPARE(rendered.image().size(), size);
        QCOMPARE(rendered.image().pixelColor(sahara(size)).rgb(), colors.m_landColor.rgb());
        // The image already has the asked size: nothing more to render.
        QVERIFY(!f.timer->isActive());
        // Compares addresses: a repeated request for the same size returns the same stored object.
        QCOMPARE(&f.renderer->image(size), &rendered);
        QVERIFY(!f.timer->isActive());

        // Equal options still render again.
        f.renderer->setOptions(f.renderer->options());
        QVERIFY(f.timer->isActive());
    }

    void burstOfResizesGivesOneRenderOfTheLastSize()
    {
        RendererFixture f;
        f.renderer->setOptions(optionsWithSwitchesOff());
        QSize size;
        for (int i = 0; i < 10; ++i) {
            // Sizes run from 200x100 to 290x145. The loop does not return to the event loop, so
            // all ten requests are made before the timer can fire.
            size = QSize(200 + 10 * i, 100 + 5 * i);
            QCOMPARE(f.renderer->image(size).image().size(), size);
        }
        QVERIFY(f.updates.wait(10000));
        QCOMPARE(f.timeouts.size(), 1);
        // One update for ten requests, and the pixel check below uses the last size, so the
        // earlier sizes were not rendered separately.
        QCOMPARE(f.updates.size(), 1);
        const GeoMapImage& image = f.renderer->image(size);
        QCOMPARE(image.image().pixelColor(sahara(size)).rgb(), f.renderer->options().m_colors.m_landColor.rgb());
        QVERIFY(!f.timer->isActive());

        // A new size is served at once from the rendered image, and rendered.
        const QSize larger(640, 321);
        QCOMPARE(f.renderer->image(larger).image().size(), larger);
        QVERIFY(f.timer->isActive());
    }

    void emptySizesGiveTheNullImage()
    {
        RendererFixture f;
        QVERIFY(f.renderer->image(QSize(0, 0)).isNull());
        QVERIFY(!f.timer->isActive());
        // Even a request for an empty size starts the thread; only the timer stays idle.
        QVERIFY(f.thread->isRunning());

        // Once an image exists, an empty size still gives the null image
        // instead of an empty one, and nothing is scheduled.
        QVERIFY(!f.renderer->image(QSize(100, 50)).isNull());
        // The valid request above started the timer. Stopping it lets the checks in the loop show
        // whether an empty size starts it again.
        f.timer->stop();
        for (const QSize empty : {QSize(0, 50), QSize(100, 0), QSize(0, 0)}) {
            QVERIFY(f.renderer->image(empty).isNull());
            QVERIFY(!f.timer->isActive());
        }
        QCOMPARE(f.renderer->image(QSize(100, 50)).image().size(), QSize(100, 50));
    }

    void renderWithoutASizeIsRefused()
    {
        RendererFixture f;
        MessageCapture capture;
        // Called by name, so the slot must stay known to the meta-object system; otherwise
        // invokeMethod returns false and the test fails here.
        QVERIFY(QMetaObject::invokeMethod(f.impl, "render"));
        QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Invalid m_imageSize")));
        QVERIFY(f.thread->tasks().isEmpty());
    }

    void onlyTheNewestImageIsDelivered()
    {
        RendererFixture f;
        f.renderer->image(QSize(10, 10));
        // Keeps a real render from adding its own image to the queue filled below.
        f.timer->stop();
        const QImage older = filled(QSize(30, 20));
        const QImage newer = filled(QSize(40, 20));
        f.thread->images().push(older);
        f.thread->images().push(newer);

        QVERIFY(QMetaObject::invokeMethod(f.impl, "onRenderingDone"));
        QCOMPARE(f.updates.size(), 1);
        QVERIFY(f.thread->images().isEmpty());
        const GeoMapImage& delivered = f.renderer->image(QSize(40, 20));
        // Equal cache keys mean shared pixel data: the image was passed on as it was, not scaled
        // or copied.
        QCOMPARE(delivered.image().cacheKey(), newer.cacheKey());
        QVERIFY(!f.timer->isActive());

        // The first call emptied the queue, so a second one finds no image and must not signal
        // again.
        QVERIFY(QMetaObject::invokeMethod(f.impl, "onRenderingDone"));
        QCOMPARE(f.updates.size(), 1);
    }

    void renderThreadTakesOnlyTheNewestTask()
    {
        RendererThread thread(nullptr);
        QSignalSpy done(&thread, &RendererThread::renderingDone);
        // Both tasks are queued before the thread starts, so its first look at the queue finds
        // them together and the 50x25 one is dropped.
        thread.addTask(RenderingTask(QSize(50, 25), optionsWithSwitchesOff()));
        thread.addTask(RenderingTask(QSize(60, 30), optionsWithSwitchesOff()));
        thread.start();
        QVERIFY(done.wait(10000));
        const QList<QImage> images = thread.images().takeAll();
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first().size(), QSize(60, 30));
        QCOMPARE(images.first().format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(thread.tasks().isEmpty());
    }

    void aNullImageIsNotDelivered()
    {
        RendererThread thread(nullptr);
        QSignalSpy done(&thread, &RendererThread::renderingDone);
        // A 0x0 size is accepted by the task but gives a null QImage, which must produce no
        // signal.
        thread.addTask(RenderingTask(QSize(0, 0), optionsWithSwitchesOff()));
        thread.start();
        // The empty task must be taken before the next is queued. Otherwise it would be dropped as
        // the older of two and its null image never made.
        QTRY_VERIFY_WITH_TIMEOUT(thread.tasks().isEmpty(), 10000);
        thread.addTask(RenderingTask(QSize(60, 30), optionsWithSwitchesOff()));
        QVERIFY(done.wait(10000));
        QCOMPARE(done.size(), 1);
        const QList<QImage> images = thread.images().takeAll();
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first().size(), QSize(60, 30));
    }

    void destructionWaitsForARunningRender()
    {
        // Destroying the thread object while it renders must block until the render is finished,
        // which the flag set by the signal proves.
        auto thread = std::make_unique<RendererThread>(nullptr);
        std::atomic<bool> rendered = false;
        // A direct connection runs the lambda in the emitting thread. A queued one would need this
        // thread's event loop, which is not running during the destructor. The flag is atomic
        // because two threads use it.
        connect(
            thread.get(), &RendererThread::renderingDone, thread.get(), [&]() { rendered = true; },
            Qt::DirectConnection);
        // Twice the 2404x1207 map on both axes, with default options, to make the render long
        // enough to be still running at the reset.
        thread->addTask(RenderingTask(QSize(4808, 2414), GeoMapRendererOptions()));
        thread->start();
        // Once the task is taken the thread renders it to the end.
        QTRY_VERIFY_WITH_TIMEOUT(thread->tasks().isEmpty(), 10000);
        thread.reset();
        QVERIFY(rendered);
    }
};

} // namespace tst_geo_map_renderer_cpp

OC_TEST_GUI_MAIN(tst_geo_map_renderer_cpp::TestGeoMapRenderer)

#include "tst_GeoMapRenderer.moc"
