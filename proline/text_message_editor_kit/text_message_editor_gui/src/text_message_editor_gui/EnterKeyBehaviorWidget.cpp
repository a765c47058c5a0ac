/*
 * Lets the user choose an Enter-key behaviour with two radio buttons and two pairs of check boxes.
 * The boxes themselves hold the state: value() derives the behaviour from them and setValue() sets
 * them from a table. A toggled box runs onModified, which first lets adjustControls restore a
 * valid combination and then emits changed, so listeners that call value() get a settled answer.
 * Setting a box in code can start the same path again from inside adjustControls or setValue,
 * which is why the order of the steps matters there.
 */
#include "text_message_editor_gui/EnterKeyBehaviorWidget.h"

#include "text_message_editor_gui/impl/TextMessageEditorPhrases.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QDebug>
#include <QList>
#include <QPair>
#include <QVBoxLayout>

using text_message_editor_gui_impl::TextMessageEditorPhrases;

EnterKeyBehaviorWidget::EnterKeyBehaviorWidget(QWidget* parent)
    : QWidget(parent)
    , m_sendByEnterCheckBox(new MCheckBox(TextMessageEditorPhrases::sendByEnter(), this))
    , m_newLineByCtrlEnterCheckBox(new MCheckBox(TextMessageEditorPhrases::newLineByCtrlEnter(), this))
    , m_newLineByShiftEnterCheckBox(new MCheckBox(TextMessageEditorPhrases::newLineByShiftEnter(), this))
    , m_newLineByEnterCheckBox(new MCheckBox(TextMessageEditorPhrases::newLineByEnter(), this))
    , m_sendByCtrlEnterCheckBox(new MCheckBox(TextMessageEditorPhrases::sendByCtrlEnter(), this))
    , m_sendByShiftEnterCheckBox(new MCheckBox(TextMessageEditorPhrases::sendByShiftEnter(), this))
{
    // value() reads just the send button to tell the two modes apart, so it relies on these two
    // excluding each other.
    m_sendByEnterCheckBox->setMode(MCheckBox::RadioButton);
    m_newLineByEnterCheckBox->setMode(MCheckBox::RadioButton);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(m_sendByEnterCheckBox);
    layout->addWidget(m_newLineByEnterCheckBox);
    layout->addWidget(m_newLineByCtrlEnterCheckBox);
    layout->addWidget(m_newLineByShiftEnterCheckBox);
    layout->addWidget(m_sendByCtrlEnterCheckBox);
    layout->addWidget(m_sendByShiftEnterCheckBox);

    // Done before the signals are connected, so the starting state is not announced as a change.
    // If no box is ticked yet, this picks send by Enter with both new-line combinations, which is
    // behaviour 0, the default of EnterKeyBehavior.
    adjustControls();

    for (MCheckBox* box : {m_sendByEnterCheckBox, m_newLineByCtrlEnterCheckBox, m_newLineByShiftEnterCheckBox,
                           m_newLineByEnterCheckBox, m_sendByCtrlEnterCheckBox, m_sendByShiftEnterCheckBox}) {
        connect(box, &MCheckBox::toggled, this, &EnterKeyBehaviorWidget::onModified);
    }
}

EnterKeyBehavior EnterKeyBehaviorWidget::value() const
{
    if (m_sendByEnterCheckBox->isChecked()) {
        const bool ctrl = m_newLineByCtrlEnterCheckBox->isChecked();
        const bool shift = m_newLineByShiftEnterCheckBox->isChecked();
        if (ctrl && shift) {
            return EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter;
        }
        if (ctrl) {
            return EnterKeyBehavior::SendByEnterNewLineByCtrlEnter;
        }
        if (shift) {
            return EnterKeyBehavior::SendByEnterNewLineByShiftEnter;
        }
        // adjustControls keeps at least one new-line box ticked, so this is reached just when that
        // rule has been broken.
        qCritical() << "Unexpected condition";
        return EnterKeyBehavior::SendByEnterNewLineByCtrlEnter;
    }
    const bool ctrl = m_sendByCtrlEnterCheckBox->isChecked();
    const bool shift = m_sendByShiftEnterCheckBox->isChecked();
    if (ctrl && shift) {
        return EnterKeyBehavior::NewLineByEnterSendByCtrlEnterOrShiftEnter;
    }
    if (ctrl) {
        return EnterKeyBehavior::NewLineByEnterSendByCtrlEnter;
    }
    if (shift) {
        return EnterKeyBehavior::NewLineByEnterSendByShiftEnter;
    }
    // Having neither box ticked is a valid choice here, unlike in the branch above: the message is
    // then sent with the send button.
    return EnterKeyBehavior::NewLineByEnterSendBySendButton;
}

