#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_widgets_base/common/MouseClickWatcherEvent.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace tst_mspinbox_cpp {

QLineEdit* textOf(MSpinBox* box)
{
    return box->findChild<QLineEdit*>();
}

QList<MButton*> buttonsOf(MSpinBox* box)
{
    // Creation order: up, then down.
    return box->findChildren<MButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// Moves the pointer (no button held) to pos on the button and waits until
// the button has seen it there. Offscreen the move arrives at once; under an
// X server it comes back later, as the server's own event, and a press sent
// before it would find the button still thinking the pointer elsewhere.
void movePointer(MButton* button, const QPoint& pos)
{
    const QPoint global = button->mapToGlobal(pos);
    if (QCursor::pos() == global)
        return; // no move, no event to wait for
    auto* watcher = button->findChild<MouseClickWatcher*>();
    QVERIFY(watcher != nullptr);
    bool arrived = false;
    const QMetaObject::Connection connection = QObject::connect(
        watcher, &MouseClickWatcher::mousePositionChanged,
        [&](const MouseClickWatcherEvent& event) { arrived = arrived || event.mouseGlobalPosition() == global; });
    QTest::mouseMove(button, pos);
    const bool seen = QTest::qWaitFor([&] { return arrived; });
    QObject::disconnect(connection);
    QVERIFY2(seen, "the button never saw the pointer arrive");
}

// The left mouse button pressed over a step button. The pointer first moves
// onto it in two steps, as a real one does in many: the button takes note of
// a pointer that moves over it.
void pressButton(MButton* button)
{
    const QPoint centre = button->rect().center();
    movePointer(button, QPoint(1, 1));
    movePointer(button, centre);
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
}

void releaseButton(MButton* button)
{
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// The box's repeat timers, told apart by their intervals: the delay before
// the first repeated step (500 ms) and the repeat itself (80 ms).
QTimer* timerOf(MSpinBox* box, int interval)
{
    for (QTimer* timer : box->findChildren<QTimer*>()) {
        if (timer->interval() == interval)
            return timer;
    }
    return nullptr;
}

// Runs a timer's timeout now instead of waiting for it.
void fire(QTimer* timer)
{
    QVERIFY(timer != nullptr && timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void sendKey(QWidget* widget, int key, const QString& text = QString(), bool autoRepeat = false,
             QEvent::Type type = QEvent::KeyPress)
{
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(widget, &event);
}

void wheel(QWidget* widget, int deltaY, int deltaX = 0)
{
    QWheelEvent event(QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(deltaX, deltaY), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A spin box in a shown window with the text field focused.
struct SpinBoxFixture
{
    QWidget window;
    MSpinBox* box = new MSpinBox(&window);
    QLineEdit* after = new QLineEdit(&window);

    SpinBoxFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the test window did not become active");
        box->setFocus();
    }
};

} // namespace tst_mspinbox_cpp

class TestMSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void stepping_data();
    void stepping();
    void ranges();
    void buttonClickStepsOnce();
    void holdingButtonRepeats_data();
    void holdingButtonRepeats();
    void holdReleasedOutsideLeavesTheNextClickWhole();
    void holdingKeyRepeats();
    void wheel_data();
    void wheel();
    void typing();
    void escapeAndSetValueDropTyping();
    void readOnlyPassesKeys();
    void editingBlocksUpAndWheel();
    void deletedWhileEditing();
};

void TestMSpinBox::defaults()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    QCOMPARE(f.box->value(), 0);
    QCOMPARE(f.box->range(), std::make_pair(0, 99));
    QCOMPARE(f.box->singleStep(), 1);
    QCOMPARE(textOf(f.box)->text(), QStringLiteral("0"));
    const auto buttons = buttonsOf(f.box);
    QCOMPARE(buttons.size(), 2);
    // Minus left of the text, plus right of it.
    QVERIFY(buttons.at(1)->geometry().right() < textOf(f.box)->geometry().left());
    QVERIFY(buttons.at(0)->geometry().left() > textOf(f.box)->geometry().right());
    QVERIFY(!f.box->isEditable());
}

void TestMSpinBox::stepping_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("signals");
    QTest::newRow("up in range") << 5 << false << true << 6 << 1;
    QTest::newRow("up at maximum stays") << 99 << false << true << 99 << 0;
    QTest::newRow("up at maximum wraps") << 99 << true << true << 0 << 1;
    QTest::newRow("down at minimum stays") << 0 << false << false << 0 << 0;
    QTest::newRow("down at minimum wraps") << 0 << true << false << 99 << 1;
}

void TestMSpinBox::stepping()
{
    QFETCH(int, start);
    QFETCH(bool, wrapping);
    QFETCH(bool, up);
    MSpinBox box;
    box.setValue(start);
    box.setWrapping(wrapping);
    QSignalSpy spy(&box, &MSpinBox::valueChanged);
    up ? box.stepUp() : box.stepDown();
    QTEST(box.value(), "expected");
    QTEST(int(spy.size()), "signals");
}

void TestMSpinBox::ranges()
{
    MSpinBox box;
    QSignalSpy spy(&box, &MSpinBox::valueChanged);
    {
        MessageCapture capture;
        box.setRange(5, 3);
        QCOMPARE(capture.texts(), QStringList() << QStringLiteral("MSpinBox range minimum must be less or equal to maximum"));
        box.setMinimum(100);
        QCOMPARE(capture.messages().size(), 2);
    }
    QCOMPARE(box.range(), std::make_pair(0, 99));
    box.setRange(10, 20);
    QCOMPARE(box.value(), 10);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 10);
    {
        MessageCapture capture;
        box.setValue(50);
        QCOMPARE(capture.texts(),
                 QStringList() << QStringLiteral("Setting MSpinbox out of range value -  value will be bounded to [min, max] range"));
    }
    QCOMPARE(box.value(), 20);
}

