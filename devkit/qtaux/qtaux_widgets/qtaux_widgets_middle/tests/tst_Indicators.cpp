/*
 * Checks the typing dots, the progress spinner, the toolbar separator and a small button style.
 * Most tests concern TypingIndicator: the geometry and pixels of its dots for a given tick, and
 * the clock its instances share. The clock tests count paint events through event filters and set
 * them against tick(), which goes on rising while an indicator is off screen. They run in real
 * time, so they check bounds and relations between indicators rather than exact tick counts.
 */
#include "qtaux_widgets_middle/misc/MButtonStyleLightSmall.h"
#include "qtaux_widgets_middle/misc/ToolBarSeparatorWidget.h"
#include "qtaux_widgets_middle/misc/ProgressSpinner.h"
#include "qtaux_widgets_middle/misc/TypingIndicator.h"
#include "qtaux_widgets_middle/misc/impl/TypingIndicatorClock.h"

#include "OcTest.h"
#include "qtaux_core/time/FrameClock.h"

#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace tst_indicators {

// Calls back on every paint of the widgets it filters.
struct PaintWatcher : QObject
{
    // Must be set before the filter sees a paint event, since calling an empty std::function
    // throws.
    std::function<void(QObject*)> onPaint;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint(watched);
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }
};

} // namespace tst_indicators

class TestIndicators : public QObject
{
    Q_OBJECT

private slots:
    void typingDots();
    void typingDotsOnABackdropAreTheDotsDrawnOnIt_data();
    void typingDotsOnABackdropAreTheDotsDrawnOnIt();
    void typingHeightForWidth_data();
    void typingHeightForWidth();
    void indicatorsAnimateWhileHidden();
    void typingIndicatorsTickTogether();
    void typingTicksPaintOnlyWhatChanges();
    void typingIndicatorsOfAWindowPaintInOnePass();
    void typingIndicatorOffScreenTakesNoTicks_data();
    void typingIndicatorOffScreenTakesNoTicks();
    void spinnerProgressFigure();
    void separatorShape();
    void smallButtonStyle();
};

void TestIndicators::typingDots()
{
    // Width 30 puts the centres 10 apart, and height 10 puts them at y = 5. At tick 0 the first
    // radius is about 10 / 3, and the other two lie about 0.72 below and above it, so the dots are
    // out of step with one another.
    const auto dots = TypingIndicator::dots(30, 10, 1.0, 0);
    QCOMPARE(dots.size(), 3);
    QCOMPARE(dots.at(0).x, 6.0);
    QCOMPARE(dots.at(1).x, 16.0);
    QCOMPARE(dots.at(2).x, 26.0);
    QCOMPARE(dots.at(0).y, 5.0);
    QVERIFY(qAbs(dots.at(0).radius - 3.333) < 0.01);
    QVERIFY(qAbs(dots.at(1).radius - 2.612) < 0.01);
    QVERIFY(qAbs(dots.at(2).radius - 4.055) < 0.01);
}

void TestIndicators::typingDotsOnABackdropAreTheDotsDrawnOnIt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("backdrop");
    QTest::newRow("a tab's dots, white on the accent") << QSize(21, 6) << QColor(Qt::white) << QColor(0x3b, 0x8e, 0xd8);
    QTest::newRow("accent dots on a light tab") << QSize(21, 6) << QColor(0x3b, 0x8e, 0xd8) << QColor(0xf7, 0xf7, 0xf7);
    QTest::newRow("bigger dots") << QSize(60, 20) << QColor(0x20, 0x20, 0x20) << QColor(0xe0, 0xd0, 0xc0);
}

