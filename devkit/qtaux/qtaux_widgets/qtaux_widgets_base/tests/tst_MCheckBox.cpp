/*
 * Drives MCheckBox through its setters, synthesized key and mouse events, and the figure widget
 * that draws its mark. Most tests build a BoxWindow on the stack, add boxes to its already shown
 * window, and then read back the checked state, the toggled signal, the layout items or grabbed
 * pixels. The switch tests reach the running animation through toggleFigure, because a click
 * animates the knob while a key press or a program call makes it jump. Signal spies are created
 * after the starting state is set where the test must count only later changes.
 */
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/mcheck_box/impl/SwitchFigures.h"

#include "WidgetTestUtil.h"

#include "OcTest.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

namespace tst_mcheck_box_cpp {

// Boxes added here are children of the window, which deletes them when the fixture goes out of
// scope, so tests keep plain pointers and delete nothing.
struct BoxWindow
{
    QWidget window;
    BoxWindow()
    {
        window.resize(400, 300);
        window.show();
    }
    MCheckBox* add(MCheckBox::Mode mode, const QString& text = QStringLiteral("Option"))
    {
        auto* box = new MCheckBox(mode, text, &window);
        // The new box is already among the window's children, hence the minus one: the first box
        // lands at y 0, the second at 40, the third at 80. With a height of 30 they never overlap,
        // so a mouse event meant for one cannot hit another.
        box->setGeometry(0, 40 * (window.children().size() - 1), 250, 30);
        // The window is already visible, and Qt does not show a child added to a visible parent by
        // itself.
        box->show();
        return box;
    }
};

// Gives null when the box currently draws with another figure, so call it only on a box in
// ToggleSwitch mode. The figure belongs to the box's present mode; fetch it again after setMode.
mcheck_box_impl::ToggleSwitchFigure* toggleFigure(MCheckBox* box)
{
    return qobject_cast<mcheck_box_impl::ToggleSwitchFigure*>(box->figure());
}

} // namespace tst_mcheck_box_cpp

using tst_mcheck_box_cpp::BoxWindow;

// Q_OBJECT stands in a .cpp file, so the moc output has to be included at the end or the link
// fails. QTest runs the private slots in the order declared here and feeds a slot from the one
// with the same name plus _data.
class TestMCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void modeChangeKeepsStateAndOrdersRow_data();
    void modeChangeKeepsStateAndOrdersRow();
    void toggledOncePerChange();
    void ungroupedRadioButtons();
    void keyboard();
    void mouse();
    void toggleSwitchAnimation();
    void programChangeStopsTheAnimation_data();
    void programChangeStopsTheAnimation();
    void textWidget();
    void marginsAndFigureSize();
    void figureCentring();
    void focusFrame();
};

void TestMCheckBox::modeChangeKeepsStateAndOrdersRow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("textFirst");
    // Class names are compared as the meta-object reports them, with the namespace in front.
    QTest::addColumn<QString>("figureClass");
    QTest::newRow("check box") << int(MCheckBox::CheckBox) << false << "mcheck_box_impl::CheckBoxFigure";
    QTest::newRow("radio button") << int(MCheckBox::RadioButton) << false << "mcheck_box_impl::RadioButtonFigure";
    QTest::newRow("toggle switch") << int(MCheckBox::ToggleSwitch) << true << "mcheck_box_impl::ToggleSwitchFigure";
    QTest::newRow("rotary switch") << int(MCheckBox::RotarySwitch) << false << "mcheck_box_impl::RotarySwitchFigure";
    QTest::newRow("up/down switch") << int(MCheckBox::UpDownSwitch) << true << "mcheck_box_impl::UpDownSwitchFigure";
    // 17 is cast to the enum without matching a mode of the other rows; the box is expected to
    // fall back to the check box look, with the figure before the text.
    QTest::newRow("out of range") << 17 << false << "mcheck_box_impl::CheckBoxFigure";
}

