/*
 * Tests the animation that slides one carousel page out and the next one in. The carousel creates
 * the animator as its child when a slide starts, and the tests find it there with findChild. Its
 * timer is then stopped and fired by hand through tick(), so a given step is reached without
 * waiting and the picture at that step can be examined. The animator removes itself after its last
 * step, so its end is polled for. A final test saves the states before, during and after a slide
 * as one image.
 */
#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTitleBar.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTransitionAnimator.h"

#include "MiddleTestUtil.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace tst_carousel_widget_transition_animator_cpp {

// A child widget doesn't paint its palette's window colour by itself, so autoFillBackground is
// needed for the page to show as a solid area.
QWidget* solidPage(const QColor& color)
{
    auto* page = new QWidget;
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, color);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    return page;
}

// Advances the slide by its own timer's ticks, without waiting.
void tick(CarouselWidgetTransitionAnimator* animator, int count)
{
    // Stopping the timer keeps real timeouts from adding steps between the manual ones. The signal
    // is invoked by name because QTimer::timeout is private to QTimer, and the connected slots run
    // before the call returns.
    animator->timer()->stop();
    for (int i = 0; i < count; ++i)
        QMetaObject::invokeMethod(animator->timer(), "timeout");
}

// Renders just the animator, so pixel positions in the image count from its own top left corner.
QImage renderAnimator(CarouselWidgetTransitionAnimator* animator)
{
    QImage image(animator->size(), QImage::Format_RGB32);
    animator->render(&image);
    return image;
}

} // namespace tst_carousel_widget_transition_animator_cpp

class TestCarouselWidgetTransitionAnimator : public QObject
{
    Q_OBJECT

private slots:
    void easing_data();
    void easing();
    void nullArgumentsStartNothing();
    void slideDirection_data();
    void slideDirection();
    void endsAfterThirtyTicks();
    void screenshots_data();
    void screenshots();
};

void TestCarouselWidgetTransitionAnimator::easing_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("offset");
    QTest::newRow("start") << 0 << 0;
    // A linear slide would be at 30 here and at 100 in the next row; the easing gives 0 and 43.
    QTest::newRow("slow start") << 3 << 0;
    QTest::newRow("a third") << 10 << 43;
    // The exact half of 300 would be 150, so 149 pins down that the offset is truncated and not
    // rounded.
    QTest::newRow("middle, truncated") << 15 << 149;
    QTest::newRow("slow end") << 27 << 299;
    QTest::newRow("end") << 30 << 300;
}

void TestCarouselWidgetTransitionAnimator::easing()
{
    QFETCH(int, step);
    QFETCH(int, offset);
    QCOMPARE(CarouselWidgetTransitionAnimator::offsetAt(step, 300), offset);
}

void TestCarouselWidgetTransitionAnimator::nullArgumentsStartNothing()
{
    CarouselWidget carousel;
    QWidget page;
    CarouselWidgetTransitionAnimator::animate(nullptr, &page, &carousel);
    CarouselWidgetTransitionAnimator::animate(&page, nullptr, &carousel);
    // With either page missing, no animator is created at all, so none is left as a child of the
    // carousel.
    QVERIFY(!carousel.findChild<CarouselWidgetTransitionAnimator*>());
}

void TestCarouselWidgetTransitionAnimator::slideDirection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("forward");
    QTest::newRow("page 0 to page 2: to the left") << 0 << 2 << true;
    QTest::newRow("page 2 to page 0: to the right") << 2 << 0 << false;
}

void TestCarouselWidgetTransitionAnimator::slideDirection()
{
    using namespace tst_carousel_widget_transition_animator_cpp;
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, forward);
    CarouselWidget carousel;
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue};
    for (const QColor& color : colors)
        carousel.addWidget(solidPage(color));
    carousel.resize(300, 100);
    // The starting page is set before the carousel is shown, so it is already in place when the
    // slide begins.
    carousel.setCurrentWidget(carousel.widgetAt(from));
    carousel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&carousel));
    carousel.slideToWidget(carousel.widgetAt(to));
    auto* animator = carousel.findChild<CarouselWidgetTransitionAnimator*>();
    QVERIFY(animator);
    QCOMPARE(animator->isForward(), forward);
    QCOMPARE(animator->geometry(), carousel.pageRect());
    // Starting the slide already takes the first step. The 14 ticks that follow bring it to 15,
    // half of the 30 steps.
    QCOMPARE(animator->step(), 1);
    tick(animator, 14);
    QCOMPARE(animator->step(), 15);
    const QImage image = renderAnimator(animator);
    // Half way: the outgoing page covers one half, the incoming the other.
    const QColor left = forward ? colors[from] : colors[to];
    // In a forward slide the old page leaves to the left and the new one enters from the right.
    // Backward, the two sides swap.
    const QColor right = forward ? colors[to] : colors[from];
    // At step 15 the pages meet about the middle of the 300 pixels, as the offset is 149. The
    // probes at 140 and 160 lie close to that edge on either side, and those at 10 and 290 near
    // the outer borders.
    QCOMPARE(image.pixelColor(10, 50).rgb(), left.rgb());
    QCOMPARE(image.pixelColor(140, 50).rgb(), left.rgb());
    QCOMPARE(image.pixelColor(160, 50).rgb(), right.rgb());
    QCOMPARE(image.pixelColor(290, 50).rgb(), right.rgb());
}

