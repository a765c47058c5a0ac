/*
 * Checks how OverlayWidget covers its parent, places its content, takes input, keeps the Tab focus
 * inside and closes. A typical test creates the overlay in a shown window, hands it content
 * through setContent() and compares geometry, focus or event counts. Closing ends in the deletion
 * of the overlay, but not at once: tests of it hold a QPointer and deliver the deferred deletes,
 * or let the event loop run, before they look at it. FixedContent has constant size hints, so the
 * expected rectangles can be worked out by hand.
 */
#include "WidgetTestUtil.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidgetCloseButton_p.h"

#include "OcTest.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace tst_overlay_widget_cpp {

// Content with a fixed size hint.
class FixedContent : public QWidget
{
public:
    // The minimum hint defaults to 10 × 10, far below the preferred size, so a fill mode that
    // looks at the minimum gives another result than one that looks at the preferred hint.
    explicit FixedContent(const QSize& hint, const QSize& minimumHint = QSize(10, 10))
        : m_hint(hint)
        , m_minimumHint(minimumHint)
    {
    }

    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_minimumHint; }

private:
    QSize m_hint;
    QSize m_minimumHint;
};

// Counts the pointer events that reach it.
class EventCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Plain counters, read directly by the tests.
    int presses = 0;
    int moves = 0;
    int wheels = 0;

protected:
    // The handlers do not call the base class, whose versions ignore the event and so let it
    // travel on to the parent widget.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

// A shown window of the given size.
struct Window
{
    // Resized before it is shown, so an overlay created afterwards finds the final size.
    explicit Window(const QSize& size = QSize(400, 300))
    {
        widget.resize(size);
        widget.show();
    }
    // Owns the overlays created in it; those a test does not close are deleted with it.
    QWidget widget;
};

} // namespace tst_overlay_widget_cpp

// A stand-in of the tool pane of the widget extras, found by its class name.
class ToolWidget : public QWidget
{
    Q_OBJECT
};

// The tests share no fixture object: each one builds its own window, so a closed overlay cannot
// affect the next test.
class TestOverlayWidget : public QObject
{
    Q_OBJECT

private slots:
    void coversParent();
    void contentRect_data();
    void contentRect();
    void heightForWidthContent();
    void fillModeFollowsWidth();
    void swallowsInputButNotMoves();
    void clickOutside_data();
    void clickOutside();
    void escapeAndBack_data();
    void escapeAndBack();
    void newContentDeletesOld();
    void closingContentClosesOverlay();
    void findAncestor();
    void tabStaysInside();
    void tabCyclesInToolWidget();
    void closeButton();
};

void TestOverlayWidget::coversParent()
{
    using namespace tst_overlay_widget_cpp;
    Window window;
    // The window is already visible and a child added now is not shown by Qt, so the visibility
    // checked below has to come from the overlay itself.
    auto* overlay = new OverlayWidget(&window.widget);
    QCOMPARE(overlay->objectName(), QStringLiteral("OverlayWidget"));
    QCOMPARE(overlay->geometry(), window.widget.rect());
    QVERIFY(overlay->isVisible());
    // The overlay is no layout item, so it has to follow the size of its parent by itself.
    window.widget.resize(500, 350);
    QCOMPARE(overlay->geometry(), QRect(0, 0, 500, 350));
    QCOMPARE(overlay->contentMargin(), 20);
    QCOMPARE(overlay->grab().toImage().pixelColor(5, 5).alpha(), 255);
}

