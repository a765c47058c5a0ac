#pragma once

#include <QString>

namespace visitor_list_view_impl {

// The name by which the options open at the visitor list's page.
inline QString optionsPageName()
{
    return QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage");
}

} // namespace visitor_list_view_impl
