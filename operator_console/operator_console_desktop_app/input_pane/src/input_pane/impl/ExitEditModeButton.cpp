/*
 * Keeps the cancel-edit button's enabled state in step with the operator's relation to the pane's
 * room. The constructor calls adjust() once for the starting state, and the room's relation-change
 * events call it again.
 */
#include "input_pane/impl/ExitEditModeButton.h"

#include "input_pane/impl/InputPaneButtonStyles.h"
#include "input_pane/impl/InputPaneImpl.h"
#include "input_pane/impl/InputPanePhrases.h"
#include "input_pane/impl/InputPaneRoom.h"

#include "qtaux_glyphs/Glyphs.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "view_context/ViewContext.h"

namespace input_pane_impl {

ExitEditModeButton::ExitEditModeButton(InputPaneImpl* inputPane, QWidget* parent)
    : MButton(parent)
    , m_inputPane(inputPane)
{
    setToolTip(InputPanePhrases::cancelEdit());
    setIcon(Glyphs::windowClose());
    setButtonStyle(editButtonStyle());
    adjust();
    m_inputPane->viewContext()->model()->connectRoomEvents(m_inputPane->roomId(), this, [this](const ModelEvent& event) {
        if (isRelationChangeOfRoom(event, m_inputPane->roomId()))
            adjust();
    });
}

void ExitEditModeButton::adjust()
{
    // Looked up afresh on each call instead of being held as a pointer; a room that is not found
    // disables the button.
    const Room* room = findInputPaneRoom(m_inputPane->viewContext(), m_inputPane->roomId());
    setEnabled(room != nullptr && room->relationType() == RoomRelationType(RoomRelationType::Talker));
}

} // namespace input_pane_impl
