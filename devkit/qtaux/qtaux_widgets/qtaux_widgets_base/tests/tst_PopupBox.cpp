/*
 * Takes popup boxes through their life: built with or without a parent, shown in an overlay inside
 * a window, resized, dismissed and destroyed. popup() puts the box into a scroll area on an
 * OverlayWidget, so the tests find the overlay among the window's descendants and measure the
 * scroll area for the box's place and size. Box and overlay go together, whichever is closed or
 * deleted first. That may take a turn of the event loop, so the tests wait for it before they rely
 * on it.
 */
#include "qtaux_widgets_base/popup_box/PopupBox.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "qtaux_gui/MPalette.h"
#include "WidgetTestUtil.h"

#include "OcTest.h"
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace tst_popup_box_cpp {

// A shown 600 × 400 window to open boxes in. Activation is only requested here and arrives later,
// so a test that depends on the active window must wait for it.
struct PopupWindow
{
    QWidget window;
    PopupWindow()
    {
        window.resize(600, 400);
        window.show();
        window.activateWindow();
    }
    // Gives the first overlay found, or null when there is none. With two open it may be the wrong
    // one, so a test lets the old overlay go before it asks for the next.
    OverlayWidget* overlay() const { return window.findChild<OverlayWidget*>(); }
};

// With a null parent nothing owns the box until it is popped up. The labels belong to the box and
// go with it.
PopupBox* makeBox(QWidget* parent, int rows = 2)
{
    auto* box = new PopupBox(parent);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < rows; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Row %1").arg(i), box));
    return box;
}

} // namespace tst_popup_box_cpp

using tst_popup_box_cpp::PopupWindow;

class TestPopupBox : public QObject
{
    Q_OBJECT

private slots:
    void parentlessBoxUsesActiveWindow();
    void boxWithParentUsesItsWindow();
    void noWindowDeletesTheBox();
    void centredOrAtCursor();
    void autoResize();
    void closing();
    void carriesItsPalette();
};

void TestPopupBox::parentlessBoxUsesActiveWindow()
{
    PopupWindow w;
    // A parentless box looks for the active window when popup() runs, so activation has to be
    // complete by then.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    PopupBox* box = tst_popup_box_cpp::makeBox(nullptr);
    QVERIFY(!box->isCentered());
    box->popup();
    QVERIFY(w.overlay());
    QCOMPARE(box->window(), &w.window);
    QCOMPARE(w.overlay()->geometry(), w.window.rect());
    QCOMPARE(box->scrollArea()->widget(), box);
    QVERIFY(!box->autoFillBackground());
    // Qt paints with the Inactive group while the window lacks focus, so the viewport has to be
    // see-through in that group too.
    QCOMPARE(box->scrollArea()->viewport()->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::transparent));
}

void TestPopupBox::boxWithParentUsesItsWindow()
{
    PopupWindow active;
    QWidget owner;
    owner.resize(300, 300);
    auto* child = new QWidget(&owner);
    owner.show();
    // The other window is made the active one, so a box that ignored its parent would open there
    // and fail both checks below.
    active.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    PopupBox* box = tst_popup_box_cpp::makeBox(child);
    box->popup();
    QVERIFY(owner.findChild<OverlayWidget*>());
    QVERIFY(!active.overlay());
}

void TestPopupBox::noWindowDeletesTheBox()
{
    // Precondition: the windows of other tests live on their stacks and are gone by now, or the
    // box would find one to open in.
    QVERIFY(!QApplication::activeWindow());
    QPointer<PopupBox> box = tst_popup_box_cpp::makeBox(nullptr);
    // Has to come before popup(). It also makes the message a requirement: QTest fails the test if
    // it never arrives.
    QTest::ignoreMessage(QtCriticalMsg, "No activeWindow found");
    box->popup();
    QTRY_VERIFY(box.isNull());
}

