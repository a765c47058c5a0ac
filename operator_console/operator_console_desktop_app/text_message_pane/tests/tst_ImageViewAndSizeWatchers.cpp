/*
 * Checks how a picture is drawn in a view of another size, and how the viewport size of a scroll
 * area is followed. The picture tests resize the view, render it with grab(), and then read both
 * the pixels and the scaled image that painting left behind. The watcher tests ask for a watcher
 * by widget and follow its size, its signal and its end, which needs a running event loop.
 */
#include "text_message_pane/impl/ImageViewWidget.h"
#include "text_message_pane/impl/ScrollAreaViewportSizeWatcher.h"

#include "OcTest.h"
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace text_message_pane_impl;

class TestImageViewAndSizeWatchers : public QObject
{
    Q_OBJECT

private slots:
    void imageView_data();
    void imageView();
    void nullImageView();
    void scalesOnceForOneSize();
    void viewportWatcher();
    void watcherWithoutScrollAreaGoesAway();
};

void TestImageViewAndSizeWatchers::imageView_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRect>("drawn");
    // The view is 300 x 200. A 100 x 50 picture keeps its size at ((300 - 100) / 2, (200 - 50) /
    // 2) = (100, 75).
    QTest::newRow("smaller: own size, centred") << QSize(100, 50) << QRect(100, 75, 100, 50);
    // Halved to 300 x 150 to fit the width, which leaves (200 - 150) / 2 = 25 above.
    QTest::newRow("larger: shrunk, centred") << QSize(600, 300) << QRect(0, 25, 300, 150);
    QTest::newRow("taller: shrunk, centred") << QSize(100, 400) << QRect(125, 0, 50, 200);
}

void TestImageViewAndSizeWatchers::imageView()
{
    QFETCH(QSize, imageSize);
    QFETCH(QRect, drawn);
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ImageViewWidget view(image);
    QCOMPARE(view.sizeHint(), imageSize);
    QCOMPARE(view.minimumSizeHint(), imageSize);
    view.resize(300, 200);
    // Pixels are read at widget coordinates, which match only at a device pixel ratio of 1.
    const QImage shot = view.grab().toImage();
    QCOMPARE(view.scaledImage().size(), drawn.size());
    QCOMPARE(shot.pixelColor(drawn.center()), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(drawn.topLeft()), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(drawn.bottomRight()), QColor(Qt::red));
    // Without a margin on this side there is no outside pixel to read.
    if (drawn.left() > 0)
        QVERIFY(shot.pixelColor(drawn.left() - 1, drawn.center().y()) != QColor(Qt::red));
    if (drawn.top() > 0)
        QVERIFY(shot.pixelColor(drawn.center().x(), drawn.top() - 1) != QColor(Qt::red));
}

void TestImageViewAndSizeWatchers::nullImageView()
{
    // Braces, because parentheses around QImage() would declare a function.
    ImageViewWidget view{QImage()};
    QCOMPARE(view.sizeHint(), QSize(0, 0));
    view.resize(50, 50);
    view.grab();
    QVERIFY(view.scaledImage().isNull());
}

void TestImageViewAndSizeWatchers::scalesOnceForOneSize()
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::green);
    ImageViewWidget view(image);
    view.resize(100, 100);
    view.grab();
    // An equal key after the second grab means that the scaled image was reused, not made again.
    const qint64 key = view.scaledImage().cacheKey();
    view.grab();
    QCOMPARE(view.scaledImage().cacheKey(), key);
    view.resize(200, 200);
    view.grab();
    QCOMPARE(view.scaledImage().size(), QSize(200, 200));
}

void TestImageViewAndSizeWatchers::viewportWatcher()
{
    QScrollArea area;
    auto* inner = new QWidget;
    auto* served = new QWidget(inner);
    area.setWidget(inner);
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    ScrollAreaViewportSizeWatcher* watcher = ScrollAreaViewportSizeWatcher::findOrCreate(served);
    QCOMPARE(ScrollAreaViewportSizeWatcher::findOrCreate(served), watcher);
    QCOMPARE(ScrollAreaViewportSizeWatcher::find(served), watcher);
    // Watchers belong to the exact widget asked for, not to its parent inside the same scroll
    // area.
    QCOMPARE(ScrollAreaViewportSizeWatcher::find(inner), nullptr);
    QCOMPARE(watcher->viewportSize(), area.viewport()->size());

    QSignalSpy changed(watcher, &ScrollAreaViewportSizeWatcher::changed);
    // A move leaves the viewport size alone, so it must not emit.
    area.move(40, 40);
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);
    area.resize(320, 260);
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(watcher->viewportSize(), area.viewport()->size());
}

void TestImageViewAndSizeWatchers::watcherWithoutScrollAreaGoesAway()
{
    QWidget lonely;
    QPointer<ScrollAreaViewportSizeWatcher> watcher = ScrollAreaViewportSizeWatcher::findOrCreate(&lonely);
    QVERIFY(watcher);
    QCOMPARE(watcher->viewportSize(), QSize(0, 0));
    // Deletion comes from the event loop, so the watcher is still usable right after creation.
    QTRY_VERIFY(watcher.isNull());
    QCOMPARE(ScrollAreaViewportSizeWatcher::findOrCreate(nullptr), nullptr);
}

OC_TEST_MAIN(TestImageViewAndSizeWatchers)
#include "tst_ImageViewAndSizeWatchers.moc"
