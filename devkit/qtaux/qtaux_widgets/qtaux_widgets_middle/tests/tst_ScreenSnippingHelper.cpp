/*
 * Runs a screen snip from start to end and checks what happens to the window it was started from.
 * Creating the helper hides that window at once; the snipping tool then appears, and mouse or key
 * events sent to its first widget finish or cancel the run. The window comes back after the image
 * is delivered, after Escape, or when the helper is deleted. A finished helper deletes itself, so
 * the tests watch it through a QPointer.
 */
#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingHelper.h"
#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingTool.h"
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingWidget.h"

#include "MiddleTestUtil.h"

#include "OcTest.h"
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_screen_snipping_helper {

// A window of a class of its own, as the program's main window is: showing
// it polishes it again for that class, which walks its children.
class SnippedWindow : public QWidget
{
    Q_OBJECT
};

} // namespace tst_screen_snipping_helper

class TestScreenSnippingHelper : public QObject
{
    Q_OBJECT

private slots:
    void imageThenWindowBack();
    void escapeBringsWindowBack();
    void deletedRunBringsWindowBack();
    void windowDestroyedDuringTheRunIsLeftAlone();
};

void TestScreenSnippingHelper::imageThenWindowBack()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The helper gets a child widget, not the window, and must find and hide the window that holds
    // it.
    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(field, nullptr);
    QVERIFY(!window.isVisible());
    QList<QString> order;
    // Records the image size together with the window's visibility at that moment, which shows
    // whether the image came before the window returned.
    connect(helper, &ScreenSnippingHelper::screenshotReady, &window,
            [&](const QImage& image) { order.append(QStringLiteral("image %1x%2 window %3")
                                                        .arg(image.width())
                                                        .arg(image.height())
                                                        .arg(window.isVisible())); });
    QTRY_VERIFY(ScreenSnippingTool::activeTool());
    ScreenSnippingWidget* widget = ScreenSnippingTool::activeTool()->widgets().first();
    middle_test_util::sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    // Both corners count: 5 to 44 is 44 - 5 + 1 = 40 pixels across, and 5 to 24 is 20 down, hence
    // the 40x20 expected below.
    middle_test_util::sendMouse(widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(44, 24));
    middle_test_util::sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(44, 24));
    QTRY_VERIFY(window.isVisible());
    // A single entry also proves that the signal came just once.
    QCOMPARE(order, QList<QString>({QStringLiteral("image 40x20 window 0")}));
    QTRY_VERIFY(helper.isNull());
}

void TestScreenSnippingHelper::escapeBringsWindowBack()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(&window, nullptr);
    QSignalSpy ready(helper.data(), &ScreenSnippingHelper::screenshotReady);
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(ScreenSnippingTool::activeTool());
    QTest::keyClick(ScreenSnippingTool::activeTool()->widgets().first(), Qt::Key_Escape);
    // Still hidden right after the key: the window's return waits for the event loop.
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(window.isVisible());
    QTRY_VERIFY(helper.isNull());
    QCOMPARE(ready.count(), 0);
}

void TestScreenSnippingHelper::deletedRunBringsWindowBack()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* helper = new ScreenSnippingHelper(&window, nullptr);
    QVERIFY(!window.isVisible());
    delete helper;
    // No event loop runs in between, so the helper's destructor itself has to show the window
    // again.
    QVERIFY(window.isVisible());
    QVERIFY(!ScreenSnippingTool::activeTool());
}

void TestScreenSnippingHelper::windowDestroyedDuringTheRunIsLeftAlone()
{
    // The run belongs to an object of the window, deleted with the window's
    // children after a widget of it (the main window's actions go so when
    // the window closes during a snip).
    auto* window = new tst_screen_snipping_helper::SnippedWindow;
    // Created before the owner because QObject deletes children in the order they were added; the
    // window is thus already losing its widgets when the run ends.
    new QLineEdit(window);
    auto* owner = new QObject(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(window, owner);
    QVERIFY(!window->isVisible());
    // Deletes the owner and with it the helper while the window's destructor is running, so the
    // helper must not try to show the window again.
    delete window;
    QVERIFY(helper.isNull());
    QVERIFY(!ScreenSnippingTool::activeTool());
}

OC_TEST_MAIN(TestScreenSnippingHelper)
#include "tst_ScreenSnippingHelper.moc"
