#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class QTextEdit;

namespace room_details_dialog {

class Actions;

// The room details text's menu: Select all, Copy selected text (only with a
// selection), then copy and save the whole details. Deletes itself when
// closed.
class RoomDetailsDialogContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    RoomDetailsDialogContextMenu(Actions* actions, QTextEdit* textView);

private:
    Actions* m_actions;
    QTextEdit* m_textView;
};

} // namespace room_details_dialog