void TestMSpinBox::buttonClickStepsOnce()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    QSignalSpy spy(f.box, &MSpinBox::valueChanged);
    MButton* up = buttonsOf(f.box).at(0);
    MButton* down = buttonsOf(f.box).at(1);
    pressButton(up);
    QCOMPARE(f.box->value(), 0);
    releaseButton(up);
    QCOMPARE(f.box->value(), 1);
    pressButton(down);
    releaseButton(down);
    QCOMPARE(f.box->value(), 0);
    // A click without the mouse (its pressed() comes with no button held) steps once too.
    up->click();
    QCOMPARE(f.box->value(), 1);
    QCOMPARE(spy.size(), 3);
}

void TestMSpinBox::holdingButtonRepeats_data()
{
    QTest::addColumn<int>("repeatTicks");
    QTest::newRow("released right after the first step") << 0;
    QTest::newRow("released after one repeated step") << 1;
    QTest::newRow("released after three repeated steps") << 3;
}

void TestMSpinBox::holdingButtonRepeats()
{
    using namespace tst_mspinbox_cpp;
    QFETCH(int, repeatTicks);
    SpinBoxFixture f;
    MButton* up = buttonsOf(f.box).at(0);
    QTimer* delay = timerOf(f.box, 500);
    QTimer* repeat = timerOf(f.box, 80);
    QVERIFY(delay != nullptr && repeat != nullptr);

    pressButton(up);
    QVERIFY(delay->isActive());
    fire(delay);
    QCOMPARE(f.box->value(), 1);
    for (int tick = 0; tick < repeatTicks; ++tick) {
        QVERIFY(repeat->isActive());
        fire(repeat);
    }
    const int held = 1 + repeatTicks;
    QCOMPARE(f.box->value(), held);
    // Letting go over the button ends the hold without one more step.
    releaseButton(up);
    QCOMPARE(f.box->value(), held);
    QVERIFY(!delay->isActive());
    QVERIFY(!repeat->isActive());

    // The next plain click steps once.
    pressButton(up);
    releaseButton(up);
    QCOMPARE(f.box->value(), held + 1);
}

void TestMSpinBox::holdReleasedOutsideLeavesTheNextClickWhole()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    MButton* up = buttonsOf(f.box).at(0);
    pressButton(up);
    fire(timerOf(f.box, 500));
    QCOMPARE(f.box->value(), 1);
    // Let go away from the button: no click ends this hold.
    const QPoint outside(-5, up->height() / 2);
    QTest::mouseMove(up, outside);
    QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, outside);
    QCOMPARE(f.box->value(), 1);
    pressButton(up);
    releaseButton(up);
    QCOMPARE(f.box->value(), 2);
}

