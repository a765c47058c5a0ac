#pragma once

#include <QObject>

namespace input_pane_impl {

class InputPaneImpl;

// Lets the operator write only where that is possible: the pane's editor is
// enabled in a room the operator talks in, except the placeholder room of a
// proactive invitation while the invitation is pending.
class TextMessageEditorStateWatcher : public QObject
{
public:
    TextMessageEditorStateWatcher(InputPaneImpl* inputPane, QObject* parent);

    void adjust();

private:
    InputPaneImpl* m_inputPane;
};

} // namespace input_pane_impl