// All rows use the margin of 20. A centred 100 × 50 content in 400 × 300 starts at ((400 - 100) /
// 2, (300 - 50) / 2) = (150, 125). The fill modes are given as plain numbers and passed on to
// setFillMode() as they are.
void TestOverlayWidget::contentRect_data()
{
    QTest::addColumn<QSize>("overlaySize");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("centred") << QSize(400, 300) << QSize(100, 50) << QPoint() << 1 << QRect(150, 125, 100, 50);
    QTest::newRow("(0, 0) is centred") << QSize(400, 300) << QSize(100, 50) << QPoint(0, 0) << 1
                                       << QRect(150, 125, 100, 50);
    QTest::newRow("position kept") << QSize(400, 300) << QSize(100, 50) << QPoint(60, 70) << 1
                                   << QRect(60, 70, 100, 50);
    // Both coordinates lie inside the margin and are raised to 20.
    QTest::newRow("pushed to margin") << QSize(400, 300) << QSize(100, 50) << QPoint(5, 1) << 1
                                      << QRect(20, 20, 100, 50);
    // The content has to end 20 before each edge: x is at most 400 - 20 - 100 = 280 and y at most
    // 300 - 20 - 50 = 230.
    QTest::newRow("pulled back from edges") << QSize(400, 300) << QSize(100, 50) << QPoint(390, 290) << 1
                                            << QRect(280, 230, 100, 50);
    // The width of 300 fits into 400 - 40 = 360 and is kept. The height of 400 is cut to 300 - 40
    // = 260 and then starts at the margin.
    QTest::newRow("bounded by margins") << QSize(400, 300) << QSize(300, 400) << QPoint() << 0
                                        << QRect(50, 20, 300, 260);
    // An overlay 30 wide leaves 30 - 40 = -10, which must end as a width of 0 and not as a
    // negative one. The empty width is centred at 15.
    QTest::newRow("narrower than margins") << QSize(30, 300) << QSize(100, 50) << QPoint() << 0
                                           << QRect(15, 125, 0, 50);
    // Between the margins there are 130 - 40 = 90, less than the preferred 100, so the content
    // takes the whole overlay, margins included.
    QTest::newRow("hint too wide fills") << QSize(130, 300) << QSize(100, 50) << QPoint() << 1
                                         << QRect(0, 0, 130, 300);
    // Same sizes as the row above, but here the minimum width of 10 decides. It fits into 90, so
    // the content keeps the margins and shrinks from 100 to 90.
    QTest::newRow("minimum hint fits") << QSize(130, 300) << QSize(100, 50) << QPoint() << 2
                                       << QRect(20, 125, 90, 50);
    QTest::newRow("fill always") << QSize(400, 300) << QSize(100, 50) << QPoint() << 3 << QRect(0, 0, 400, 300);
}

void TestOverlayWidget::contentRect()
{
    using namespace tst_overlay_widget_cpp;
    QFETCH(QSize, overlaySize);
    QFETCH(QSize, hint);
    QFETCH(QPoint, position);
    QFETCH(int, fillMode);
    QFETCH(QRect, expected);

    Window window(overlaySize);
    auto* overlay = new OverlayWidget(&window.widget);
    // Set before the content, so the first placement already uses the mode of the row.
    overlay->setFillMode(fillMode);
    auto* content = new FixedContent(hint);
    overlay->setContent(content, position);
    QCOMPARE(content->geometry(), expected);
    // Focus given to the overlay goes to the content.
    QCOMPARE(overlay->focusProxy(), content);
    // The overlay sets this attribute on whatever content it receives, so content that closes
    // itself is deleted too.
    QVERIFY(content->testAttribute(Qt::WA_DeleteOnClose));
}

// A wrapped label needs more height the narrower it is, so its height must be worked out for the
// width it really gets and not be taken from the size hint.
void TestOverlayWidget::heightForWidthContent()
{
    using namespace tst_overlay_widget_cpp;
    Window window(QSize(300, 400));
    auto* overlay = new OverlayWidget(&window.widget);
    overlay->setFillMode(OverlayWidget::FillNever);
    auto* label = new QLabel(QString(QStringLiteral("word ")).repeated(200));
    label->setWordWrap(true);
    overlay->setContent(label);
    // The margin of 20 on both sides leaves 300 - 40 = 260 for the width and, below, 400 - 40 =
    // 360 for the height.
    const int width = std::min(label->sizeHint().width(), 300 - 40);
    QCOMPARE(label->width(), width);
    QCOMPARE(label->height(), std::min(label->heightForWidth(width), 400 - 40));
}

