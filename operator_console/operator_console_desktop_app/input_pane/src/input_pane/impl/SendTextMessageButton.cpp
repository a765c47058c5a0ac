/*
 * Keeps the send button's enabled state and tool tip in step with the room and the editor's text.
 * Both are worked out afresh in one place, which runs at construction, after an event that changes
 * what the operator may do in the room, and after each change of the text. The icon is separate:
 * it changes only when the pane asks for it.
 */
#include "input_pane/impl/SendTextMessageButton.h"

#include "input_pane/impl/InputPaneButtonStyles.h"
#include "input_pane/impl/InputPaneIcons.h"
#include "input_pane/impl/InputPaneImpl.h"
#include "input_pane/impl/InputPanePhrases.h"
#include "input_pane/impl/InputPaneRoom.h"

#include "text_message_editor_gui/TextMessageEditor.h"

#include "qtaux_glyphs/Glyphs.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "view_context/ViewContext.h"

namespace input_pane_impl {

// The pane's editor must exist before the button is built, since adjust() reads its text and the
// constructor connects to it.
SendTextMessageButton::SendTextMessageButton(InputPaneImpl* inputPane, QWidget* parent)
    : MButton(parent)
    , m_inputPane(inputPane)
{
    setToolTip(InputPanePhrases::send());
    showSendIcon();
    setButtonStyle(sendButtonStyle());
    adjust();
    m_inputPane->viewContext()->model()->connectRoomEvents(m_inputPane->roomId(), this, [this](const ModelEvent& event) {
        if (isWritabilityChangeOfRoom(event, m_inputPane->roomId()))
            adjust();
    });
    connect(m_inputPane->textMessageEditor(), &TextMessageEditor::textChanged, this, [this] { adjust(); });
}

void SendTextMessageButton::showSendIcon()
{
    setIcon(InputPaneIcons::instance().send);
}

void SendTextMessageButton::showUpdateIcon()
{
    setIcon(Glyphs::circleCheckMark());
}

// Works out the whole state from the room and the text, so it can run at any time and in any order
// with the icon changes.
void SendTextMessageButton::adjust()
{
    const Room* room = findInputPaneRoom(m_inputPane->viewContext(), m_inputPane->roomId());
    // Without a room, or in one the operator does not talk in, the text does not matter and the
    // tool tip is the general one.
    if (room == nullptr || room->relationType() != RoomRelationType(RoomRelationType::Talker)) {
        setEnabled(false);
        setToolTip(InputPanePhrases::send());
        return;
    }
    // Spaces and line breaks alone count as no text, as in the pane's own sending.
    bool enabled = !m_inputPane->textMessageEditor()->text().trimmed().isEmpty();
    QString toolTip;
    if (!room->isProactive()) {
        toolTip = InputPanePhrases::sendTheMessage();
    } else if (room->isProactivePending()) {
        toolTip = InputPanePhrases::waitingForServer();
        // Overrides the text test: while the invitation is pending the button stays disabled even
        // with text in the editor. Once it is no longer pending, the click invites.
        enabled = false;
    } else {
        toolTip = InputPanePhrases::invite();
    }
    setEnabled(enabled);
    setToolTip(toolTip);
}

} // namespace input_pane_impl
