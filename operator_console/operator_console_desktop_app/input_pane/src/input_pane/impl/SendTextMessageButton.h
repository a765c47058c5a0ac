#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

namespace input_pane_impl {

class InputPaneImpl;

// The button that sends the editor's text: enabled in a room the operator
// talks in while the text is not blank, with a tool tip that says what a
// click does there. The pane connects its click and swaps its icon in edit mode.
class SendTextMessageButton : public MButton
{
public:
    SendTextMessageButton(InputPaneImpl* inputPane, QWidget* parent);

    // The icon of a new message, or of an edit's update.
    void showSendIcon();
    void showUpdateIcon();

private:
    void adjust();

    InputPaneImpl* m_inputPane;
};

} // namespace input_pane_impl
