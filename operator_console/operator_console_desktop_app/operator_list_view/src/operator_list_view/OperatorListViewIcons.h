#pragma once

#include "qtaux_gui/SvgIcon.h"

// The operator list's icons: the presence discs of the status column, the
// tool bar's buttons and the options page's tab. One shared set, loaded on
// first use.
class OperatorListViewIcons
{
public:
    static const OperatorListViewIcons& instance();

    SvgIcon online;
    SvgIcon away;
    SvgIcon offline;
    SvgIcon call;
    SvgIcon invite;
    SvgIcon mailTo;
    SvgIcon options;
    SvgIcon switchToRoom;
    SvgIcon optionsPage;

private:
    OperatorListViewIcons();
};