void TestOverlayWidget::fillModeFollowsWidth()
{
    using namespace tst_overlay_widget_cpp;
    Window window(QSize(400, 300));
    auto* overlay = new OverlayWidget(&window.widget);
    auto* content = new FixedContent(QSize(200, 80));
    overlay->setContent(content);
    // No fill mode is set, so this shows the default one: centred at ((400 - 200) / 2, (300 - 80)
    // / 2) = (100, 110).
    QCOMPARE(content->geometry(), QRect(100, 110, 200, 80));
    // Now 230 - 40 = 190 is less than the preferred 200 and the content fills the overlay.
    // Widening the window again restores the centred place, so the decision is made anew on each
    // resize.
    window.widget.resize(230, 300);
    QCOMPARE(content->geometry(), QRect(0, 0, 230, 300));
    window.widget.resize(400, 300);
    QCOMPARE(content->geometry(), QRect(100, 110, 200, 80));
}

void TestOverlayWidget::swallowsInputButNotMoves()
{
    using namespace tst_overlay_widget_cpp;
    // Events the overlay does not take travel on to its parent.
    EventCounter parent;
    // Without mouse tracking Qt drops moves with no button held before they reach the widget, and
    // the count of moves would stay 0.
    parent.setMouseTracking(true);
    parent.resize(400, 300);
    parent.show();
    auto* overlay = new OverlayWidget(&parent);
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Sent to the window and not to the overlay, so Qt itself picks the widget under the point, as
    // for real input. That needs the window to be exposed first.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseDClick(parent.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // An angle of 120 is one notch of a common mouse wheel. Sent straight to the overlay, the
    // event would reach the parent's counter if the overlay ignored it.
    QWheelEvent wheel(QPointF(3, 3), QPointF(overlay->mapToGlobal(QPoint(3, 3))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(overlay, &wheel);
    QCOMPARE(parent.presses, 0);
    QCOMPARE(parent.wheels, 0);
    widget_test_util::sendMouse(overlay, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(3, 3));
    QCOMPARE(parent.moves, 1);

    // A press on the dimmed area never reaches the widget under it.
    auto* under = new EventCounter(&parent);
    under->setGeometry(0, 0, 50, 50);
    under->show();
    // The new widget was added last and so lies above the overlay. Without raise() it would be the
    // one under the point (10, 10) and get the press.
    overlay->raise();
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(under->presses, 0);
}

// The content of 100 × 60 is centred in 400 × 300 and covers x 150 to 249 and y 120 to 179. So (5,
// 5) is outside of it and (200, 150) on it.
void TestOverlayWidget::clickOutside_data()
{
    QTest::addColumn<bool>("closeOnClickOutside");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("closes");

    QTest::newRow("off, outside") << false << QPoint(5, 5) << false;
    QTest::newRow("on, outside") << true << QPoint(5, 5) << true;
    QTest::newRow("on, on content") << true << QPoint(200, 150) << false;
}

void TestOverlayWidget::clickOutside()
{
    using namespace tst_overlay_widget_cpp;
    QFETCH(bool, closeOnClickOutside);
    QFETCH(QPoint, at);
    QFETCH(bool, closes);

    Window window;
    QPointer<OverlayWidget> overlay = new OverlayWidget(&window.widget);
    overlay->setCloseOnClickOutside(closeOnClickOutside);
    auto* content = new FixedContent(QSize(100, 60));
    overlay->setContent(content);
    // childAt() gives null where no child lies, and the overlay itself is then the one to click.
    // The point is mapped into the coordinates of whichever widget gets the click.
    QWidget* target = overlay->childAt(at) ? overlay->childAt(at) : overlay.data();
    widget_test_util::click(target, target->mapFrom(overlay, at));
    // Delivers the pending deletions at once, so the null check below needs no waiting. In rows
    // that must stay open it also makes sure that no deletion was still queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(overlay.isNull(), closes);
}

// Only the two closing keys with the option turned on may close the overlay; the other rows change
// one of the two conditions.
void TestOverlayWidget::escapeAndBack_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closeOnEscape");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << true << true;
    QTest::newRow("Back") << int(Qt::Key_Back) << true << true;
    QTest::newRow("Escape turned off") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("other key") << int(Qt::Key_A) << true << false;
}

void TestOverlayWidget::escapeAndBack()
{
    using namespace tst_overlay_widget_cpp;
    QFETCH(int, key);
    QFETCH(bool, closeOnEscape);
    QFETCH(bool, closes);

    Window window;
    QPointer<OverlayWidget> overlay = new OverlayWidget(&window.widget);
    overlay->setCloseOnEscape(closeOnEscape);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // A new key event counts as accepted. Clearing the flag first makes the check below show that
    // the overlay took the key.
    press.setAccepted(false);
    QApplication::sendEvent(overlay, &press);
    // Holds in every row: a key that closes nothing is still kept from the widgets behind the
    // overlay.
    QVERIFY(press.isAccepted());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(overlay.isNull(), closes);
}

void TestOverlayWidget::newContentDeletesOld()
{
    using namespace tst_overlay_widget_cpp;
    Window window;
    QPointer<OverlayWidget> overlay = new OverlayWidget(&window.widget);
    QPointer<QWidget> first = new FixedContent(QSize(50, 50));
    overlay->setContent(first);
    overlay->setContent(new FixedContent(QSize(60, 60)));
    // The replaced content is gone as soon as setContent() returns, with no event loop in between.
    QVERIFY(first.isNull());
    // Deleting the old content must not be mistaken for the content closing itself. A close it
    // might have caused would delete the overlay here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!overlay.isNull());

    // Passing the current content again keeps it.
    QWidget* current = overlay->content();
    // Deleting the old content without first comparing the pointers would leave the overlay with a
    // dangling one.
    overlay->setContent(current);
    QCOMPARE(overlay->content(), current);
}

void TestOverlayWidget::closingContentClosesOverlay()
{
    using namespace tst_overlay_widget_cpp;
    Window window;
    QPointer<OverlayWidget> overlay = new OverlayWidget(&window.widget);
    auto* panel = new QWidget;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    // The panel only closes itself and knows nothing of the overlay, which has to notice that its
    // content is gone.
    connect(cancel, &QPushButton::clicked, panel, &QWidget::close);
    overlay->setContent(panel);
    cancel->click();
    // The deletion comes from the event loop, so it has to be awaited.
    QTRY_VERIFY(overlay.isNull());
    // The parent no longer routes its events through the overlay.
    window.widget.resize(320, 200);
}

void TestOverlayWidget::findAncestor()
{
    using namespace tst_overlay_widget_cpp;
    Window window;
    auto* outer = new OverlayWidget(&window.widget);
    auto* panel = new QWidget;
    // The inner overlay is built while the panel has no parent yet. The chain up to the outer
    // overlay exists only after setContent() has taken the panel in.
    auto* inner = new OverlayWidget(panel);
    auto* deep = new QLabel(inner);
    outer->setContent(panel);
    QCOMPARE(OverlayWidget::findAncestor(deep), inner);
    // The search starts above the given widget: an overlay is not its own ancestor, so the inner
    // one yields the outer one.
    QCOMPARE(OverlayWidget::findAncestor(inner), outer);
    QCOMPARE(OverlayWidget::findAncestor(panel), outer);
    // Null is the answer both when no overlay lies above and when the widget given is null.
    QCOMPARE(OverlayWidget::findAncestor(outer), nullptr);
    QCOMPARE(OverlayWidget::findAncestor(nullptr), nullptr);
}

void TestOverlayWidget::tabStaysInside()
{
    using namespace tst_overlay_widget_cpp;
    Window window;
    // A field in the window but behind the overlay, where the focus would end up if Tab left the
    // overlay.
    auto* outside = new QLineEdit(&window.widget);
    auto* overlay = new OverlayWidget(&window.widget);
    auto* panel = new QWidget;
    auto* box = new QVBoxLayout(panel);
    auto* first = new QLineEdit;
    auto* disabled = new QLineEdit;
    // Sits between the two others in the tab order and must be skipped in both directions.
    disabled->setEnabled(false);
    auto* last = new QLineEdit;
    box->addWidget(first);
    box->addWidget(disabled);
    box->addWidget(last);
    overlay->setContent(panel);
    window.widget.activateWindow();
    // Keyboard focus exists only in an active window, so the focus checks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    // Tab on the last field wraps around to the first one, and Backtab on the first one wraps
    // back.
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), last);
    QVERIFY(!outside->hasFocus());
}

