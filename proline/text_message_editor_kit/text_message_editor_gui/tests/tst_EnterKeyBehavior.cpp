/*
 * Checks how seven Enter key settings choose between sending, starting a new line and leaving the
 * key to the editor. The choice is tested on the decision function alone, then through key presses
 * in a live editor, and then in the settings widget that edits the value. Settings travel through
 * the tests as the numbers 0 to 6, turned into values by EnterKeyBehavior::fromInt, so the rows of
 * the expected table must stay in that numeric order. The widget tests find their boxes by the
 * visible label and compare the resulting number with the same numbering.
 */
#include "EditorTestKit.h"

#include "text_message_editor_gui/EnterKeyBehaviorWidget.h"
#include "text_message_editor_gui/impl/EnterKeyBehaviorExecutor.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include "OcTest.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace editor_test_kit;
using text_message_editor_gui_impl::EnterKeyBehaviorExecutor;

// Qt Test runs each private slot as a test; a slot ending in _data runs first and supplies the
// rows for the slot of the same name.
class TestEnterKeyBehavior : public QObject
{
    Q_OBJECT

private slots:
    void decisionTable_data();
    void decisionTable();
    void otherKeysAreNeverSendOrNewLine();
    void editorActsOnTheDecision_data();
    void editorActsOnTheDecision();
    void newWidgetShowsTheDefault();
    void lastNewLineBoxCannotBeUnchecked();
    void sendPairMayBeAllOff();
    void checkedRadioButtonStaysChecked();
    void setValueThenValueRoundTrips();
};

namespace tst_enter_key_behavior_cpp {

using Action = EnterKeyBehaviorExecutor::Action;
// Short names keep the table below readable as a grid. U means that the key is neither a send nor
// a new line key and is left to the editor's ordinary handling.
constexpr Action S = EnterKeyBehaviorExecutor::Send;
constexpr Action N = EnterKeyBehaviorExecutor::NewLine;
constexpr Action U = EnterKeyBehaviorExecutor::Unhandled;

// By behaviour: Enter, Ctrl+Enter, Shift+Enter, Ctrl+Shift+Enter.
const Action expected[7][4] = {
    {S, N, N, N},
    {S, N, U, U},
    {S, U, N, U},
    {N, S, S, S},
    {N, S, U, U},
    {N, U, S, U},
    {N, U, U, U},
};

// The order must match the columns of the expected table, since both are indexed with the same
// column number.
const Qt::KeyboardModifiers combinations[4] = {
    Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier};

// The visible boxes and their states, as "text:checked/enabled" lines.
QStringList visibleBoxes(EnterKeyBehaviorWidget& widget)
{
    // The list follows the order in which findChildren returns the boxes, and the expected lists
    // in the tests rely on it. isVisibleTo answers as if the widget were shown, so the tests need
    // not open a window.
    QStringList boxes;
    for (MCheckBox* box : widget.findChildren<MCheckBox*>()) {
        if (box->isVisibleTo(&widget)) {
            boxes.append(QStringLiteral("%1:%2%3")
                             .arg(box->text(), box->isChecked() ? QStringLiteral("on") : QStringLiteral("off"),
                                  box->isEnabled() ? QString() : QStringLiteral(",disabled")));
        }
    }
    return boxes;
}

// Looks through hidden boxes as well and returns the first with this label, or null. Callers use
// the result unchecked, so a changed label must be changed in the tests too.
MCheckBox* box(EnterKeyBehaviorWidget& widget, const QString& text)
{
    for (MCheckBox* box : widget.findChildren<MCheckBox*>()) {
        if (box->text() == text) {
            return box;
        }
    }
    return nullptr;
}

} // namespace tst_enter_key_behavior_cpp

// Makes 7 * 2 * 3 = 42 rows. Alt and the keypad flag have no column in the expected table, because
// they must not alter the decision.
void TestEnterKeyBehavior::decisionTable_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("extra");
    for (int behavior = 0; behavior < 7; ++behavior) {
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            for (int extra : {int(Qt::NoModifier), int(Qt::AltModifier), int(Qt::KeypadModifier)}) {
                QTest::addRow("%d %s %s", behavior, key == Qt::Key_Return ? "Return" : "Enter",
                              extra == Qt::NoModifier ? "" : extra == Qt::AltModifier ? "Alt"
                                                                                      : "keypad")
                    << behavior << key << extra;
            }
        }
    }
}

