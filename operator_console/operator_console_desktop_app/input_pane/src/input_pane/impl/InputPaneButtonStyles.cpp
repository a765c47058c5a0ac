/*
 * Gives the input pane's buttons their icon sizes, margins and hover colours. The three accessor
 * functions hand out one shared style object per button kind, and the tool bar style works out its
 * background anew from the button's mouse state and palette.
 */
#include "input_pane/impl/InputPaneButtonStyles.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/MPalette.h"

#include <QAbstractButton>

namespace input_pane_impl {

QSize PaneButtonStyle::iconSize() const
{
    return QSize(24, 24);
}

QMargins PaneButtonStyle::contentMargins() const
{
    return QMargins(4, 4, 4, 4);
}

QColor ToolBarButtonStyle::backgroundColor(const QAbstractButton* button) const
{
    const QColor transparent(0, 0, 0, 0);
    if (!button->underMouse())
        return transparent;
    const MPalette* palette = MPalette::fromObject(button);
    const QColor base = palette->bg(palette->isDark() ? 3 : 2);
    const QColor overlay = palette->isDark() ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
    const QColor hovered = ColorUtil::blend(base, overlay);
    if (!button->isDown())
        return hovered;
    return ColorUtil::blend(hovered, overlay);
}

QSize ToolBarButtonStyle::iconSize() const
{
    return QSize(20, 20);
}

QMargins ToolBarButtonStyle::contentMargins() const
{
    return QMargins(12, 4, 12, 4);
}

SendButtonStyle* sendButtonStyle()
{
    // Created on the first call and kept until the program ends; buttons share it, so callers must
    // not delete it.
    static SendButtonStyle style;
    return &style;
}

EditButtonStyle* editButtonStyle()
{
    static EditButtonStyle style;
    return &style;
}

ToolBarButtonStyle* toolBarButtonStyle()
{
    static ToolBarButtonStyle style;
    return &style;
}

} // namespace input_pane_impl
