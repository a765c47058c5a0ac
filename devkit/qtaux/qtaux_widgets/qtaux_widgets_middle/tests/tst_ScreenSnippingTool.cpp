/*
 * Drives screen captures from start to end. start() puts one widget over each screen, synthetic
 * mouse and key events go to a widget, and the outcome is read from the tool's screenRectGrabbed
 * and finished signals and from activeTool(). The active tool is state shared by the whole
 * process, so cleanup() ends a capture that a case left running before the next case starts its
 * own. A capture that ends by itself is deleted through the event loop, hence the QPointer and
 * QTRY_VERIFY pairs. composeImage() is static and is tested with made-up screens, without a
 * running capture.
 */
#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingTool.h"
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingWidget.h"

#include "MiddleTestUtil.h"

#include "OcTest.h"
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace tst_screen_snipping_tool_cpp {

// The size counts device pixels, not logical ones: 200x200 at ratio 2 stands for a screen area of
// 100x100.
QPixmap solidPixmap(const QSize& deviceSize, qreal ratio, const QColor& color)
{
    QPixmap pixmap(deviceSize);
    pixmap.fill(color);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Ends a capture a test left running.
void finishActive()
{
    // activeTool() is null when the test's capture has already ended, and then there is nothing to
    // delete.
    if (ScreenSnippingTool* tool = ScreenSnippingTool::activeTool())
        delete tool;
}

} // namespace tst_screen_snipping_tool_cpp

class TestScreenSnippingTool : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oneWidgetPerScreen();
    void secondStartReactivates();
    void dragGrabsImage();
    void clickWithoutMoveEndsWithoutImage();
    void rightButtonReleaseChangesNothing();
    void escapeEndsCapture();
    void applicationActivationRaisesWidgets();
    void composeAcrossScreens();
};

// QtTest runs this after each test function, also after a failed one, so a failure in the middle
// of a drag does not hand its capture to the next case.
void TestScreenSnippingTool::cleanup()
{
    tst_screen_snipping_tool_cpp::finishActive();
    QTRY_VERIFY(!ScreenSnippingTool::activeTool());
}

void TestScreenSnippingTool::oneWidgetPerScreen()
{
    QVERIFY(ScreenSnippingTool::isSupported());
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    QVERIFY(tool);
    QCOMPARE(ScreenSnippingTool::activeTool(), tool);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(tool->widgets().size(), screens.size());
    for (int i = 0; i < screens.size(); ++i) {
        // The widgets come in the order of QGuiApplication::screens(), so one index serves both
        // lists.
        QCOMPARE(tool->widgets().at(i)->screenGeometry(), screens.at(i)->geometry());
        QVERIFY(tool->widgets().at(i)->isVisible());
    }
}

void TestScreenSnippingTool::secondStartReactivates()
{
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    ScreenSnippingWidget* widget = tool->widgets().first();
    // Leaving full screen first makes the effect of the second start() visible; otherwise the last
    // check would hold without it.
    widget->showNormal();
    QCOMPARE(ScreenSnippingTool::start(), tool);
    QCOMPARE(tool->widgets().first(), widget);
    QVERIFY(widget->isFullScreen());
}

void TestScreenSnippingTool::dragGrabsImage()
{
    // A finished capture deletes its tool and widgets, so both are held in a QPointer that turns
    // null instead of dangling.
    QPointer<ScreenSnippingTool> tool = ScreenSnippingTool::start();
    QSignalSpy grabbed(tool.data(), &ScreenSnippingTool::screenRectGrabbed);
    QSignalSpy finished(tool.data(), &ScreenSnippingTool::finished);
    QPointer<ScreenSnippingWidget> widget = tool->widgets().first();
    middle_test_util::sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(10, 20));
    middle_test_util::sendMouse(widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(109, 69));
    // Both the pressed and the current pixel belong to the selection: x from 10 to 109 is 100
    // pixels, y from 20 to 69 is 50.
    QCOMPARE(widget->selectionRect(), QRect(10, 20, 100, 50));
    // The last but one argument is the button that changed, the last one the buttons still held,
    // so a release of the left button carries NoButton there.
    middle_test_util::sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(109, 69));

    QCOMPARE(grabbed.count(), 1);
    const QImage image = grabbed.at(0).at(0).value<QImage>();
    QCOMPARE(image.size(), QSize(100, 50));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // finished and the cleared activeTool() are due before the release event returns; the objects
    // themselves may go later, so those checks wait in the event loop.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!ScreenSnippingTool::activeTool());
    QTRY_VERIFY(tool.isNull());
    QTRY_VERIFY(widget.isNull());
}

