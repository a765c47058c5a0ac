#pragma once

#include "qtaux_gui/SvgIcon.h"

// The two severity icons of the display events' table, read once per process.
class EventsTableIcons
{
public:
    static const EventsTableIcons& instance();

    SvgIcon infoIcon;
    SvgIcon warnIcon;

private:
    EventsTableIcons();
};
