/*
 * Moves the focus for a dialog's focusNextPrevChild, giving Qt the Tab or Backtab reason to match
 * the direction.
 */
#include "profile_manager/impl/DialogFocusChain.h"

#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QWidget>

namespace profile_manager_impl {

bool moveFocusInside(QWidget* dialog, bool next)
{
    if (QWidget* target = WidgetUtil::findNextFocusWidget(dialog, nullptr, next, true))
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // True even without a target, so the key press counts as handled.
    return true;
}

} // namespace profile_manager_impl
