/*
 * Tests how toasts are drawn, stacked, centred, limited in number, faded out and deleted. A Toast
 * is made with its text, a duration and a window, and a ToastArranger that is a child of the same
 * window positions the toasts in it. The layout tests use a long duration so that no toast fades
 * while positions are measured. They call arrange() by hand to get one exact pass, then let
 * QTRY_COMPARE run the event loop until the gliding has ended.
 */
#include "qtaux_widgets_base/toast/Toast.h"
#include "qtaux_widgets_base/toast/ToastArranger_p.h"

#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QEvent>
#include <QPointer>
#include <QTest>

namespace tst_toast_cpp {

// Counts the opacities the toast it watches was painted with during its fade.
class FadePaintCounter : public QObject
{
public:
    explicit FadePaintCounter(Toast* toast)
        : m_toast(toast)
    {
        // A filter sees the paint event before the toast handles it, so opacity() is then the
        // value about to be painted.
        toast->installEventFilter(this);
    }

    int paintsWhileFading = 0;
    // Starts at full opacity, so paints before the fade do not count.
    double lastPaintedOpacity = 1.0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Each fade step paints its own opacity at least once.
        if (event->type() == QEvent::Paint && m_toast->opacity() < lastPaintedOpacity) {
            // The strict comparison skips repaints at an unchanged opacity: paints at 1.0, 0.95,
            // 0.95 and 0.9025 count as two.
            ++paintsWhileFading;
            lastPaintedOpacity = m_toast->opacity();
        }
        // False passes the event on; true would swallow it and the toast would not paint.
        return false;
    }

private:
    Toast* m_toast;
};

// Carries out pending deleteLater() calls at once, for all objects, without running the event
// loop, so no timer fires in between.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tst_toast_cpp

class TestToast : public QObject
{
    Q_OBJECT

private slots:
    void bubble();
    void stackAndGlide();
    void middleToastLeaves();
    void atMostTen();
    void widerThanWindowIsCentred();
    void fadesAndDeletes();
    void showTextNeedsAWidget();
};

void TestToast::bubble()
{
    QWidget window;
    window.resize(400, 300);
    auto* toast = new Toast(QStringLiteral("Text copied"), 60000, &window);
    const QImage& image = toast->image();
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > image.height());
    QCOMPARE(toast->sizeHint(), image.size());
    QCOMPARE(toast->minimumSizeHint(), toast->sizeHint());
    // The pill is filled with the accent colour at its middle left.
    QCOMPARE(image.pixelColor(image.height() / 4, image.height() / 2), MPalette::fromObject(&window)->accent());
    // The rounded end leaves the corner of the image fully transparent.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QVERIFY(toast->isVisible() || !window.isVisible());
    // Nobody has asked for an arranger yet, so making the toast must have created it. forWidget()
    // then has to find that one instead of adding a second.
    QVERIFY(window.findChild<ToastArranger*>(QString(), Qt::FindDirectChildrenOnly));
    QCOMPARE(ToastArranger::forWidget(&window), window.findChild<ToastArranger*>());
}

void TestToast::stackAndGlide()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    auto* first = new Toast(QStringLiteral("First"), 60000, &window);
    ToastArranger* arranger = ToastArranger::forWidget(&window);
    arranger->arrange();
    const int h = first->height();
    const int centredTop = (300 - h) / 2;
    QCOMPARE(first->pos(), QPoint((400 - first->width()) / 2, centredTop));
    QVERIFY(first->id() >= 0);

    auto* second = new Toast(QStringLiteral("Second notice"), 60000, &window);
    QVERIFY(second->id() > first->id());
    arranger->arrange();
    // The new one shows up at once below the last one; the first moves one
    // pixel towards the new centred position.
    const int total = h + 10 + second->height();
    const int pairTop = (300 - total) / 2;
    // With both toasts 30 high, centredTop is 135 and pairTop 115: this pass puts the first at 134
    // and the second at 174, and 19 more passes finish the glide.
    QCOMPARE(first->y(), centredTop - 1);
    QCOMPARE(second->y(), first->y() + h + 10);
    QCOMPARE(second->x(), (400 - second->width()) / 2);

    // Then the stack glides, one pixel per pass, until it is centred.
    QTRY_COMPARE(first->y(), pairTop);
    QTRY_COMPARE(second->y(), pairTop + h + 10);
}