// An indicator that paints its backdrop shows, tick after tick, the pixels
// of one that leaves it to a parent of that colour (its pictures drawn once
// and copied after, the second time round).
void TestIndicators::typingDotsOnABackdropAreTheDotsDrawnOnIt()
{
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QFETCH(QColor, backdrop);
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, backdrop);
    parent.setPalette(palette);
    // The parent fills itself with the backdrop colour, which shows through around the dots of the
    // plain indicator.
    parent.setAutoFillBackground(true);
    parent.resize(size + QSize(10, 10));
    auto* plain = new TypingIndicator(&parent);
    plain->setGeometry(QRect(QPoint(3, 5), size));
    plain->setColor(color);
    TypingIndicator painting;
    painting.resize(size);
    painting.setColor(color);
    painting.setBackdrop([backdrop] { return backdrop; });
    // With this attribute Qt does not erase the background before a paint, so the indicator has to
    // cover each of its pixels itself.
    QVERIFY(painting.testAttribute(Qt::WA_OpaquePaintEvent));
    for (int round = 0; round < 2; ++round) {
        for (int tick = 0; tick < 70; ++tick) {
            // The clock goes on meanwhile: both pictures of one tick, again
            // when a frame passed between them.
            QImage expected;
            QImage painted;
            do {
                plain->setTick(tick);
                painting.setTick(tick);
                // Grabbing the parent, cropped to the indicator, includes the backdrop beneath it.
                // Both pictures are brought to RGB32, so that only colours are compared and not
                // formats or alpha.
                expected = parent.grab(plain->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
                painted = painting.grab().toImage().convertToFormat(QImage::Format_RGB32);
            } while (plain->tick() != tick || painting.tick() != tick);
            QCOMPARE(painted, expected);
        }
    }
}

void TestIndicators::typingHeightForWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The height is a third of the width, rounded up: 31 / 3 = 10.33 gives 11, while 30 / 3 gives
    // exactly 10.
    QTest::newRow("31") << 31 << 11;
    QTest::newRow("30") << 30 << 10;
}

void TestIndicators::typingHeightForWidth()
{
    QFETCH(int, width);
    TypingIndicator indicator;
    QVERIFY(indicator.hasHeightForWidth());
    QTEST(indicator.heightForWidth(width), "height");
}

void TestIndicators::indicatorsAnimateWhileHidden()
{
    // Neither widget is ever shown, yet both tick counts must rise.
    TypingIndicator typing;
    ProgressSpinner spinner;
    QTRY_VERIFY(typing.tick() >= 3);
    QTRY_VERIFY(spinner.tick() >= 2);
}

void TestIndicators::typingIndicatorsTickTogether()
{
    // Indicators made at different moments tick in the same turn of the
    // event loop, so that their updates are painted together.
    TypingIndicator first;
    QTRY_VERIFY(first.tick() >= 2);
    QTest::qWait(7); // off the first one's phase
    TypingIndicator second;
    // Both ticks are read without an event loop turn between them. If the lead is 3, it must still
    // be 3 at each later look; with separate timers it would become 4 for the few milliseconds
    // between their ticks.
    const int lead = first.tick() - second.tick();
    // The limit on turns ends the loop if the clock stands still; the check after it then fails
    // instead of the test hanging.
    for (int turn = 0; second.tick() < 10 && turn < 10000; ++turn) {
        QTest::qWait(1);
        QCOMPARE(first.tick() - second.tick(), lead);
    }
    QVERIFY(second.tick() >= 10);
}

// A tick whose dots would look the same as before asks for no paint.
void TestIndicators::typingTicksPaintOnlyWhatChanges()
{
    QWidget window;
    window.resize(60, 30);
    auto* typing = new TypingIndicator(&window);
    typing->setGeometry(10, 10, 21, 7);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int paints = 0;
    struct Counter : QObject
    {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                onPaint();
            return false;
        }
    } counter;
    // The counter is installed only after the window is exposed, so paints made before that are
    // not counted.
    counter.onPaint = [&paints] { ++paints; };
    typing->installEventFilter(&counter);
    const int first = typing->tick();
    QTRY_VERIFY_WITH_TIMEOUT(typing->tick() >= first + 100, 20000);
    const int ticks = typing->tick() - first;
    // The two bounds enclose the paints: for 100 ticks there must be fewer than 75 and more than
    // 20. The upper one shows that ticks without a visible change are skipped, the lower one that
    // the dots still move.
    QVERIFY2(paints < ticks * 3 / 4, qPrintable(QStringLiteral("%1 paints in %2 ticks").arg(paints).arg(ticks)));
    QVERIFY2(paints > ticks / 5, qPrintable(QStringLiteral("%1 paints in %2 ticks").arg(paints).arg(ticks)));
}

