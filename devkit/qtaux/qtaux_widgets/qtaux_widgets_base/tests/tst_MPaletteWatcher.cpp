/*
 * Checks that a watcher ties a palette to a window: it attaches the palette, applies its colours,
 * and on a rebuild applies the new ones and repaints the widgets below. MPalette::fromObject()
 * shows which palette governs a widget, and the window's QPalette shows what was applied. In each
 * test the palette is declared before the widgets, so it outlives them.
 */
#include "qtaux_widgets_base/common/MPaletteWatcher.h"

#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QEvent>
#include <QTest>

namespace tst_mpalette_watcher_cpp {

// Counts the paint requests that reach a widget.
class RepaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int updates = 0;

protected:
    bool event(QEvent* event) override
    {
        // One repaint may count twice, as a request and as a paint, so compare the count with zero
        // and not with an exact number.
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint)
            ++updates;
        return QWidget::event(event);
    }
};

} // namespace tst_mpalette_watcher_cpp

class TestMPaletteWatcher : public QObject
{
    Q_OBJECT

private slots:
    void attachesAndApplies();
    void switchRepaintsEveryWidget();
    void takesTheGoverningPalette();
};

void TestMPaletteWatcher::attachesAndApplies()
{
    MPalette palette;
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    auto* watcher = new MPaletteWatcher(&palette, &window);
    QCOMPARE(watcher->parent(), &window);
    QCOMPARE(MPalette::fromObject(&window), &palette);
    // Created after the watcher and given no palette itself; the lookup reaches the window's
    // palette through the parent.
    QWidget child(&window);
    QCOMPARE(MPalette::fromObject(&child), &palette);
    QCOMPARE(window.palette().color(QPalette::Window), palette.qPalette().color(QPalette::Window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void TestMPaletteWatcher::switchRepaintsEveryWidget()
{
    using namespace tst_mpalette_watcher_cpp;
    MPalette palette;
    QWidget window;
    new MPaletteWatcher(&palette, &window);
    auto* inner = new QWidget(&window);
    auto* deep = new RepaintCounter(inner);
    window.resize(100, 100);
    deep->resize(20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets the paints caused by showing the window run out before the counter is reset, so that
    // what is counted afterwards comes from the palette switch.
    QCoreApplication::processEvents();
    const QColor lightWindow = window.palette().color(QPalette::Window);
    deep->updates = 0;
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QVERIFY(window.palette().color(QPalette::Window) != lightWindow);
    QCOMPARE(window.palette().color(QPalette::Window), palette.qPalette().color(QPalette::Window));
    QTRY_VERIFY(deep->updates > 0);
}

void TestMPaletteWatcher::takesTheGoverningPalette()
{
    MPalette palette;
    QWidget owner;
    MPalette::attach(&palette, &owner);
    QWidget window(&owner, Qt::Window);
    // Given no palette, the watcher takes the one that governs the window, here found through the
    // owner although the window is a top-level one.
    new MPaletteWatcher(&window);
    QCOMPARE(MPalette::fromObject(&window), &palette);
}

OC_TEST_MAIN(TestMPaletteWatcher)
#include "tst_MPaletteWatcher.moc"
