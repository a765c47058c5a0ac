/*
 * Enables or disables the pane's editor according to the room's state. It does so once at
 * construction and again after each event that changes the relation or the pending state.
 */
#include "input_pane/impl/TextMessageEditorStateWatcher.h"

#include "input_pane/impl/InputPaneImpl.h"
#include "input_pane/impl/InputPaneRoom.h"

#include "text_message_editor_gui/TextMessageEditor.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "view_context/ViewContext.h"

namespace input_pane_impl {

// The pane must have its editor by now, because adjust() is called before the constructor returns.
TextMessageEditorStateWatcher::TextMessageEditorStateWatcher(InputPaneImpl* inputPane, QObject* parent)
    : QObject(parent)
    , m_inputPane(inputPane)
{
    m_inputPane->viewContext()->model()->connectRoomEvents(m_inputPane->roomId(), this, [this](const ModelEvent& event) {
        if (isWritabilityChangeOfRoom(event, m_inputPane->roomId()))
            adjust();
    });
    adjust();
}

void TextMessageEditorStateWatcher::adjust()
{
    const Room* room = findInputPaneRoom(m_inputPane->viewContext(), m_inputPane->roomId());
    // The null test comes first, so a missing room disables the editor. The pending flag counts
    // only in a proactive room: a talker can write in an ordinary room, or in a proactive one no
    // longer pending.
    const bool writable = room != nullptr && room->relationType() == RoomRelationType(RoomRelationType::Talker)
        && !(room->isProactive() && room->isProactivePending());
    m_inputPane->textMessageEditor()->setEnabled(writable);
}

} // namespace input_pane_impl
