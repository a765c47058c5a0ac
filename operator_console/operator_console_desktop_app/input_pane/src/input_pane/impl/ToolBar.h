#pragma once

#include <QList>
#include <QWidget>

class ModelEvent;
class QHBoxLayout;

namespace input_pane_impl {

class InputPaneImpl;
class SelectSmileyButton;
class ShowCannedResponsesButton;
class ToggleImagePreviewButton;
class ToolBarButton;

// The strip above the editor: canned responses and invitation, sending files,
// images and emoticons, the edit actions, undo and redo, image previews and
// blocking. Most buttons follow the room's, the editor's or the window's
// actions; the tool bar itself switches off while the room is missing or
// its proactive invitation is pending.
class ToolBar : public QWidget
{
public:
    ToolBar(InputPaneImpl* inputPane, QWidget* parent);

    ShowCannedResponsesButton* cannedResponsesButton() const { return m_cannedResponsesButton; }
    ToolBarButton* inviteOperatorButton() const { return m_inviteOperatorButton; }
    ToolBarButton* sendFileButton() const { return m_sendFileButton; }
    ToolBarButton* sendImageFromClipboardButton() const { return m_sendImageFromClipboardButton; }
    ToolBarButton* snippingToolButton() const { return m_snippingToolButton; }
    SelectSmileyButton* selectSmileyButton() const { return m_selectSmileyButton; }
    ToolBarButton* selectAllButton() const { return m_selectAllButton; }
    ToolBarButton* cutButton() const { return m_cutButton; }
    ToolBarButton* copyButton() const { return m_copyButton; }
    ToolBarButton* pasteButton() const { return m_pasteButton; }
    ToolBarButton* undoButton() const { return m_undoButton; }
    ToolBarButton* redoButton() const { return m_redoButton; }
    ToggleImagePreviewButton* toggleImagePreviewButton() const { return m_toggleImagePreviewButton; }
    ToolBarButton* blockVisitorButton() const { return m_blockVisitorButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut(QHBoxLayout* row);
    void adjust();

    InputPaneImpl* m_inputPane;
    ShowCannedResponsesButton* m_cannedResponsesButton;
    ToolBarButton* m_inviteOperatorButton;
    ToolBarButton* m_sendFileButton;
    ToolBarButton* m_sendImageFromClipboardButton;
    ToolBarButton* m_snippingToolButton;
    SelectSmileyButton* m_selectSmileyButton;
    ToolBarButton* m_selectAllButton;
    ToolBarButton* m_cutButton;
    ToolBarButton* m_copyButton;
    ToolBarButton* m_pasteButton;
    ToolBarButton* m_undoButton;
    ToolBarButton* m_redoButton;
    ToggleImagePreviewButton* m_toggleImagePreviewButton;
    ToolBarButton* m_blockVisitorButton;
};

} // namespace input_pane_impl
