/*
 * Loads the SVG icons of the rows and the search field from the Qt resources into one shared
 * object, which callers reach through instance().
 */
#include "access_restrictions_view/impl/AccessRestrictionsIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(access_restrictions_view_impl::AccessRestrictionsIcons, access_restrictions_view_impl)

namespace access_restrictions_view_impl {

AccessRestrictionsIcons::AccessRestrictionsIcons()
{
    remove.load(QStringLiteral(":/access_restrictions_view_impl/remove-icon.svg"));
    search.load(QStringLiteral(":/access_restrictions_view_impl/search-icon.svg"));
}

} // namespace access_restrictions_view_impl
