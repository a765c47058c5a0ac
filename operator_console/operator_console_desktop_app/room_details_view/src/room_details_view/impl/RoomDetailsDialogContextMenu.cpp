/*
 * Fills the menu once, in the constructor, with actions that Actions owns, so its copy and save
 * entries do just what the view's buttons do. The selection is checked only then, so each opening
 * needs a new menu.
 */
#include "room_details_view/impl/RoomDetailsDialogContextMenu.h"

#include "room_details_view/impl/Actions.h"

#include <QTextEdit>

namespace room_details_dialog {

RoomDetailsDialogContextMenu::RoomDetailsDialogContextMenu(Actions* actions, QTextEdit* textView)
    : ContextMenuBase(textView)
    , m_actions(actions)
    , m_textView(textView)
{
    addAction(m_actions->selectAllAction());
    if (m_textView->textCursor().hasSelection())
        addAction(m_actions->copySelectedTextAction());
    addSeparator();
    addAction(m_actions->copyRoomDetailsAction());
    addAction(m_actions->saveRoomDetailsAction());
}

} // namespace room_details_dialog