void TestEnterKeyBehavior::decisionTable()
{
    using namespace tst_enter_key_behavior_cpp;
    QFETCH(int, behavior);
    QFETCH(int, key);
    QFETCH(int, extra);
    FakeViewConfig viewConfig;
    viewConfig.behavior = EnterKeyBehavior::fromInt(behavior);
    for (int column = 0; column < 4; ++column) {
        // The extra modifier is added to the column's own: column 1 with Alt, for example, is
        // Ctrl+Alt+Enter and must still give the result of Ctrl+Enter.
        const QKeyEvent event(QEvent::KeyPress, key, combinations[column] | Qt::KeyboardModifiers(extra));
        QCOMPARE(EnterKeyBehaviorExecutor::action(&event, &viewConfig), expected[behavior][column]);
        // The two yes/no questions must agree with the action; for a U cell both have to answer
        // no.
        QCOMPARE(EnterKeyBehaviorExecutor::isSendKeyEvent(&event, &viewConfig), expected[behavior][column] == S);
        QCOMPARE(EnterKeyBehaviorExecutor::isNewLineKeyEvent(&event, &viewConfig), expected[behavior][column] == N);
    }
}

void TestEnterKeyBehavior::otherKeysAreNeverSendOrNewLine()
{
    FakeViewConfig viewConfig;
    for (int behavior = 0; behavior < 7; ++behavior) {
        viewConfig.behavior = EnterKeyBehavior::fromInt(behavior);
        // Ctrl is held because Ctrl+Enter has a meaning in several settings, so a check that
        // looked at the modifiers alone would fail here.
        for (int key : {int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_Tab), int(Qt::Key_Escape)}) {
            const QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
            QVERIFY(!EnterKeyBehaviorExecutor::isSendKeyEvent(&event, &viewConfig));
            QVERIFY(!EnterKeyBehaviorExecutor::isNewLineKeyEvent(&event, &viewConfig));
        }
    }
    // After 7 * 4 presses the setting has still not been read, so the key itself has to be ruled
    // out first.
    QCOMPARE(viewConfig.enterKeyBehaviorReads, 0);
}

void TestEnterKeyBehavior::editorActsOnTheDecision_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("text");
    QTest::newRow("send") << 0 << int(Qt::NoModifier) << 1 << "ab";
    // The raw text keeps a paragraph break and a line break apart as two different separator
    // characters; plain text would show both as a newline and hide which one was inserted.
    const QString paragraphs = QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + "b";
    QTest::newRow("new line") << 0 << int(Qt::ControlModifier) << 0 << paragraphs;
    // Row 1 of the table has U for Shift+Enter, so the text editor's own handling runs and puts in
    // a line separator instead of a new paragraph.
    QTest::newRow("left to the editor") << 1 << int(Qt::ShiftModifier) << 0
                                        << QStringLiteral("a") + QChar(QChar::LineSeparator) + "b";
    // Row 6 is N, U, U, U: plain Enter breaks the paragraph and no Enter combination sends.
    QTest::newRow("send by the button only") << 6 << int(Qt::NoModifier) << 0 << paragraphs;
}