void EnterKeyBehaviorWidget::setValue(const EnterKeyBehavior& value)
{
    // Send by Enter, new line by Ctrl/Shift+Enter, new line by Enter, send
    // by Ctrl/Shift+Enter.
    static const bool patterns[7][6] = {
        {true, true, true, false, false, false},
        {true, true, false, false, false, false},
        {true, false, true, false, false, false},
        {false, false, false, true, true, true},
        {false, false, false, true, true, false},
        {false, false, false, true, false, true},
        {false, false, false, true, false, false},
    };
    // The row is the behaviour's number, so the rows must keep the order of the enum. Clamping
    // keeps the index within the seven rows even for a value cast from another number: 9 would use
    // row 6 and -1 row 0.
    const bool* pattern = patterns[qBound(0, value.toInt(), 6)];
    // The radio button to be checked goes first: a checked radio button is
    // unchecked only by checking the other.
    if (pattern[0]) {
        m_sendByEnterCheckBox->setChecked(true);
    } else {
        m_newLineByEnterCheckBox->setChecked(true);
    }
    // Boxes to be checked before boxes to be unchecked, so that the rule
    // keeping one new-line box checked never undoes a step.
    const QList<QPair<MCheckBox*, bool>> boxes = {
        {m_newLineByCtrlEnterCheckBox, pattern[1]},
        {m_newLineByShiftEnterCheckBox, pattern[2]},
        {m_sendByCtrlEnterCheckBox, pattern[4]},
        {m_sendByShiftEnterCheckBox, pattern[5]},
    };
    // Going from behaviour 2 (Shift) to 1 (Ctrl) ticks Ctrl first and then clears Shift. The other
    // way round, no new-line box would be left for a moment, adjustControls would tick both, and
    // the result would be behaviour 0.
    for (bool checked : {true, false}) {
        for (const auto& [box, wanted] : boxes) {
            if (wanted == checked) {
                box->setChecked(checked);
            }
        }
    }
    // Rows 3 to 6 want both new-line boxes off, but adjustControls ticks them again. They are
    // hidden then and value() does not read them; they become the starting choice when the user
    // switches to send by Enter.
    adjustControls();
}

void EnterKeyBehaviorWidget::onModified()
{
    adjustControls();
    emit changed();
}

void EnterKeyBehaviorWidget::adjustControls()
{
    // One of the two modes must be chosen, since the visible pair of boxes depends on it.
    if (!m_sendByEnterCheckBox->isChecked() && !m_newLineByEnterCheckBox->isChecked()) {
        m_sendByEnterCheckBox->setChecked(true);
    }
    const bool sendByEnter = m_sendByEnterCheckBox->isChecked();
    m_newLineByCtrlEnterCheckBox->setVisible(sendByEnter);
    m_newLineByShiftEnterCheckBox->setVisible(sendByEnter);
    m_sendByCtrlEnterCheckBox->setVisible(!sendByEnter);
    m_sendByShiftEnterCheckBox->setVisible(!sendByEnter);
    // Both are enabled first, because an earlier run may have disabled one that is no longer the
    // last one ticked.
    m_newLineByCtrlEnterCheckBox->setEnabled(true);
    m_newLineByShiftEnterCheckBox->setEnabled(true);
    const bool ctrl = m_newLineByCtrlEnterCheckBox->isChecked();
    const bool shift = m_newLineByShiftEnterCheckBox->isChecked();
    // Ticking Ctrl can run this method again with Ctrl alone ticked, which disables that box.
    // Ticking Shift then runs it once more with both ticked and enables it again.
    if (!ctrl && !shift) {
        m_newLineByCtrlEnterCheckBox->setChecked(true);
        m_newLineByShiftEnterCheckBox->setChecked(true);
    } else if (ctrl != shift) {
        (ctrl ? m_newLineByCtrlEnterCheckBox : m_newLineByShiftEnterCheckBox)->setEnabled(false);
    }
}
