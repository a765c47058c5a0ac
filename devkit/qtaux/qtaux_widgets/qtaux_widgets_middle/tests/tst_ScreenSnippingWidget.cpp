/*
 * Tests the widget that covers a single screen while a part of it is picked. The constructor takes
 * the screen's picture and shows the widget full screen; mouse events then set the two ends of the
 * selection, and a left release or Escape closes it. Because closing deletes the widget, the cases
 * that close it create it on the heap and watch it through a QPointer, while those that keep it on
 * the stack switch WA_DeleteOnClose off first. The painting cases first cover the screen with a
 * window of known colour, as the picture has to be predictable.
 */
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingWidget.h"

#include "MiddleTestUtil.h"
#include "qtaux_widgets_base/common/MLabel.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace tst_screen_snipping_widget_cpp {

// Leaves the button pressed, so that a caller can look at the selection in mid-drag or send the
// release itself. The halfway move makes the drag more than one jump: from (120, 90) to (40, 30)
// it passes (80, 60).
void drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
{
    middle_test_util::sendMouse(widget, QEvent::MouseButtonPress, button, button, from);
    middle_test_util::sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, (from + to) / 2);
    middle_test_util::sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, to);
}

// A window over the whole screen, so that the screen's picture shows it only.
void coverScreen(QWidget* window, MPalette* palette, bool dark)
{
    // The caller has to wait until the window is exposed before it creates the snipping widget,
    // whose picture is taken in its constructor.
    rendering::buildPalette(palette, dark);
    rendering::fillWithPalette(palette, window);
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
}

} // namespace tst_screen_snipping_widget_cpp

class TestScreenSnippingWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void selection();
    void rightButtonChangesNothing();
    void releaseWithoutMoveCloses();
    void releaseGrabsSelection();
    void escapeCloses();
    void painting();
    void screenshots_data();
    void screenshots();
};

void TestScreenSnippingWidget::construction()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QPointer<ScreenSnippingWidget> widget = new ScreenSnippingWidget(screen);
    QCOMPARE(widget->screenGeometry(), screen->geometry());
    QCOMPARE(widget->geometry(), screen->geometry());
    QVERIFY(widget->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(widget->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(widget->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(widget->isFullScreen());
    QVERIFY(!widget->pixmap().isNull());
    QCOMPARE(widget->pixmap().devicePixelRatio(), screen->devicePixelRatio());
    // The picture is in device pixels, the screen geometry in logical ones. toSize() rounds, which
    // matters for fractional ratios.
    QCOMPARE(widget->pixmap().size(), (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize());
    QCOMPARE(widget->selectionStart(), QPoint(0, 0));
    QCOMPARE(widget->selectionEnd(), QPoint(0, 0));
    // WA_DeleteOnClose deletes through the event loop, so the pointer turns null only after
    // close() has returned.
    widget->close();
    QTRY_VERIFY(widget.isNull());
}

void TestScreenSnippingWidget::selection()
{
    ScreenSnippingWidget widget(QGuiApplication::primaryScreen());
    // Without this, a close would delete an object that lives on the stack.
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    tst_screen_snipping_widget_cpp::drag(&widget, QPoint(120, 90), QPoint(40, 30));
    // Start and end keep the direction of the drag, here up and to the left. selectionRect() puts
    // them in order, with the top left corner at (40, 30).
    QCOMPARE(widget.selectionStart(), QPoint(120, 90));
    QCOMPARE(widget.selectionEnd(), QPoint(40, 30));
    QCOMPARE(widget.selectionRect(), QRect(QPoint(40, 30), QPoint(120, 90)));
    // Beyond the edge of the screen the selection is cut at the widget.
    middle_test_util::sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(-50, -20));
    // The drag is still going on, so the pressed point (120, 90) stays and only the moving end is
    // cut, from (-50, -20) to (0, 0).
    QCOMPARE(widget.selectionRect(), QRect(QPoint(0, 0), QPoint(120, 90)));
}

void TestScreenSnippingWidget::rightButtonChangesNothing()
{
    ScreenSnippingWidget widget(QGuiApplication::primaryScreen());
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    // With the right button neither the press nor the moves may set an end of the selection; both
    // stay at their initial (0, 0).
    tst_screen_snipping_widget_cpp::drag(&widget, QPoint(10, 10), QPoint(50, 50), Qt::RightButton);
    QCOMPARE(widget.selectionStart(), QPoint(0, 0));
    QCOMPARE(widget.selectionEnd(), QPoint(0, 0));
    QSignalSpy grabbed(&widget, &ScreenSnippingWidget::screenRectGrabbed);
    middle_test_util::sendMouse(&widget, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(50, 50));
    // A right release must not close the widget either, unlike a left release without a move.
    QVERIFY(widget.isVisible());
    QCOMPARE(grabbed.count(), 0);
}

void TestScreenSnippingWidget::releaseWithoutMoveCloses()
{
    QPointer<ScreenSnippingWidget> widget = new ScreenSnippingWidget(QGuiApplication::primaryScreen());
    QSignalSpy grabbed(widget.data(), &ScreenSnippingWidget::screenRectGrabbed);
    middle_test_util::sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(30, 30));
    middle_test_util::sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(30, 30));
    // The spy keeps its own records, so it can be read whether or not the widget still exists.
    QCOMPARE(grabbed.count(), 0);
    QTRY_VERIFY(widget.isNull());
}

