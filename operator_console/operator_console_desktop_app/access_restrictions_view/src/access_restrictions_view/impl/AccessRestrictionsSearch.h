#pragma once

#include "view_commons/IconSearchField.h"

namespace access_restrictions_view_impl {

class AccessRestrictionsViewImpl;

// The search field above the blocked addresses.
class AccessRestrictionsSearch : public IconSearchField
{
public:
    explicit AccessRestrictionsSearch(AccessRestrictionsViewImpl* parent);

protected:
    Images& images() const override;
    const SvgIcon& icon() const override;
};

} // namespace access_restrictions_view_impl