// Indicators made at different moments show one phase: their dots change
// at the same ticks, and the window paints all of them in one pass.
void TestIndicators::typingIndicatorsOfAWindowPaintInOnePass()
{
    QWidget window;
    window.resize(120, 30);
    QList<TypingIndicator*> indicators;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::qWait(50); // a few ticks apart
        indicators.append(new TypingIndicator(&window));
        // The indicators stand at x = 5, 40 and 75 and are 21 wide. They do not overlap, so
        // painting one gives no cause to paint its neighbour.
        indicators.last()->setGeometry(5 + 35 * i, 10, 21, 7);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets the paints that come with showing the window pass before recording starts.
    QTest::qWait(30);

    int pass = 0;
    // For each indicator, the numbers of the passes in which it was painted.
    QList<QList<int>> paintedIn(3);
    tst_indicators::PaintWatcher watcher;
    watcher.onPaint = [&](QObject* watched) {
        if (watched == &window)
            return;
        paintedIn[indicators.indexOf(watched)].append(pass);
    };
    struct PassCounter : QObject
    {
        int* pass;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The window gets an UpdateRequest when its pending updates are to be painted. The
            // filter sees it before the window does, so the paints of that pass already record the
            // new number.
            if (event->type() == QEvent::UpdateRequest)
                ++*pass;
            return false;
        }
    } passes;
    passes.pass = &pass;
    window.installEventFilter(&passes);
    for (TypingIndicator* indicator : indicators)
        indicator->installEventFilter(&watcher);

    const int first = indicators.first()->tick();
    QTRY_VERIFY_WITH_TIMEOUT(indicators.first()->tick() >= first + 60, 20000);
    // Makes sure there is something to compare, as three empty lists would be equal too.
    QVERIFY(paintedIn.at(0).size() > 10);
    const auto paintedPasses = [&](int i) {
        QStringList list;
        for (int p : paintedIn.at(i))
            list.append(QString::number(p));
        return list.join(QLatin1Char(' '));
    };
    // The lists must agree entry by entry: if the first indicator was painted in passes 4, 6 and
    // 7, so were the others, with none painted in a pass of its own.
    QVERIFY2(paintedIn.at(1) == paintedIn.at(0) && paintedIn.at(2) == paintedIn.at(0),
             qPrintable(paintedPasses(0) + QStringLiteral(" | ") + paintedPasses(1) + QStringLiteral(" | ") + paintedPasses(2)));
}

void TestIndicators::typingIndicatorOffScreenTakesNoTicks_data()
{
    QTest::addColumn<QString>("away");
    QTest::newRow("never shown") << QStringLiteral("never shown");
    QTest::newRow("window hidden") << QStringLiteral("window hidden");
    QTest::newRow("scrolled out") << QStringLiteral("scrolled out");
}

