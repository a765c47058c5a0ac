#pragma once

#include "input_pane/InputPane.h"

#include "text_message_editor_gui/TextMessageEditorState.h"

#include <QPointer>

#include <functional>

class CurrentTextMessageEdit;
class ModelEvent;
class TextMessageEditor;
class UnsentTextMessages;

namespace input_pane_impl {

class ExitEditModeButton;
class SendTextMessageButton;
class ToolBar;

// The input pane of one room. It sends the editor's text as a new message or,
// while the view context's current edit is one of this room's messages, as
// that message's new text; it reports the operator's typing and hands files
// and images the editor wants to send to the view context. Entering an edit
// keeps the unsent draft, and leaving the edit brings it back. A pane that
// goes while its room stays (its window goes) leaves its draft with the
// model's unsent texts.
class InputPaneImpl : public InputPane
{
public:
    InputPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);
    ~InputPaneImpl() override;

    void insertText(const QString& text) override;
    // Sends (edit mode 0) or updates (edit mode 1) a message with the trimmed
    // text; blank text, a text over the message limit and a missing room send
    // nothing and leave the editor as it is.
    void sendTextMessage(const QString& text);

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }
    TextMessageEditor* textMessageEditor() const { return m_textMessageEditor; }
    int editMode() const { return m_editMode; }
    ToolBar* toolBar() const { return m_toolBar; }
    SendTextMessageButton* sendTextMessageButton() const { return m_sendTextMessageButton; }
    ExitEditModeButton* exitEditModeButton() const { return m_exitEditModeButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void setEditMode(int mode);
    void cancelTextMessageEdit();
    void onModelEvent(const ModelEvent& event);
    void onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current,
                                         const CurrentTextMessageEdit& previous);
    void onEditorTextChanged();
    // Runs a change of the editor's content that the pane makes itself (no
    // typing of the operator's).
    void changeEditorContent(const std::function<void()>& change);
    // Outside an edit, puts the room's unsent texts into the editor, oldest
    // first and before the draft, each on lines of its own.
    void takeUnsentTextMessages();
    // When the room went while the login's state is loaded again, the
    // draft is kept for the pane of the room that comes back.
    void onRoomDeleted();
    // Ends an edit in progress, so that the editor holds the draft held
    // aside, and takes nothing more from the unsent texts.
    void stopTaking();
    void showNotSentNotice();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    // The model's: it may go before the pane when the whole context goes.
    QPointer<UnsentTextMessages> m_unsentTextMessages;
    int m_editMode = 0;
    TextMessageEditorState m_savedEditorState;
    ToolBar* m_toolBar = nullptr;
    TextMessageEditor* m_textMessageEditor = nullptr;
    SendTextMessageButton* m_sendTextMessageButton = nullptr;
    ExitEditModeButton* m_exitEditModeButton = nullptr;
    bool m_isChangingEditorContent = false;
    // The room went, or the pane goes: the unsent texts kept for the room
    // from now on are for another pane, or for the Events page.
    bool m_takesNothingMore = false;
    // The editor holds a message that came back undelivered and has not been
    // sent again since.
    bool m_holdsReturnedText = false;
    // A message came back while the pane was hidden; told when it shows.
    bool m_isNotSentNoticeDue = false;
};

} // namespace input_pane_impl
