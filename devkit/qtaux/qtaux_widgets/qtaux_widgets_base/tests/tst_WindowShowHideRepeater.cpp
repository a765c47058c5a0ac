/*
 * Checks that windows added to a master's repeater are hidden and shown along with it, and when
 * they are left alone. Hiding is tested right after the master hides, but showing is deferred, so
 * the tests run the event loop before they look for it. The repeater's list starts with the master
 * and keeps the window activated last at its end.
 */
#include "qtaux_widgets_base/common/WindowShowHideRepeater.h"
#include "qtaux_widgets_base/widget_util/GoingWindow.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QPointer>
#include <QTest>

#include <functional>

namespace tst_window_show_hide_repeater_cpp {

// A window that runs a handler when it is shown or hidden.
class HandlerWindow : public QWidget
{
public:
    std::function<void()> onShow;
    std::function<void()> onHide;

protected:
    void showEvent(QShowEvent*) override
    {
        // Calling an empty std::function throws, and a test sets just one of the two handlers.
        if (onShow)
            onShow();
    }
    void hideEvent(QHideEvent*) override
    {
        if (onHide)
            onHide();
    }
};

} // namespace tst_window_show_hide_repeater_cpp

class TestWindowShowHideRepeater : public QObject
{
    Q_OBJECT

private slots:
    void oneRepeaterPerMaster();
    void hideAndShowFollowMaster();
    void minimisedMasterLeavesWindows();
    void addingTwiceRefused();
    void deletedWindowDropsOut();
    void handlerDeletesAnotherWindow_data();
    void handlerDeletesAnotherWindow();
    void aWindowGoingMeanwhileStaysHidden_data();
    void aWindowGoingMeanwhileStaysHidden();
};

void TestWindowShowHideRepeater::aWindowGoingMeanwhileStaysHidden_data()
{
    QTest::addColumn<bool>("isMasterGoing");
    QTest::newRow("the master goes") << true;
    QTest::newRow("a window goes") << false;
}

// The master is shown, and in the same turn a window starts going (hidden,
// marked): the deferred show brings nothing of it back.
void TestWindowShowHideRepeater::aWindowGoingMeanwhileStaysHidden()
{
    QFETCH(bool, isMasterGoing);
    QWidget master;
    QWidget first;
    QWidget second;
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(&first);
    repeater->addSlaveWindow(&second);
    // The test itself never shows first or second, so only the repeater can make them visible.
    master.show();
    QWidget* going = isMasterGoing ? &master : &first;
    // Mark and hide both happen before the event loop runs again, while the show started by
    // master.show() is still pending.
    GoingWindow::mark(going);
    going->hide();
    // Gives the deferred show its chance to run; without this the checks below would pass or fail
    // too early.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(!going->isVisible());
    // When the master goes, neither window may appear; when only first goes, second must still be
    // shown.
    QCOMPARE(second.isVisible(), !isMasterGoing);
}

void TestWindowShowHideRepeater::handlerDeletesAnotherWindow_data()
{
    QTest::addColumn<bool>("onShow");
    QTest::newRow("hiding") << false;
    QTest::newRow("showing") << true;
}

// A window's handler deletes the window after it while the repeater hides
// or shows them all: the rest is hidden or shown, the one gone is left.
void TestWindowShowHideRepeater::handlerDeletesAnotherWindow()
{
    QFETCH(bool, onShow);
    tst_window_show_hide_repeater_cpp::HandlerWindow first;
    // On the heap because a handler deletes it, and in a QPointer so that the deletion can be seen
    // as null at the end.
    QPointer<QWidget> second = new QWidget;
    QWidget master;
    master.show();
    first.show();
    second->show();
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(&first);
    repeater->addSlaveWindow(second);
    // A second run of the handler would do no harm: the QPointer is null by then, and deleting
    // null does nothing.
    const auto deleteSecond = [&second] { delete second; };
    if (onShow) {
        master.hide();
        // Set only while everything is hidden, so that the handler runs in the repeater's show and
        // not in the first.show() above.
        first.onShow = deleteSecond;
        master.show();
        QTRY_VERIFY(first.isVisible());
    } else {
        first.onHide = deleteSecond;
        master.hide();
        QVERIFY(!first.isVisible());
    }
    QVERIFY(second.isNull());
}

void TestWindowShowHideRepeater::oneRepeaterPerMaster()
{
    QWidget master;
    QCOMPARE(WindowShowHideRepeater::forMasterWidget(&master), WindowShowHideRepeater::forMasterWidget(&master));
}

void TestWindowShowHideRepeater::hideAndShowFollowMaster()
{
    QWidget master;
    QWidget first;
    QWidget second;
    master.show();
    first.show();
    second.show();
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(&first);
    repeater->addSlaveWindow(&second);
    // The user activates the first one last.
    QEvent activate(QEvent::WindowActivate);
    // Sent directly, so the order does not depend on whether the platform really activates the
    // window.
    QApplication::sendEvent(&first, &activate);
    // Adding gave master, first, second; the activation moves first to the end.
    QCOMPARE(repeater->windows(), (QList<QWidget*>{&master, &second, &first}));
    master.hide();
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
    master.show();
    // Activations while the deferred show is pending do not reorder.
    QApplication::sendEvent(&second, &activate);
    QTRY_VERIFY(first.isVisible() && second.isVisible());
    // Had the second activation counted, the order would be master, first, second.
    QCOMPARE(repeater->windows(), (QList<QWidget*>{&master, &second, &first}));
}

void TestWindowShowHideRepeater::minimisedMasterLeavesWindows()
{
    QWidget master;
    QWidget tool;
    master.show();
    tool.show();
    WindowShowHideRepeater::forMasterWidget(&master)->addSlaveWindow(&tool);
    master.setWindowState(Qt::WindowMinimized);
    // The event is sent by hand while the master's state is minimised, which imitates the hide
    // event of a minimised window without calling hide().
    QHideEvent hide;
    QApplication::sendEvent(&master, &hide);
    QVERIFY(tool.isVisible());
}

void TestWindowShowHideRepeater::addingTwiceRefused()
{
    QWidget master;
    QWidget tool;
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(&tool);
    // Starts after the first add, so the captured text can only come from the second.
    MessageCapture capture;
    repeater->addSlaveWindow(&tool);
    QCOMPARE(capture.texts(), QStringList() << QStringLiteral("This slaveWindow already added"));
    // The master and one entry for tool, not two.
    QCOMPARE(repeater->windows().size(), 2);
}

void TestWindowShowHideRepeater::deletedWindowDropsOut()
{
    QWidget master;
    auto* tool = new QWidget;
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(tool);
    delete tool;
    QCOMPARE(repeater->windows(), QList<QWidget*>{&master});
    // Showing the master now runs the deferred show over a list whose window is gone; the wait
    // lets it happen before the master is destroyed.
    master.show();
    QTest::qWait(10);
}

OC_TEST_MAIN(TestWindowShowHideRepeater)

#include "tst_WindowShowHideRepeater.moc"
