/*
 * Checks that CarouselWidgetTitleBar mirrors the state of its carousel and drives it in return.
 * Page changes decide which buttons show, the window title feeds the label, and button clicks move
 * the carousel or close it. The bar takes the carousel in its constructor, but setTitleBar is what
 * places it above the pages. Each test builds a fresh carousel and bar.
 */
#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTitleBar.h"

#include "MiddleTestUtil.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "OcTest.h"
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TestCarouselWidgetTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowPages_data();
    void buttonsFollowPages();
    void titleFollowsWindowTitle();
    void buttonsMoveAndClose();
    void barSitsAbovePages();
    void replacedBarIsDeleted();
};

void TestCarouselWidgetTitleBar::buttonsFollowPages_data()
{
    QTest::addColumn<bool>("forwardAllowed");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");
    QTest::newRow("first page") << true << 0 << false << true;
    QTest::newRow("middle page") << true << 1 << true << true;
    QTest::newRow("last page") << true << 2 << true << false;
    // Forbidding the forward button hides it even where a next page exists. The back button still
    // follows the page, as the next row shows.
    QTest::newRow("first page, no forward") << false << 0 << false << false;
    QTest::newRow("middle page, no forward") << false << 1 << true << false;
}

void TestCarouselWidgetTitleBar::buttonsFollowPages()
{
    QFETCH(bool, forwardAllowed);
    QFETCH(int, current);
    QFETCH(bool, back);
    QFETCH(bool, forward);
    CarouselWidget carousel;
    auto* bar = new CarouselWidgetTitleBar(&carousel);
    carousel.setTitleBar(bar);
    // Set before the pages arrive, so the buttons have to keep the setting through the later
    // insertions and page changes.
    bar->setForwardButtonAllowed(forwardAllowed);
    for (int i = 0; i < 3; ++i)
        carousel.addWidget(new QWidget);
    carousel.setCurrentWidget(carousel.widgetAt(current));
    // The carousel is never shown here, so isVisible() would be false for any button. isHidden()
    // tells whether the button itself was hidden.
    QCOMPARE(!bar->backButton()->isHidden(), back);
    QCOMPARE(!bar->forwardButton()->isHidden(), forward);
    QVERIFY(!bar->closeButton()->isHidden());
}

void TestCarouselWidgetTitleBar::titleFollowsWindowTitle()
{
    CarouselWidget carousel;
    carousel.setWindowTitle(QStringLiteral("Before the bar"));
    auto* bar = new CarouselWidgetTitleBar(&carousel);
    // A title set before the bar was built is not picked up; the label fills on the next title
    // change. The bar is not yet installed with setTitleBar here, so the constructor alone makes
    // that link.
    QCOMPARE(bar->titleLabel()->text(), QString());
    carousel.setWindowTitle(QStringLiteral("Options"));
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Options"));
    QVERIFY(bar->titleLabel()->isElided());
}

void TestCarouselWidgetTitleBar::buttonsMoveAndClose()
{
    CarouselWidget carousel;
    auto* bar = new CarouselWidgetTitleBar(&carousel);
    carousel.setTitleBar(bar);
    carousel.addWidget(new QWidget);
    carousel.addWidget(new QWidget);
    carousel.resize(300, 200);
    carousel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&carousel));
    bar->forwardButton()->click();
    QCOMPARE(carousel.currentIndex(), 1);
    bar->backButton()->click();
    QCOMPARE(carousel.currentIndex(), 0);
    bar->closeButton()->click();
    // The carousel is a top-level window in this test, so closing it hides it.
    QVERIFY(!carousel.isVisible());
}

void TestCarouselWidgetTitleBar::barSitsAbovePages()
{
    CarouselWidget carousel;
    auto* bar = new CarouselWidgetTitleBar(&carousel);
    carousel.setTitleBar(bar);
    auto* page = new QWidget;
    carousel.addWidget(page);
    carousel.resize(300, 200);
    carousel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&carousel));
    // The height is read from the bar, not fixed in the test. With a bar 30 high, the page would
    // get QRect(0, 30, 300, 170).
    const int barHeight = bar->height();
    QVERIFY(barHeight > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, 300, barHeight));
    QCOMPARE(page->geometry(), QRect(0, barHeight, 300, 200 - barHeight));
    QCOMPARE(carousel.pageRect(), page->geometry());
}

void TestCarouselWidgetTitleBar::replacedBarIsDeleted()
{
    CarouselWidget carousel;
    // Watches the first bar, which setTitleBar deletes when another replaces it. The check runs
    // without an event loop in between, so the deletion has to happen within the call. Pointers to
    // a replaced bar are dead afterwards.
    QPointer<CarouselWidgetTitleBar> first = new CarouselWidgetTitleBar(&carousel);
    carousel.setTitleBar(first);
    auto* second = new CarouselWidgetTitleBar(&carousel);
    carousel.setTitleBar(second);
    QVERIFY(first.isNull());
    QCOMPARE(carousel.titleBar(), second);
}

OC_TEST_MAIN(TestCarouselWidgetTitleBar)
#include "tst_CarouselWidgetTitleBar.moc"