void TestScreenSnippingWidget::releaseGrabsSelection()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QPointer<ScreenSnippingWidget> widget = new ScreenSnippingWidget(screen);
    QSignalSpy grabbed(widget.data(), &ScreenSnippingWidget::screenRectGrabbed);
    // Both end pixels count: 20 to 69 is 50 wide and 10 to 39 is 30 high, in logical pixels.
    tst_screen_snipping_widget_cpp::drag(widget, QPoint(20, 10), QPoint(69, 39));
    // Copied before the release, because the release closes the widget and its picture goes with
    // it.
    const QImage picture = widget->pixmap().toImage();
    middle_test_util::sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(69, 39));
    QCOMPARE(grabbed.count(), 1);
    const QImage image = grabbed.at(0).at(0).value<QImage>();
    const qreal ratio = screen->devicePixelRatio();
    QCOMPARE(image.size(), (QSizeF(50, 30) * ratio).toSize());
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // The first pixel of the grabbed image must be the picture's pixel at the selection's corner,
    // for example (40, 20) at ratio 2. Format_RGB32 reads back as opaque, so the alpha bits of the
    // expected value are set before comparing.
    QCOMPARE(image.pixel(0, 0), picture.pixel(qRound(20 * ratio), qRound(10 * ratio)) | 0xFF000000);
    // The second argument is the selection's top left corner in global coordinates, so the origin
    // of the screen is added to the position in the widget.
    QCOMPARE(grabbed.at(0).at(1).toPoint(), QPoint(20, 10) + screen->geometry().topLeft());
    QTRY_VERIFY(widget.isNull());
}

void TestScreenSnippingWidget::escapeCloses()
{
    QPointer<ScreenSnippingWidget> widget = new ScreenSnippingWidget(QGuiApplication::primaryScreen());
    // A key other than Escape must leave the widget open.
    QTest::keyClick(widget, Qt::Key_A);
    QVERIFY(widget->isVisible());
    QTest::keyClick(widget, Qt::Key_Escape);
    QTRY_VERIFY(widget.isNull());
}

void TestScreenSnippingWidget::painting()
{
    MPalette palette;
    QWidget window;
    tst_screen_snipping_widget_cpp::coverScreen(&window, &palette, true);
    // If the widget were created before the window is on the screen, its picture would show
    // whatever was there before.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScreenSnippingWidget widget(QGuiApplication::primaryScreen());
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    // Selects x 20 to 80 and y 20 to 60. The points probed below are the middle (50, 40), a place
    // outside (5, 5), and the middles of the top edge (50, 20) and the right edge (80, 40).
    tst_screen_snipping_widget_cpp::drag(&widget, QPoint(20, 20), QPoint(80, 60));
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    const QColor background = palette.qPalette().color(QPalette::Window);
    // Inside: the picture as it was; outside: half white; the outline in red.
    QCOMPARE(image.pixelColor(50, 40).rgb(), background.rgb());
    const QColor outside = image.pixelColor(5, 5);
    // Half white is the mean of the channel and 255: a background value of 40 gives (40 + 255) / 2
    // = 147. One step of difference is allowed for rounding in the blend.
    QVERIFY(qAbs(outside.red() - (background.red() + 255) / 2) <= 1);
    QVERIFY(qAbs(outside.blue() - (background.blue() + 255) / 2) <= 1);
    QCOMPARE(image.pixelColor(50, 20).rgb(), QColor(Qt::red).rgb());
    QCOMPARE(image.pixelColor(80, 40).rgb(), QColor(Qt::red).rgb());
}

void TestScreenSnippingWidget::screenshots_data()
{
    rendering::addPaletteRows();
}

void TestScreenSnippingWidget::screenshots()
{
    QFETCH(bool, dark);
    MPalette palette;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    for (int i = 0; i < 12; ++i)
        layout->addWidget(new MLabel(QStringLiteral("A line of the window that is snipped, number %1").arg(i + 1), &window));
    tst_screen_snipping_widget_cpp::coverScreen(&window, &palette, dark);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ScreenSnippingWidget widget(QGuiApplication::primaryScreen());
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    // The selection stays open during the screenshot, so that outline, veil and clear inside all
    // show.
    tst_screen_snipping_widget_cpp::drag(&widget, QPoint(60, 70), QPoint(360, 200));
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(rendering::saveScreenshot(widget.grab().toImage(), QStringLiteral("qtaux_widgets_middle_screen_snipping"), dark));
}

OC_TEST_MAIN(TestScreenSnippingWidget)
#include "tst_ScreenSnippingWidget.moc"