void TestCarouselWidgetTransitionAnimator::endsAfterThirtyTicks()
{
    using namespace tst_carousel_widget_transition_animator_cpp;
    CarouselWidget carousel;
    carousel.addWidget(solidPage(Qt::red));
    carousel.addWidget(solidPage(Qt::blue));
    carousel.resize(200, 100);
    carousel.show();
    carousel.slideForward();
    // The animator deletes itself, so a QPointer is needed to see that safely.
    QPointer<CarouselWidgetTransitionAnimator> animator = carousel.findChild<CarouselWidgetTransitionAnimator*>();
    QVERIFY(animator);
    QCOMPARE(animator->timer()->interval(), 10);
    // Step 1 from the start plus 29 ticks makes 30. The animator is still visible at that step,
    // and it takes one more tick to end it.
    tick(animator, 29);
    QCOMPARE(animator->step(), 30);
    QVERIFY(animator->isVisible());
    tick(animator, 1);
    QTRY_VERIFY(animator.isNull());
    // The real page is in place underneath.
    QVERIFY(carousel.widgetAt(1)->isVisible());
}

void TestCarouselWidgetTransitionAnimator::screenshots_data()
{
    rendering::addPaletteRows();
}

void TestCarouselWidgetTransitionAnimator::screenshots()
{
    using namespace tst_carousel_widget_transition_animator_cpp;
    QFETCH(bool, dark);
    // Declared before the window and therefore destroyed after it, since fillWithPalette is given
    // a pointer to it.
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* carousel = new CarouselWidget(&window);
    auto* bar = new CarouselWidgetTitleBar(carousel);
    bar->setForwardButtonAllowed(false);
    carousel->setTitleBar(bar);
    carousel->setWindowTitle(QStringLiteral("Options"));
    layout->addWidget(carousel);

    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    for (const char* name : {"General settings of the console", "Login and presence", "Notifications and sounds", "Display mode and colours", "Spell checking and dictionaries"})
        listLayout->addWidget(new MLabel(QString::fromLatin1(name), list));
    listLayout->addStretch();
    carousel->addWidget(list);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new MLabel(QStringLiteral("Notifications"), page));
    pageLayout->addWidget(new MCheckBox(QStringLiteral("Play a sound for new chats"), page));
    pageLayout->addWidget(new MCheckBox(QStringLiteral("Show a corner notification"), page));
    pageLayout->addWidget(new QLineEdit(QStringLiteral("chime.wav"), page));
    pageLayout->addStretch();
    carousel->addWidget(page);

    window.resize(420, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage first = window.grab().toImage();
    carousel->slideForward();
    auto* animator = carousel->findChild<CarouselWidgetTransitionAnimator*>();
    QVERIFY(animator);
    // Step 1 plus 9 ticks is step 10, where the offset is about a seventh of the width (43 of
    // 300). The picture shows both pages, with the old one still taking up most of it.
    tick(animator, 9);
    const QImage sliding = window.grab().toImage();
    // From step 10, 20 ticks reach step 30 and the next one ends the slide. The loop still reads
    // animator->timer() for the 9 ticks left, so the ended animator must stay alive until the
    // event loop runs.
    tick(animator, 30);
    QTRY_VERIFY(!carousel->findChild<CarouselWidgetTransitionAnimator*>());
    const QImage second = window.grab().toImage();

    // Three pictures side by side with two gaps of 8 pixels: at a width of 420 that is 3 * 420 +
    // 16 = 1276, with the pictures starting at 0, 428 and 856.
    QImage sheet(first.width() * 3 + 16, first.height(), QImage::Format_RGB32);
    sheet.fill(dark ? Qt::black : Qt::gray);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, first);
    painter.drawImage(first.width() + 8, 0, sliding);
    painter.drawImage(2 * first.width() + 16, 0, second);
    // Ends painting on the sheet before it is read for saving.
    painter.end();
    QVERIFY(rendering::saveScreenshot(sheet, QStringLiteral("qtaux_widgets_middle_carousel"), dark));
}

OC_TEST_MAIN(TestCarouselWidgetTransitionAnimator)
#include "tst_CarouselWidgetTransitionAnimator.moc"