void TestMCheckBox::modeChangeKeepsStateAndOrdersRow()
{
    QFETCH(int, mode);
    QFETCH(bool, textFirst);
    QFETCH(QString, figureClass);
    BoxWindow w;
    // The starting mode differs from the one under test, so setMode has a real change to make: the
    // check box row starts as a rotary switch, the others start as a check box.
    MCheckBox* box = w.add(mode == MCheckBox::CheckBox ? MCheckBox::RotarySwitch : MCheckBox::CheckBox);
    box->setChecked(true);
    // Created after setChecked, so a count of 0 below means the mode change itself emitted
    // nothing.
    QSignalSpy toggled(box, &MCheckBox::toggled);
    // Calling by name passes only while setMode is known to the meta-object and takes an argument
    // type spelled MCheckBox::Mode.
    QVERIFY(QMetaObject::invokeMethod(box, "setMode", Q_ARG(MCheckBox::Mode, MCheckBox::Mode(mode))));
    QCOMPARE(toggled.count(), 0);
    QVERIFY(box->isChecked());
    QCOMPARE(QString(box->figure()->metaObject()->className()), figureClass);
    QLayout* layout = box->layout();
    QCOMPARE(layout->itemAt(0)->widget(), textFirst ? box->textWidget() : box->figure());
    const Qt::Alignment figureAlignment = layout->itemAt(layout->indexOf(box->figure()))->alignment();
    // The figure keeps to the outer edge: right when the text comes first, left otherwise, and at
    // the top in both cases so that it stays beside the first line of a tall text.
    QCOMPARE(figureAlignment, (textFirst ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    // Retries while running the event loop, since a figure created by setMode may become visible
    // only once pending events are handled.
    QTRY_VERIFY(box->figure()->isVisible());
}

void TestMCheckBox::toggledOncePerChange()
{
    BoxWindow w;
    MCheckBox* box = w.add(MCheckBox::CheckBox);
    QSignalSpy toggled(box, &MCheckBox::toggled);
    box->setChecked(false);
    QCOMPARE(toggled.count(), 0);
    box->setChecked(true);
    box->setChecked(true);
    box->toggle();
    // Of the calls, setChecked(false) on a fresh box and the second setChecked(true) change
    // nothing; the first setChecked(true) and toggle() give the two signals.
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

// Radio buttons without a group still exclude each other when they share a parent. A checked one
// cannot be switched off directly, only by checking a sibling, and neither check boxes nor radio
// buttons under another parent are affected.
void TestMCheckBox::ungroupedRadioButtons()
{
    BoxWindow w;
    MCheckBox* a = w.add(MCheckBox::RadioButton);
    MCheckBox* b = w.add(MCheckBox::RadioButton);
    MCheckBox* check = w.add(MCheckBox::CheckBox);
    // A stack child of the window, declared after it: it is destroyed first and takes itself off
    // the window's child list, so it is not deleted twice.
    QWidget other(&w.window);
    auto* elsewhere = new MCheckBox(MCheckBox::RadioButton, &other);
    check->setChecked(true);
    elsewhere->setChecked(true);
    a->setChecked(true);
    // Watches from the moment a is checked. The program, toggle(), a click and the Space key each
    // try to uncheck it, and none may emit a signal.
    QSignalSpy aToggled(a, &MCheckBox::toggled);
    a->setChecked(false);
    a->toggle();
    widget_test_util::click(a);
    QTest::keyClick(a, Qt::Key_Space);
    QVERIFY(a->isChecked());
    QCOMPARE(aToggled.count(), 0);

    b->setChecked(true);
    QVERIFY(b->isChecked());
    QVERIFY(!a->isChecked());
    // The single signal is a giving way to b.
    QCOMPARE(aToggled.count(), 1);
    QVERIFY(check->isChecked());
    QVERIFY(elsewhere->isChecked());

    // Without a parent there are no siblings to look through, and checking must still work.
    MCheckBox orphan(MCheckBox::RadioButton, nullptr);
    orphan.setChecked(true);
    QVERIFY(orphan.isChecked());
}

void TestMCheckBox::keyboard()
{
    BoxWindow w;
    MCheckBox* box = w.add(MCheckBox::ToggleSwitch);
    QCOMPARE(box->focusPolicy(), Qt::TabFocus);
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QCOMPARE(tst_mcheck_box_cpp::toggleFigure(box)->animation()->state(), QAbstractAnimation::Stopped); // jumps
    QCOMPARE(tst_mcheck_box_cpp::toggleFigure(box)->animation()->currentValue().toDouble(), 1.0);
    // The last argument marks an auto-repeat. Holding Space must not flip the box back and forth,
    // yet the repeat is consumed so that it does not travel to the parent.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(box, &repeat);
    QVERIFY(box->isChecked());
    QVERIFY(repeat.isAccepted());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Starts out accepted, so finding it unaccepted afterwards shows that it was explicitly
    // declined and not merely left untouched.
    other.setAccepted(true);
    QApplication::sendEvent(box, &other);
    QVERIFY(!other.isAccepted()); // passed on
}

void TestMCheckBox::mouse()
{
    BoxWindow w;
    MCheckBox* box = w.add(MCheckBox::CheckBox);
    QSignalSpy toggled(box, &MCheckBox::toggled);
    // The second press of a double click must not undo the first, so the pair counts as one
    // toggle.
    widget_test_util::doubleClick(box);
    QCOMPARE(toggled.count(), 1);
    widget_test_util::press(box);
    // The pointer leaves between press and release, which cancels the click: the count stays at 1.
    widget_test_util::hoverLeave(box);
    widget_test_util::release(box);
    QCOMPARE(toggled.count(), 1);
    widget_test_util::hoverEnter(box);
    QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
    box->setEnabled(false);
    widget_test_util::click(box);
    QCOMPARE(toggled.count(), 1);
}

void TestMCheckBox::toggleSwitchAnimation()
{
    BoxWindow w;
    MCheckBox* box = w.add(MCheckBox::ToggleSwitch);
    auto* figure = tst_mcheck_box_cpp::toggleFigure(box);
    QCOMPARE(figure->switchAnimationDuration(), 100);
    QCOMPARE(figure->animationEasingCurve().type(), QEasingCurve::Linear);
    figure->setSwitchAnimationDuration(2000); // slow enough to catch it running on a loaded machine
    widget_test_util::click(box);
    // The state changes at once on the click; only the drawing lags behind while the animation
    // runs from 0.0 (off) to 1.0 (on).
    QVERIFY(box->isChecked());
    QCOMPARE(figure->animation()->state(), QAbstractAnimation::Running);
    QCOMPARE(figure->animation()->direction(), QAbstractAnimation::Forward);
    QTRY_VERIFY(figure->animation()->currentValue().toDouble() > 0.0);
    // A second click reverses the running animation from where it is.
    widget_test_util::click(box);
    QVERIFY(!box->isChecked());
    QCOMPARE(figure->animation()->state(), QAbstractAnimation::Running);
    QCOMPARE(figure->animation()->direction(), QAbstractAnimation::Backward);
    QVERIFY(figure->animation()->currentValue().toDouble() > 0.0);
    // Shortened in mid-run so that the way back to 0.0 ends quickly instead of taking up to the
    // 2000 ms set above.
    figure->setSwitchAnimationDuration(20);
    QTRY_COMPARE(figure->animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(figure->animation()->currentValue().toDouble(), 0.0);
    // The program's changes jump.
    box->setChecked(true);
    QCOMPARE(figure->animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(figure->animation()->currentValue().toDouble(), 1.0);
}

void TestMCheckBox::programChangeStopsTheAnimation_data()
{
    QTest::addColumn<bool>("checkedFirst");
    QTest::newRow("clicked on, set off") << false;
    QTest::newRow("clicked off, set on") << true;
}

// The program's change during a click's animation jumps to its own state,
// and the animation does not carry the knob back over.
void TestMCheckBox::programChangeStopsTheAnimation()
{
    QFETCH(bool, checkedFirst);
    BoxWindow w;
    MCheckBox* box = w.add(MCheckBox::ToggleSwitch);
    box->setChecked(checkedFirst);
    auto* figure = tst_mcheck_box_cpp::toggleFigure(box);
    figure->setSwitchAnimationDuration(2000);
    widget_test_util::click(box);
    QCOMPARE(figure->animation()->state(), QAbstractAnimation::Running);
    // The click has already flipped the state, so this is a real change back. With checkedFirst
    // false, the click heads for 1.0 and this call must stop the animation and leave the value at
    // 0.0.
    box->setChecked(checkedFirst);
    QCOMPARE(figure->isChecked(), checkedFirst);
    QCOMPARE(figure->animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(figure->animation()->currentValue().toDouble(), checkedFirst ? 1.0 : 0.0);
}

void TestMCheckBox::textWidget()
{
    BoxWindow w;
    MCheckBox* box = w.add(MCheckBox::CheckBox, QString());
    // An empty text given to the constructor creates no text widget, while setText creates one
    // even for an empty string.
    QVERIFY(!box->textWidget());
    QVERIFY(box->text().isEmpty());
    box->setText(QString());
    auto* label = qobject_cast<MLabel*>(box->textWidget());
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    box->setText(QStringLiteral("Remember me"));
    QCOMPARE(label->text(), QStringLiteral("Remember me"));
    QCOMPARE(box->text(), QStringLiteral("Remember me"));
    box->setWordWrap(false);
    QVERIFY(!label->wordWrap());

    // Created without a parent; setTextWidget makes it a child of the box, which then owns it. The
    // earlier label pointer is not used after this.
    auto* qLabel = new QLabel(QStringLiteral("Plain"));
    box->setTextWidget(qLabel);
    QCOMPARE(qLabel->parent(), box);
    // Given to a box on screen, it is on screen too.
    QVERIFY(qLabel->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Plain"));
    box->setText(QStringLiteral("Changed"));
    QCOMPARE(qLabel->text(), QStringLiteral("Changed"));

    // A plain QWidget has nowhere to put a text, so setText has no effect and text() reads empty.
    // Passing null then removes the text widget, and the next setText brings one back.
    box->setTextWidget(new QWidget);
    box->setText(QStringLiteral("Ignored"));
    QVERIFY(box->text().isEmpty());
    box->setTextWidget(nullptr);
    QVERIFY(!box->textWidget());

    box->setText(QStringLiteral("Aligned"));
    box->setTextAlignment(Qt::AlignVCenter);
    QLayout* layout = box->layout();
    QCOMPARE(layout->itemAt(layout->indexOf(box->textWidget()))->alignment(), Qt::AlignVCenter);
    // Only the vertical part of the request is kept. The horizontal side follows from the mode, so
    // AlignRight turns into AlignLeft for a check box, whose figure comes before the text.
    box->setFigureAlignment(Qt::AlignVCenter | Qt::AlignRight);
    QCOMPARE(layout->itemAt(layout->indexOf(box->figure()))->alignment(), Qt::AlignVCenter | Qt::AlignLeft);
}

void TestMCheckBox::marginsAndFigureSize()
{
    MCheckBox box(QStringLiteral("Margins"), nullptr);
    QCOMPARE(box.margins(), QMargins(2, 2, 2, 2));
    // The layout adds one pixel to each margin: 2 becomes 3 here, and 5, 6, 7, 8 become 6, 7, 8, 9
    // below.
    QCOMPARE(box.layout()->contentsMargins(), QMargins(3, 3, 3, 3));
    // The product is truncated, not rounded: an average character width of 7 gives 8.4 and a
    // spacing of 8.
    QCOMPARE(static_cast<QHBoxLayout*>(box.layout())->spacing(), int(box.fontMetrics().averageCharWidth() * 1.2));
    box.setMargins(QMargins(5, 6, 7, 8));
    QCOMPARE(box.layout()->contentsMargins(), QMargins(6, 7, 8, 9));
    // The figure scales with the font: a height of 16 gives a side of 17, and the toggle switch,
    // twice as wide, measures 34 by 17.
    const int a = qRound(QFontMetrics(box.font()).height() * 1.0625);
    QCOMPARE(box.figure()->sizeHint(), QSize(a, a));
    box.setMode(MCheckBox::ToggleSwitch);
    QCOMPARE(box.figure()->sizeHint(), QSize(2 * a, a));
    QCOMPARE(box.figure()->minimumSizeHint(), QSize(2 * a, a));
}

void TestMCheckBox::figureCentring()
{
    mcheck_box_impl::CheckBoxFigure figure(nullptr);
    figure.setChecked(true);
    const QSize a = figure.sizeHint();
    // 20 spare pixels each way leave 10 on either side of a horizontally centred figure.
    figure.resize(a.width() + 20, a.height() + 20);
    QImage image(figure.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the widget's background, so pixels the figure does not paint
    // stay transparent and can be told apart by alpha.
    figure.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Wider: centred horizontally, kept at the top.
    QCOMPARE(qAlpha(image.pixel(10 + a.width() / 2, 2)), 255);
    // The corner lies in the left spare strip. The next point is 5 pixels below the figure's own
    // height, where a vertically centred figure would still reach, since it would end 10 pixels
    // below.
    QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(image.pixel(10 + a.width() / 2, a.height() + 5)), 0);
}

void TestMCheckBox::focusFrame()
{
    BoxWindow w;
    MCheckBox* box = w.add(MCheckBox::CheckBox);
    // A second box to hold the focus, so that the first can be grabbed without it.
    auto* other = w.add(MCheckBox::CheckBox);
    w.window.activateWindow();
    // Focus takes effect only in an active window, so going on earlier would make hasFocus() fail.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    other->setFocus();
    w.window.setAttribute(Qt::WA_KeyboardFocusChange); // as after moving the focus by keyboard
    const QImage unfocused = box->grab().toImage();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    const QImage focused = box->grab().toImage();
    QVERIFY(focused != unfocused);
    // Nothing is drawn inside the frame's margin.
    QCOMPARE(focused.copy(0, 0, focused.width(), 2), unfocused.copy(0, 0, unfocused.width(), 2));
}

OC_TEST_MAIN(TestMCheckBox)
#include "tst_MCheckBox.moc"