// While no indicator is on screen the clock does not run (no wake-up of the
// event loop, no paint); back on screen, an indicator paints the phase the
// clock has reached meanwhile.
void TestIndicators::typingIndicatorOffScreenTakesNoTicks()
{
    QFETCH(QString, away);
    QScrollArea window;
    window.resize(100, 100);
    auto* content = new QWidget;
    content->resize(80, 1000);
    auto* typing = new TypingIndicator(content);
    // At y = 900 in a content 1000 high, the indicator is outside a view about 100 high at scroll
    // value 0, and inside it at 850.
    typing->setGeometry(10, 900, 21, 7);
    window.setWidget(content);
    int paints = 0;
    int paintedTick = -1;
    tst_indicators::PaintWatcher watcher;
    watcher.onPaint = [&](QObject*) {
        ++paints;
        paintedTick = typing->tick();
    };
    typing->installEventFilter(&watcher);

    // The two other rows first see the indicator paint and the clock run. Without that, the clock
    // standing still later would not show that going away had stopped it.
    if (away != QLatin1String("never shown")) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.verticalScrollBar()->setValue(850);
        QTRY_VERIFY(paints > 0);
        // isTicking() is static and speaks for all indicators, so one left on screen elsewhere
        // would upset this test.
        QTRY_VERIFY(TypingIndicatorClock::isTicking());
        if (away == QLatin1String("window hidden"))
            window.hide();
        else
            window.verticalScrollBar()->setValue(0);
    }
    QTRY_VERIFY(!TypingIndicatorClock::isTicking());
    // Delivers events still pending, so that a late paint counts before the baseline is taken.
    QCoreApplication::processEvents();
    const int pausedAt = typing->tick();
    const int paintsAway = paints;
    QTest::qWait(10 * FrameClock::kFrameMillis);
    QVERIFY(!TypingIndicatorClock::isTicking());
    QCOMPARE(paints, paintsAway);
    // The tick must rise although the clock is stopped, so it cannot simply be a count of the
    // clock's callbacks. Asking for 5 over ten frames leaves room for imprecise timing.
    QVERIFY(typing->tick() >= pausedAt + 5);

    const int backAt = typing->tick();
    // The same steps serve all rows: the scrolled-out window is already visible, and the hidden
    // one is already scrolled to 850.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.verticalScrollBar()->setValue(850);
    QTRY_VERIFY(paints > paintsAway);
    // The latest paint must show a tick no older than the return, not the one from when the
    // indicator left the screen.
    QVERIFY(paintedTick >= backAt);
    QTRY_VERIFY(TypingIndicatorClock::isTicking());
}

void TestIndicators::spinnerProgressFigure()
{
    // A quarter pie from 12 to 3 o'clock: the upper right is filled, the upper left not.
    ProgressSpinner spinner;
    // The centre is at (24, 24). Pixel (27, 20) lies to the right of it and above, pixel (20, 20)
    // to the left and above.
    spinner.resize(48, 48);
    spinner.setProgressStyle(1);
    spinner.setProgress(25);
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background, which would otherwise cover the
    // transparent pixels that the test looks for.
    spinner.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QVERIFY(qAlpha(image.pixel(27, 20)) > 200);
    QCOMPARE(qAlpha(image.pixel(20, 20)), 0);
    // Bounded to 100: a full circle.
    spinner.setProgress(150);
    // Cleared again, since the first figure would otherwise remain under the second.
    image.fill(Qt::transparent);
    spinner.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QVERIFY(qAlpha(image.pixel(20, 20)) > 200);
}

void TestIndicators::separatorShape()
{
    // The orientation is that of the line itself.
    QCOMPARE(ToolBarSeparatorWidget(Qt::Horizontal).frameShape(), QFrame::HLine);
    QCOMPARE(ToolBarSeparatorWidget(Qt::Vertical).frameShape(), QFrame::VLine);
    QCOMPARE(ToolBarSeparatorWidget(Qt::Vertical).frameShadow(), QFrame::Plain);
}

void TestIndicators::smallButtonStyle()
{
    MButtonStyleLightSmall* style = MButtonStyleLightSmall::instance();
    QCOMPARE(style->iconSize(), QSize(10, 10));
    QCOMPARE(style->contentMargins(), QMargins(3, 3, 3, 3));
    QCOMPARE(style->frameWidth(), 0.0);
    QPushButton button;
    QFont font = button.font();
    // A known size in points is needed here, because pointSizeF() returns -1 for a font sized in
    // pixels.
    font.setPointSizeF(12);
    button.setFont(font);
    QVERIFY(style->font(&button).pointSizeF() < 12);
}

OC_TEST_MAIN(TestIndicators)

#include "tst_Indicators.moc"