void TestToast::middleToastLeaves()
{
    QWidget window;
    window.resize(400, 400);
    window.show();
    auto* top = new Toast(QStringLiteral("One"), 60000, &window);
    auto* middle = new Toast(QStringLiteral("Two"), 60000, &window);
    auto* bottom = new Toast(QStringLiteral("Three"), 60000, &window);
    // The 20 is two gaps of 10 between three toasts.
    const int threeTop = (400 - (top->height() + middle->height() + bottom->height() + 20)) / 2;
    QTRY_COMPARE(top->y(), threeTop);
    QTRY_COMPARE(bottom->y(), threeTop + top->height() + middle->height() + 20);

    // The gap left behind closes from both sides. With toasts 30 high the outer two stand at 145
    // and 225 and must end at 165 and 205.
    delete middle;
    ToastArranger* arranger = ToastArranger::forWidget(&window);
    const int topBefore = top->y();
    const int bottomBefore = bottom->y();
    arranger->arrange();
    QCOMPARE(top->y(), topBefore + 1);
    QCOMPARE(bottom->y(), bottomBefore - 1);
    const int pairTop = (400 - (top->height() + bottom->height() + 10)) / 2;
    QTRY_COMPARE(top->y(), pairTop);
    QTRY_COMPARE(bottom->y(), pairTop + top->height() + 10);
}

void TestToast::atMostTen()
{
    using namespace tst_toast_cpp;
    QWidget window;
    window.resize(400, 800);
    QList<QPointer<Toast>> toasts;
    for (int i = 0; i < 11; ++i)
        toasts << new Toast(QStringLiteral("Toast %1").arg(i), 60000, &window);
    ToastArranger::forWidget(&window)->arrange();
    // A removal may still be waiting as a deferred delete; the QPointer turns null only once that
    // has run.
    flushDeletes();
    QVERIFY(toasts.first().isNull());
    for (int i = 1; i < 11; ++i)
        QVERIFY(!toasts.at(i).isNull());
}

void TestToast::widerThanWindowIsCentred()
{
    QWidget window;
    window.resize(60, 200);
    auto* toast = new Toast(QStringLiteral("A notice much wider than its window"), 60000, &window);
    ToastArranger::forWidget(&window)->arrange();
    QVERIFY(toast->width() > 60);
    // A toast 260 wide gets x = (60 - 260) / 2 = -100: it sticks out on both sides alike instead
    // of being held at 0.
    QCOMPARE(toast->x(), (60 - toast->width()) / 2);
    QVERIFY(toast->x() < 0);
}

void TestToast::fadesAndDeletes()
{
    using namespace tst_toast_cpp;
    QWidget window;
    window.resize(300, 200);
    window.show();
    // The paint count below depends on real paint events, which need an exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<Toast> toast = new Toast(QStringLiteral("Saved"), 100, &window);
    FadePaintCounter counter(toast);
    QCOMPARE(toast->opacity(), 1.0);
    QTRY_VERIFY(toast->opacity() < 1.0);
    // The toast deletes itself after the fade. The counter lives on the stack, so its numbers can
    // still be read afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 10000);
    // 77 steps of 0.95, each painted at once; the last one below 0.02.
    QCOMPARE(counter.paintsWhileFading, 77);
    // 0.95 to the power of 76 is about 0.0203, to the power of 77 about 0.0193 and to the power of
    // 78 about 0.0183, so the two bounds admit just the 77th step.
    QVERIFY(counter.lastPaintedOpacity < 0.02);
    QVERIFY(counter.lastPaintedOpacity > 0.019);
    // A window without toasts loses its arranger.
    QTRY_VERIFY(!window.findChild<ToastArranger*>());
}

void TestToast::showTextNeedsAWidget()
{
    QObject orphan;
    // This object has no widget above it, so there is no window to show a toast in, and the call
    // just has to return.
    Toast::showText(QStringLiteral("nowhere"), &orphan, 1000);
    QWidget window;
    // Not a widget itself, but its parent is one, and the toast has to end up there.
    QObject helper(&window);
    Toast::showText(QStringLiteral("Text copied"), &helper, 60000);
    QCOMPARE(window.findChildren<Toast*>().size(), 1);
}

OC_TEST_MAIN(TestToast)
#include "tst_Toast.moc"
