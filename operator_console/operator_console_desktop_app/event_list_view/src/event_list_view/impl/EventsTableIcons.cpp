/*
 * Loads the two severity icons from their Qt resource paths when the icon set is constructed.
 */
#include "event_list_view/impl/EventsTableIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(EventsTableIcons, event_list_view)

EventsTableIcons::EventsTableIcons()
{
    infoIcon.load(QStringLiteral(":/info_pane/display-events-table/info.svg"));
    warnIcon.load(QStringLiteral(":/info_pane/display-events-table/warn.svg"));
}