void TestMSpinBox::holdingKeyRepeats()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    QWidget* text = textOf(f.box);
    sendKey(text, Qt::Key_Up);
    QCOMPARE(f.box->value(), 1);
    // The system's own repeat does not step.
    sendKey(text, Qt::Key_Up, QString(), true);
    QCOMPARE(f.box->value(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(f.box->value(), 3, 3000);
    sendKey(text, Qt::Key_Up, QString(), false, QEvent::KeyRelease);
    const int held = f.box->value();
    QTest::qWait(200);
    QCOMPARE(f.box->value(), held);
    sendKey(text, Qt::Key_Down);
    QCOMPARE(f.box->value(), held - 1);
    sendKey(text, Qt::Key_Down, QString(), false, QEvent::KeyRelease);
}

void TestMSpinBox::wheel_data()
{
    QTest::addColumn<int>("deltaY");
    QTest::addColumn<int>("deltaX");
    QTest::addColumn<int>("expected");
    QTest::newRow("two notches") << 240 << 0 << 52;
    QTest::newRow("one notch down") << -120 << 0 << 49;
    QTest::newRow("7 degrees") << 56 << 0 << 50;
    QTest::newRow("7.5 degrees rounds up") << 60 << 0 << 51;
    QTest::newRow("horizontal only") << 0 << 120 << 50;
}

void TestMSpinBox::wheel()
{
    QFETCH(int, deltaY);
    QFETCH(int, deltaX);
    MSpinBox box;
    box.setValue(50);
    tst_mspinbox_cpp::wheel(&box, deltaY, deltaX);
    QTEST(box.value(), "expected");
}

void TestMSpinBox::typing()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    f.box->setRange(1, 1024);
    f.box->setValue(5);
    f.box->setEditable(true);
    QLineEdit* text = textOf(f.box);
    QSignalSpy spy(f.box, &MSpinBox::valueChanged);
    sendKey(text, Qt::Key_2, QStringLiteral("2"));
    QCOMPARE(text->text(), QStringLiteral("2"));
    for (const char* digit : {"0", "4", "8", "9"})
        sendKey(text, Qt::Key_0 + QString::fromLatin1(digit).toInt(), QString::fromLatin1(digit));
    // A fifth digit is refused: the maximum has four.
    QCOMPARE(text->text(), QStringLiteral("2048"));
    QCOMPARE(f.box->value(), 5);
    sendKey(text, Qt::Key_Backspace);
    QCOMPARE(text->text(), QStringLiteral("204"));
    sendKey(text, Qt::Key_8, QStringLiteral("8"));
    sendKey(text, Qt::Key_Return);
    QCOMPARE(f.box->value(), 1024);
    QCOMPARE(text->text(), QStringLiteral("1024"));
    QCOMPARE(spy.size(), 1);
    // Return moved the focus on.
    QTRY_VERIFY(f.after->hasFocus());
}

void TestMSpinBox::escapeAndSetValueDropTyping()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    f.box->setEditable(true);
    f.box->setValue(7);
    QLineEdit* text = textOf(f.box);
    sendKey(text, Qt::Key_3, QStringLiteral("3"));
    QCOMPARE(text->text(), QStringLiteral("3"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(text, &escape);
    QVERIFY(escape.isAccepted());
    QCOMPARE(text->text(), QStringLiteral("7"));
    QCOMPARE(f.box->value(), 7);
    // Escape in display mode is still consumed.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(text, &again);
    QVERIFY(again.isAccepted());

    sendKey(text, Qt::Key_4, QStringLiteral("4"));
    f.box->setValue(9);
    QCOMPARE(text->text(), QStringLiteral("9"));
    QVERIFY(text->isReadOnly());
}

void TestMSpinBox::readOnlyPassesKeys()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    f.box->setEditable(true);
    f.box->setReadOnly(true);
    QLineEdit* text = textOf(f.box);
    for (int key : {int(Qt::Key_5), int(Qt::Key_Backspace), int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("5"));
        // Straight to the text field's handler: it must leave the key to the parent.
        QApplication::sendEvent(text, &event);
        QCOMPARE(text->text(), QStringLiteral("0"));
    }
    sendKey(text, Qt::Key_Up);
    QCOMPARE(f.box->value(), 1);
    sendKey(text, Qt::Key_Up, QString(), false, QEvent::KeyRelease);
}

void TestMSpinBox::editingBlocksUpAndWheel()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    f.box->setEditable(true);
    f.box->setValue(10);
    QLineEdit* text = textOf(f.box);
    sendKey(text, Qt::Key_1, QStringLiteral("1"));
    sendKey(text, Qt::Key_Up);
    tst_mspinbox_cpp::wheel(f.box, 120);
    QCOMPARE(f.box->value(), 10);
    QCOMPARE(text->text(), QStringLiteral("1"));
    // Focus loss commits.
    f.after->setFocus();
    QTRY_COMPARE(f.box->value(), 1);
}

// The focused text view loses the focus as the box goes: an edit under way
// ends without reaching the box's half-destroyed parts.
void TestMSpinBox::deletedWhileEditing()
{
    using namespace tst_mspinbox_cpp;
    SpinBoxFixture f;
    f.box->setEditable(true);
    QLineEdit* text = textOf(f.box);
    QVERIFY(text->hasFocus());
    sendKey(text, Qt::Key_7, QStringLiteral("7"));
    QCOMPARE(text->text(), QStringLiteral("7"));
    QSignalSpy spy(f.box, &MSpinBox::valueChanged);
    delete f.box;
    QCOMPARE(spy.size(), 0);
}

OC_TEST_MAIN(TestMSpinBox)

#include "tst_MSpinBox.moc"
