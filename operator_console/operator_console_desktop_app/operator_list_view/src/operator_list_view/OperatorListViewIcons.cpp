/*
 * Fills the shared icon set from SVG files in the Qt resources when the single instance is
 * constructed.
 */
#include "operator_list_view/OperatorListViewIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(OperatorListViewIcons, operator_list_view)

OperatorListViewIcons::OperatorListViewIcons()
{
    // A leading ":/" makes Qt look in the compiled-in resources, not on disk: online comes from
    // ":/operator_list_view/presence-icon-online.svg". A renamed resource file needs its name
    // changed here too.
    const QString prefix = QStringLiteral(":/operator_list_view/");
    online.load(prefix + QStringLiteral("presence-icon-online.svg"));
    away.load(prefix + QStringLiteral("presence-icon-away.svg"));
    offline.load(prefix + QStringLiteral("presence-icon-offline.svg"));
    call.load(prefix + QStringLiteral("call-icon.svg"));
    invite.load(prefix + QStringLiteral("invite-icon.svg"));
    mailTo.load(prefix + QStringLiteral("mail-to-icon.svg"));
    options.load(prefix + QStringLiteral("options-icon.svg"));
    switchToRoom.load(prefix + QStringLiteral("switch-to-room-icon.svg"));
    optionsPage.load(prefix + QStringLiteral("options-page-icon.svg"));
}
