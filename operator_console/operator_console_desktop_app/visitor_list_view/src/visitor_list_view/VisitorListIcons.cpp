/*
 * Registers the module's compiled-in Qt resource and loads the visitor list's SVG icons from it
 * into one shared, read-only set.
 */
#include "visitor_list_view/VisitorListIcons.h"

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void initVisitorListViewResources()
{
    Q_INIT_RESOURCE(visitor_list_view);
}

VisitorListIcons::VisitorListIcons()
{
    // Must precede the loads: when the resource is linked in from a static library, its ":/" paths
    // may not resolve until it is registered explicitly.
    initVisitorListViewResources();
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

const VisitorListIcons& VisitorListIcons::instance()
{
    // Built on the first call; the language makes this initialization thread-safe and runs it once
    // per process.
    static const VisitorListIcons icons;
    return icons;
}
