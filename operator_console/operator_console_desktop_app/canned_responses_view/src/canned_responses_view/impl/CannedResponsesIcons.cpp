/*
 * Fills the shared set of search and tree drawings from Qt resources when it is constructed.
 */
#include "canned_responses_view/impl/CannedResponsesIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(canned_responses_view_impl::CannedResponsesIcons, canned_responses_view_impl)

namespace canned_responses_view_impl {

CannedResponsesIcons::CannedResponsesIcons()
{
    // Ends in a slash because file names are appended as they are, giving
    // ":/canned_responses_view_impl/search-icon.svg".
    const QString folder = QStringLiteral(":/canned_responses_view_impl/");
    search.load(folder + QStringLiteral("search-icon.svg"));
    treeExpand.load(folder + QStringLiteral("tree-expand-icon.svg"));
    treeExpanded.load(folder + QStringLiteral("tree-expanded-icon.svg"));
    treeElement.load(folder + QStringLiteral("tree-element-icon.svg"));
}

} // namespace canned_responses_view_impl