void TestEnterKeyBehavior::editorActsOnTheDecision()
{
    QFETCH(int, behavior);
    QFETCH(int, modifiers);
    QFETCH(int, sent);
    QFETCH(QString, text);
    EditorFixture f;
    f.viewConfig.behavior = EnterKeyBehavior::fromInt(behavior);
    QSignalSpy send(f.editor, &TextMessageEditor::sendOrUpdateMessage);
    QTest::keyClicks(f.textEditor, QStringLiteral("ab"));
    // Puts the cursor between a and b, so that the expected text also proves where the break went
    // in.
    QTest::keyClick(f.textEditor, Qt::Key_Left);
    QTest::keyClick(f.textEditor, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(send.count(), sent);
    QCOMPARE(f.document()->toRawText(), text);
    // The behaviour is read anew at every press.
    f.viewConfig.behavior = EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter;
    // Plain Enter now sends whatever the row did before, which adds exactly one to the row's own
    // count.
    QTest::keyClick(f.textEditor, Qt::Key_Return);
    QCOMPARE(send.count(), sent + 1);
}

void TestEnterKeyBehavior::newWidgetShowsTheDefault()
{
    using namespace tst_enter_key_behavior_cpp;
    EnterKeyBehaviorWidget widget(nullptr);
    QCOMPARE(widget.value().toInt(), 0);
    // The fourth box is the other half of the radio pair. The boxes for sending by Ctrl+Enter and
    // Shift+Enter belong to that other choice and must stay hidden.
    QCOMPARE(visibleBoxes(widget), (QStringList{"Send by Enter:on", "New line by Ctrl+Enter:on", "New line by Shift+Enter:on", "New line by Enter:off"}));
}

void TestEnterKeyBehavior::lastNewLineBoxCannotBeUnchecked()
{
    using namespace tst_enter_key_behavior_cpp;
    EnterKeyBehaviorWidget widget(nullptr);
    QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);
    // With Shift+Enter off, Ctrl+Enter is the last key left for a new line: the value becomes 1,
    // and the Ctrl+Enter box is disabled so that it cannot be switched off too.
    box(widget, QStringLiteral("New line by Shift+Enter"))->setChecked(false);
    // One click may change several boxes, so the test asks for at least one signal and leaves the
    // exact number open.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(widget.value().toInt(), 1);
    QVERIFY(!box(widget, QStringLiteral("New line by Ctrl+Enter"))->isEnabled());
    box(widget, QStringLiteral("New line by Shift+Enter"))->setChecked(true);
    QVERIFY(box(widget, QStringLiteral("New line by Ctrl+Enter"))->isEnabled());
    QCOMPARE(widget.value().toInt(), 0);
}

void TestEnterKeyBehavior::sendPairMayBeAllOff()
{
    using namespace tst_enter_key_behavior_cpp;
    EnterKeyBehaviorWidget widget(nullptr);
    widget.setValue(EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter);
    // Moves the radio choice to the other side. Both send boxes then start off, which is value 6;
    // unlike the new line pair, neither is disabled, as sending does not need a key.
    box(widget, QStringLiteral("New line by Enter"))->setChecked(true);
    QCOMPARE(widget.value().toInt(), 6);
    QCOMPARE(visibleBoxes(widget), (QStringList{"Send by Enter:off", "New line by Enter:on", "Send by Ctrl+Enter:off", "Send by Shift+Enter:off"}));
    widget.setValue(EnterKeyBehavior::NewLineByEnterSendByCtrlEnterOrShiftEnter);
    box(widget, QStringLiteral("Send by Enter"))->setChecked(true);
    // Going back by the radio button gives 0, the setting with both new line keys on.
    QCOMPARE(widget.value().toInt(), 0);
}

void TestEnterKeyBehavior::checkedRadioButtonStaysChecked()
{
    using namespace tst_enter_key_behavior_cpp;
    EnterKeyBehaviorWidget widget(nullptr);
    QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);
    MCheckBox* sendByEnter = box(widget, QStringLiteral("Send by Enter"));
    // Unchecking is what a click on the chosen radio button would do. The widget has to put the
    // check back, and since the value stays the same, no change may be reported.
    sendByEnter->setChecked(false);
    QVERIFY(sendByEnter->isChecked());
    QCOMPARE(changed.count(), 0);
}

void TestEnterKeyBehavior::setValueThenValueRoundTrips()
{
    EnterKeyBehaviorWidget widget(nullptr);
    // Covers all 49 ordered pairs on one widget, including a value set twice, so that box states
    // left by one setting cannot leak into the next.
    for (int from = 0; from < 7; ++from) {
        for (int to = 0; to < 7; ++to) {
            widget.setValue(EnterKeyBehavior::fromInt(from));
            QCOMPARE(widget.value().toInt(), from);
            widget.setValue(EnterKeyBehavior::fromInt(to));
            QCOMPARE(widget.value().toInt(), to);
        }
    }
}

OC_TEST_MAIN(TestEnterKeyBehavior)
#include "tst_EnterKeyBehavior.moc"
