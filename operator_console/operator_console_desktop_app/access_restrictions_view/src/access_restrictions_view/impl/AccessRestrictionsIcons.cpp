#include "access_restrictions_view/impl/AccessRestrictionsIcons.h"

static void registerAccessRestrictionsViewResources()
{
    Q_INIT_RESOURCE(access_restrictions_view_impl);
}

namespace access_restrictions_view_impl {

const AccessRestrictionsIcons& AccessRestrictionsIcons::instance()
{
    static const AccessRestrictionsIcons icons = [] {
        registerAccessRestrictionsViewResources();
        AccessRestrictionsIcons made;
        made.remove.load(QStringLiteral(":/access_restrictions_view_impl/remove-icon.svg"));
        made.search.load(QStringLiteral(":/access_restrictions_view_impl/search-icon.svg"));
        return made;
    }();
    return icons;
}

} // namespace access_restrictions_view_impl
