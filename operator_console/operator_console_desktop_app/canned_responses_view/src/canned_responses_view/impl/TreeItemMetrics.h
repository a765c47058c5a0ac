#pragma once

#include "qtaux_gui/DpiInfo.h"

#include <QMargins>

namespace canned_responses_view_impl {

// The scaled lengths of the canned responses tree's rows. One level of the
// tree is indented by iconWidth + iconSpacing.
struct TreeItemMetrics
{
    explicit TreeItemMetrics(const DpiInfo& dpi)
        : iconWidth(dpi.scaledX(14))
        , iconSpacing(dpi.scaledX(8))
        , margins(dpi.scaledMargins(15, 10))
        , spacing(dpi.scaledY(4))
    {
    }

    int iconWidth;
    int iconSpacing;
    QMargins margins;
    int spacing;
};

} // namespace canned_responses_view_impl
