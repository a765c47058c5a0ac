/*
 * Copies the room details as plain text from a one-action menu. Each time the menu is about to
 * show, its action is enabled or disabled by whether the view context has a current room. The text
 * is built only when the action is triggered, so it reflects the pane at that moment.
 */
#include "side_bar/impl/RoomDetailsContextMenu.h"

#include "side_bar/impl/RoomDetails.h"
#include "side_bar/impl/SideBarPhrases.h"

#include "view_context/ViewContext.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace side_bar_impl {

RoomDetailsContextMenu::RoomDetailsContextMenu(RoomDetails* roomDetails)
    : ContextMenuBase(roomDetails)
    , m_roomDetails(roomDetails)
    , m_copyAction(addAction(SideBarPhrases::copyRoomDetails()))
{
    // A menu is a window of its own: it takes the pane's palette only when told.
    new MPaletteWatcher(this);
    connect(this, &QMenu::aboutToShow, this, &RoomDetailsContextMenu::updateEnabled);
    connect(this, &QMenu::triggered, this, &RoomDetailsContextMenu::onTriggered);
}

void RoomDetailsContextMenu::updateEnabled()
{
    m_copyAction->setEnabled(m_roomDetails->viewContext()->currentRoom() != nullptr);
}

void RoomDetailsContextMenu::onTriggered(QAction* action)
{
    // QMenu::triggered reports whichever action was chosen, hence the comparison.
    if (action == m_copyAction)
        QGuiApplication::clipboard()->setText(m_roomDetails->toText(), QClipboard::Clipboard);
}

} // namespace side_bar_impl
