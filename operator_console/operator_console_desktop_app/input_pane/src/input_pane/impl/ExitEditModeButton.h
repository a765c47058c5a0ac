#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

namespace input_pane_impl {

class InputPaneImpl;

// The cancel-edit button above the send button, enabled in a room the
// operator talks in; the pane shows it only in edit mode and connects its click.
class ExitEditModeButton : public MButton
{
public:
    ExitEditModeButton(InputPaneImpl* inputPane, QWidget* parent);

private:
    void adjust();

    InputPaneImpl* m_inputPane;
};

} // namespace input_pane_impl