void TestScreenSnippingTool::clickWithoutMoveEndsWithoutImage()
{
    QPointer<ScreenSnippingTool> tool = ScreenSnippingTool::start();
    QSignalSpy grabbed(tool.data(), &ScreenSnippingTool::screenRectGrabbed);
    QSignalSpy finished(tool.data(), &ScreenSnippingTool::finished);
    ScreenSnippingWidget* widget = tool->widgets().first();
    middle_test_util::sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(30, 30));
    // Released on the pressed pixel, the selection has no extent: the capture finishes, but no
    // image is sent.
    middle_test_util::sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(30, 30));
    QCOMPARE(grabbed.count(), 0);
    QCOMPARE(finished.count(), 1);
    QTRY_VERIFY(tool.isNull());
}

void TestScreenSnippingTool::rightButtonReleaseChangesNothing()
{
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    QSignalSpy finished(tool, &ScreenSnippingTool::finished);
    ScreenSnippingWidget* widget = tool->widgets().first();
    middle_test_util::sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(30, 30));
    middle_test_util::sendMouse(widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(80, 60));
    // The right button goes up while the left one is still held, so the drag must go on with its
    // selection untouched.
    middle_test_util::sendMouse(widget, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, QPoint(80, 60));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(ScreenSnippingTool::activeTool(), tool);
    QCOMPARE(widget->selectionRect(), QRect(QPoint(30, 30), QPoint(80, 60)));
}

void TestScreenSnippingTool::escapeEndsCapture()
{
    QPointer<ScreenSnippingTool> tool = ScreenSnippingTool::start();
    QSignalSpy grabbed(tool.data(), &ScreenSnippingTool::screenRectGrabbed);
    QSignalSpy finished(tool.data(), &ScreenSnippingTool::finished);
    // The last widget is taken so that, with several screens, Escape is shown to work away from
    // the first one. With a single screen it is the same widget.
    QPointer<ScreenSnippingWidget> widget = tool->widgets().last();
    QTest::keyClick(widget, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(grabbed.count(), 0);
    QTRY_VERIFY(tool.isNull());
    QTRY_VERIFY(widget.isNull());
    // The next start builds a fresh capture.
    ScreenSnippingTool* next = ScreenSnippingTool::start();
    QVERIFY(next);
    QVERIFY(next->widgets().first() != widget.data());
}

void TestScreenSnippingTool::applicationActivationRaisesWidgets()
{
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    ScreenSnippingWidget* widget = tool->widgets().first();
    widget->showNormal();
    QVERIFY(!widget->isFullScreen());
    // The slot is called by name, so renaming it breaks this test at run time and not at compile
    // time. Tool and caller share a thread, so the call is direct and its effect can be checked on
    // the next line.
    QMetaObject::invokeMethod(tool, "onApplicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    QVERIFY(!widget->isFullScreen());
    QMetaObject::invokeMethod(tool, "onApplicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    QVERIFY(widget->isFullScreen());
}

void TestScreenSnippingTool::composeAcrossScreens()
{
    using namespace tst_screen_snipping_tool_cpp;
    // A screen at ratio 1 and, 50 pixels to its right, one at ratio 2.
    const QList<ScreenSnippingTool::ScreenPicture> screens = {
        {QRect(0, 0, 100, 100), solidPixmap(QSize(100, 100), 1.0, Qt::red)},
        {QRect(150, 0, 100, 100), solidPixmap(QSize(200, 200), 2.0, Qt::blue)},
    };
    // Both corners are included, so the selection is 199 - 50 + 1 = 150 wide and 59 - 10 + 1 = 50
    // high. Image x is screen x minus 50: 0 to 49 shows the red screen, 50 to 99 the gap and 100
    // to 149 the blue screen.
    const QImage image = ScreenSnippingTool::composeImage(QRect(QPoint(50, 10), QPoint(199, 59)), screens);
    QCOMPARE(image.size(), QSize(150, 50));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(49, 49), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(50, 10), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(99, 10), qRgb(0, 0, 0));
    // Image x 100 is screen x 150, the blue screen's left edge. Its picture has two device pixels
    // per logical one and must be scaled down to fit the 50 columns left for it.
    QCOMPARE(image.pixel(100, 0), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(149, 49), qRgb(0, 0, 255));

    // A selection that no screen covers stays black.
    const QImage outside = ScreenSnippingTool::composeImage(QRect(300, 300, 10, 10), screens);
    QCOMPARE(outside.pixel(5, 5), qRgb(0, 0, 0));
}

OC_TEST_MAIN(TestScreenSnippingTool)
#include "tst_ScreenSnippingTool.moc"
