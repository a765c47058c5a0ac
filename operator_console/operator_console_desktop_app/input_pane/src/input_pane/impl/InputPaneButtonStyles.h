#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

namespace input_pane_impl {

// The buttons beside the editor: a 24-pixel icon in the light style.
class PaneButtonStyle : public MButtonStyleLight
{
public:
    QSize iconSize() const override;
    QMargins contentMargins() const override;
};

// The send button's.
class SendButtonStyle : public PaneButtonStyle
{
};

// The cancel-edit button's.
class EditButtonStyle : public PaneButtonStyle
{
};

// The tool bar's buttons: transparent until hovered, then a shade darker (a
// shade lighter in the dark palette), once more while pressed; the enabled
// and checked states do not change the background.
class ToolBarButtonStyle : public MButtonStyleLight
{
public:
    QColor backgroundColor(const QAbstractButton* button) const override;
    QSize iconSize() const override;
    QMargins contentMargins() const override;
};

SendButtonStyle* sendButtonStyle();
EditButtonStyle* editButtonStyle();
ToolBarButtonStyle* toolBarButtonStyle();

} // namespace input_pane_impl