void TestOverlayWidget::tabCyclesInToolWidget()
{
    using namespace tst_overlay_widget_cpp;
    Window window;
    auto* overlay = new OverlayWidget(&window.widget);
    auto* panel = new QWidget;
    auto* box = new QVBoxLayout(panel);
    // Inside the overlay but outside the tool widget, so it tells a cycle through the tool widget
    // from one through the whole overlay.
    auto* before = new QLineEdit;
    box->addWidget(before);
    // Q_OBJECT gives the class its own name at run time. It is declared outside the namespace,
    // which would otherwise become part of that name.
    auto* tool = new ToolWidget;
    auto* toolBox = new QVBoxLayout(tool);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    toolBox->addWidget(a);
    toolBox->addWidget(b);
    box->addWidget(tool);
    overlay->setContent(panel);
    window.widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    b->setFocus();
    // The second field is the last one in the tool widget, so Tab goes back to its first field and
    // not to the one before the tool widget.
    QTest::keyClick(b, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), a);
    QTest::keyClick(a, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), b);
    QVERIFY(!before->hasFocus());
}

void TestOverlayWidget::closeButton()
{
    using namespace tst_overlay_widget_cpp;
    Window window(QSize(400, 300));
    auto* content = new FixedContent(QSize(100, 60));
    OverlayWidgetCloseButton* button = OverlayWidget::showOverlay(content, &window.widget);
    // The call returns only the button, so the overlay is reached as its parent. The cast gives
    // null if the parent were another kind of widget.
    QPointer<OverlayWidget> overlay = qobject_cast<OverlayWidget*>(button->parentWidget());
    QVERIFY(overlay);
    QCOMPARE(overlay->content(), content);
    const QSize size = button->minimumSizeHint();
    // Half of the average of width and height. A button of 24 × 24 would get a margin of 12 and
    // sit at x 400 - 24 - 12 = 364, and at 464 once the window is 500 wide.
    const int margin = (size.width() + size.height()) / 4;
    QCOMPARE(button->geometry(), QRect(400 - size.width() - margin, margin, size.width(), size.height()));
    window.widget.resize(500, 300);
    QCOMPARE(button->x(), 500 - size.width() - margin);

    overlay->setCloseButtonVisible(false);
    // Hiding must keep the button alive, since the same pointer is shown and clicked again below.
    QVERIFY(button->isHidden());
    overlay->setCloseButtonVisible(true);
    button->click();
    // A click on the button closes the overlay like the other ways do, with the deletion following
    // from the event loop.
    QTRY_VERIFY(overlay.isNull());
}

// ToolWidget and the test class both use Q_OBJECT in this .cpp file, so the .moc file has to be
// included after them.
OC_TEST_MAIN(TestOverlayWidget)
#include "tst_OverlayWidget.moc"
