#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace canned_responses_view_impl {

// The pictures of the canned responses view, white on transparent: the
// search field's magnifier and the tree's two triangles and dot.
struct CannedResponsesIcons
{
    SvgIcon search;
    SvgIcon treeExpand;
    SvgIcon treeExpanded;
    SvgIcon treeElement;

    // Loaded on first use.
    static const CannedResponsesIcons& instance();

private:
    CannedResponsesIcons();
};

} // namespace canned_responses_view_impl
