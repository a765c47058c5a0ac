#include "canned_responses_view/impl/CannedResponsesIcons.h"

static void registerCannedResponsesViewResources()
{
    Q_INIT_RESOURCE(canned_responses_view_impl);
}

namespace canned_responses_view_impl {

const CannedResponsesIcons& CannedResponsesIcons::instance()
{
    static const CannedResponsesIcons icons = [] {
        registerCannedResponsesViewResources();
        const QString folder = QStringLiteral(":/canned_responses_view_impl/");
        CannedResponsesIcons made;
        made.search.load(folder + QStringLiteral("search-icon.svg"));
        made.treeExpand.load(folder + QStringLiteral("tree-expand-icon.svg"));
        made.treeExpanded.load(folder + QStringLiteral("tree-expanded-icon.svg"));
        made.treeElement.load(folder + QStringLiteral("tree-element-icon.svg"));
        return made;
    }();
    return icons;
}

} // namespace canned_responses_view_impl
