/*
 * Gives the general search field its magnifier and the place where its images are kept.
 */
#include "access_restrictions_view/impl/AccessRestrictionsSearch.h"

#include "access_restrictions_view/impl/AccessRestrictionsIcons.h"
#include "access_restrictions_view/impl/AccessRestrictionsViewImpl.h"

namespace access_restrictions_view_impl {

AccessRestrictionsSearch::AccessRestrictionsSearch(AccessRestrictionsViewImpl* parent)
    : IconSearchField(parent)
{
}

IconSearchField::Images& AccessRestrictionsSearch::images() const
{
    // Static, so that all fields of this class share one set of images.
    static Images images;
    return images;
}

const SvgIcon& AccessRestrictionsSearch::icon() const
{
    return AccessRestrictionsIcons::instance().search;
}

} // namespace access_restrictions_view_impl