void TestPopupBox::centredOrAtCursor()
{
    PopupWindow w;
    PopupBox* centred = tst_popup_box_cpp::makeBox(&w.window);
    centred->setCentered(true);
    centred->popup();
    const QRect area = centred->scrollArea()->geometry();
    // Halving both sides forgives one pixel of rounding: the window's centre is x = 299, and 298
    // and 299 both give 149, while 300 gives 150.
    QCOMPARE(area.center().x() / 2, w.window.rect().center().x() / 2);
    QCOMPARE(area.size(), centred->scrollArea()->sizeHint());
    // Deleting the box must take the overlay with it; the wait keeps overlay() from returning this
    // one for the next box.
    delete centred;
    QTRY_VERIFY(!w.overlay());

    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QCursor::setPos(w.window.mapToGlobal(QPoint(550, 380)));
    if (QCursor::pos() != w.window.mapToGlobal(QPoint(550, 380)))
        QSKIP("The platform does not move the pointer.");
    PopupBox* atCursor = tst_popup_box_cpp::makeBox(&w.window);
    atCursor->popup();
    // Near the corner: pulled back to keep the overlay's margin.
    const int margin = w.overlay()->contentMargin();
    // QRect::bottomRight() is the last pixel inside, hence the extra 1: with a margin of 10 the
    // corner would be (589, 389) in the 600 × 400 window.
    QCOMPARE(atCursor->scrollArea()->geometry().bottomRight(), QPoint(600 - margin - 1, 400 - margin - 1));
    delete atCursor;
    QTRY_VERIFY(!w.overlay());
    QCursor::setPos(w.window.mapToGlobal(QPoint(100, 60)));
    atCursor = tst_popup_box_cpp::makeBox(&w.window);
    atCursor->popup();
    // Far enough from the right and bottom edges that nothing is pulled back: the top left corner
    // sits on the pointer.
    QCOMPARE(atCursor->scrollArea()->geometry().topLeft(), QPoint(100, 60));
}

void TestPopupBox::autoResize()
{
    PopupWindow w;
    PopupBox* box = tst_popup_box_cpp::makeBox(&w.window);
    box->setCentered(true);
    box->setAutoResize(true);
    box->popup();
    const int before = box->scrollArea()->height();
    for (int i = 0; i < 3; ++i)
        box->layout()->addWidget(new QLabel(QStringLiteral("More"), box));
    QTRY_VERIFY(box->scrollArea()->height() > before);

    PopupBox* fixed = tst_popup_box_cpp::makeBox(&w.window);
    fixed->setCentered(true);
    fixed->popupOver(&w.window);
    // The overlay lays its content out once more shortly after it is sized
    // (a loaded machine may run that after the label below is added): the
    // box is measured after it.
    auto* relayout = fixed->scrollArea()->parentWidget()->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    // Looked up from this box's own scroll area because the first box is still open and overlay()
    // could return its overlay. Only direct children count, which leaves out timers of nested
    // widgets.
    QVERIFY(relayout);
    QTRY_VERIFY(!relayout->isActive());
    const int fixedHeight = fixed->scrollArea()->height();
    fixed->layout()->addWidget(new QLabel(QStringLiteral("More"), fixed));
    // Gives a resize the chance to happen; without it the height would be unchanged whether or not
    // the box follows its content.
    QCoreApplication::processEvents();
    QCOMPARE(fixed->scrollArea()->height(), fixedHeight);
}

void TestPopupBox::closing()
{
    PopupWindow w;
    QPointer<PopupBox> box = tst_popup_box_cpp::makeBox(&w.window);
    box->setCentered(true);
    box->popup();
    QPointer<OverlayWidget> overlay = w.overlay();
    widget_test_util::click(box->scrollArea()); // on the box: stays
    // Sent to the overlay itself at a point the box covers, so the overlay has to tell by position
    // that this is not the dimmed area.
    widget_test_util::click(overlay, QPoint(box->scrollArea()->geometry().center()));
    QCoreApplication::processEvents();
    QVERIFY(box);
    widget_test_util::click(overlay, QPoint(5, 5)); // on the dimmed area
    QTRY_VERIFY(overlay.isNull());
    QVERIFY(box.isNull());

    box = tst_popup_box_cpp::makeBox(&w.window);
    box->popup();
    overlay = w.overlay();
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTRY_VERIFY(box.isNull());

    box = tst_popup_box_cpp::makeBox(&w.window);
    box->popup();
    overlay = w.overlay();
    // The other direction: here the box goes first and the overlay has to follow.
    delete box;
    QTRY_VERIFY(overlay.isNull());
}

void TestPopupBox::carriesItsPalette()
{
    QWidget window;
    MPalette palette;
    MPalette::attach(&palette, &window);
    PopupBox* box = tst_popup_box_cpp::makeBox(&window);
    QCOMPARE(box->palette().color(QPalette::Window), palette.qPalette().color(QPalette::Window));
    // Rebuilt in place after the box was made: the box must follow the change, even though it has
    // not been popped up.
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QCOMPARE(box->palette().color(QPalette::Window), palette.qPalette().color(QPalette::Window));
}

OC_TEST_MAIN(TestPopupBox)
#include "tst_PopupBox.moc"
