#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class QAction;

namespace side_bar_impl {

class RoomDetails;

// The room details' menu: "Copy Room Details" puts the pane's plain-text
// summary on the clipboard; enabled only while there is a current room.
class RoomDetailsContextMenu : public ContextMenuBase
{
public:
    explicit RoomDetailsContextMenu(RoomDetails* roomDetails);

    QAction* copyAction() const { return m_copyAction; }

private:
    void updateEnabled();
    void onTriggered(QAction* action);

    RoomDetails* m_roomDetails;
    QAction* m_copyAction;
};

} // namespace side_bar_impl
