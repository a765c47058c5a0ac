#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace access_restrictions_view_impl {

// The trash can of the rows and the search field's magnifier, loaded on
// first use.
struct AccessRestrictionsIcons
{
    SvgIcon remove;
    SvgIcon search;

    static const AccessRestrictionsIcons& instance();

private:
    AccessRestrictionsIcons();
};

} // namespace access_restrictions_view_impl
