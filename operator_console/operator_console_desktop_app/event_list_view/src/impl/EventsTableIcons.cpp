#include "impl/EventsTableIcons.h"

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void initEventListViewResources()
{
    Q_INIT_RESOURCE(event_list_view);
}

EventsTableIcons::EventsTableIcons()
{
    initEventListViewResources();
    infoIcon.load(QStringLiteral(":/info_pane/display-events-table/info.svg"));
    warnIcon.load(QStringLiteral(":/info_pane/display-events-table/warn.svg"));
}

const EventsTableIcons& EventsTableIcons::instance()
{
    static const EventsTableIcons icons;
    return icons;
}
