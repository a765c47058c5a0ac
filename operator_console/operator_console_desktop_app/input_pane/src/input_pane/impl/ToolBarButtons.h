#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

class TextMessageEditor;
class ViewContext;

namespace input_pane_impl {

// A button of the input pane's tool bar: an icon in the tool-bar style; when
// it follows an action it takes the action's states and tool tip, never its text.
class ToolBarButton : public MButton
{
public:
    explicit ToolBarButton(QWidget* parent);
    ToolBarButton(const SvgIcon& icon, QAction* action, QWidget* parent);
};

// Shows the window's canned responses; enabled by the tool bar.
class ShowCannedResponsesButton : public ToolBarButton
{
public:
    ShowCannedResponsesButton(ViewContext* viewContext, QWidget* parent);

private:
    ViewContext* m_viewContext;
};

// Opens the emoticon picker just below itself; the chosen emoticon goes into the editor.
class SelectSmileyButton : public ToolBarButton
{
public:
    SelectSmileyButton(TextMessageEditor* textMessageEditor, QWidget* parent);

private:
    void openPicker();

    TextMessageEditor* m_textMessageEditor;
};

// Follows the room's image-preview action, its icon showing whether the
// room's previews are on.
class ToggleImagePreviewButton : public ToolBarButton
{
public:
    ToggleImagePreviewButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void adjust();

    qint64 m_roomId;
    ViewContext* m_viewContext;
};

} // namespace input_pane_impl
