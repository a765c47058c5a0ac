/*
 * Computes how large a confirmation box wants to be and the options of the pane around it.
 */
#include "room_actions/impl/MessageBoxSizing.h"

#include "qtaux_widgets_middle/tool_widget/ToolWidgetOptions.h"

#include <QWidget>

#include <algorithm>

namespace room_actions_impl {

QSize MessageBoxSizing::sizeHint(const QWidget* box, const QSize& ownHint)
{
    const QSize hint = ownHint.expandedTo(box->minimumSize());
    if (!box->hasHeightForWidth())
        return hint;
    // An own hint of 280x90 with a minimum width of 320 gives width 320; if the text needs 120
    // there, the result is 320x120.
    return QSize(hint.width(), std::max(hint.height(), box->heightForWidth(hint.width())));
}

ToolWidgetOptions confirmationOptions()
{
    return ToolWidgetOptions().setScrollable(false);
}

} // namespace room_actions_impl
