/*
 * Fills the shared icon set from SVG files in the program's Qt resources. The constructor does all
 * the loading, so an icon added to the class also needs its load call here.
 */
#include "visitor_list_view/impl/VisitorListIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(VisitorListIcons, visitor_list_view)

VisitorListIcons::VisitorListIcons()
{
    // The leading ":/" selects the resource system instead of the disk; the remaining path must
    // match the resource entries exactly.
    const QString prefix = QStringLiteral(":/visitor_list_view/");
    optionsPageIcon.load(prefix + QStringLiteral("options-page-icon.svg"));
    generalInfoIcon.load(prefix + QStringLiteral("toolbar/general-info.svg"));
    navigationsIcon.load(prefix + QStringLiteral("toolbar/navigations.svg"));
    goToChatIcon.load(prefix + QStringLiteral("toolbar/go-to-chat.svg"));
    proactiveChatIcon.load(prefix + QStringLiteral("toolbar/proactive-chat.svg"));
    freezeListIcon.load(prefix + QStringLiteral("toolbar/freeze-list.svg"));
    chatInMyRoomIcon.load(prefix + QStringLiteral("icons/chat-in-my-room.svg"));
    chatInCurrentRoomIcon.load(prefix + QStringLiteral("icons/chat-in-current-room.svg"));
    chatInForeignRoomIcon.load(prefix + QStringLiteral("icons/chat-in-foreign-room.svg"));
}
