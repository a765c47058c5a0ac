/*
 * Runs one room's message editor: it sends new messages, edits sent ones and keeps unsent text
 * from getting lost. Text goes from the editor through sendTextMessage() to the controller, while
 * texts that wait in the model's unsent store come back through takeUnsentTextMessages(). Edit
 * mode follows the view context's current edit, and the draft is held aside meanwhile. Changes
 * made by the pane itself go through changeEditorContent(), so that they are not reported as
 * typing. Once m_takesNothingMore is set, the pane leaves the store's texts alone.
 */
#include "input_pane/impl/InputPaneImpl.h"

#include "input_pane/impl/ExitEditModeButton.h"
#include "input_pane/impl/InputPanePhrases.h"
#include "input_pane/impl/InputPaneRoom.h"
#include "input_pane/impl/SendTextMessageButton.h"
#include "input_pane/impl/TextMessageEditorSpellCheckerImpl.h"
#include "input_pane/impl/TextMessageEditorStateWatcher.h"
#include "input_pane/impl/TextMessageEditorViewConfigImpl.h"
#include "input_pane/impl/ToolBar.h"

#include "text_message_editor_gui/TextMessageEditor.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/TextMessagePool.h"
#include "model_core/UnsentTextMessages.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "qtaux_widgets_base/toast/Toast.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

#include <utility>

namespace input_pane_impl {

namespace input_pane_impl_cpp {

    // How long the notice about a text over the message limit stays.
    constexpr int kTooLongNoticeMillis = 5000;
    // How long the notice about a message that came back stays.
    constexpr int kNotSentNoticeMillis = 8000;

} // namespace input_pane_impl_cpp

InputPaneImpl::InputPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : InputPane(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_unsentTextMessages(viewContext->model()->unsentTextMessages())
{
    // paintEvent() fills the whole rectangle itself.
    setAutoFillBackground(false);

    auto* viewConfig = new TextMessageEditorViewConfigImpl(m_viewContext->profile(), this);
    m_textMessageEditor = TextMessageEditor::create(viewConfig, this);
    m_textMessageEditor->setSpellChecker(new TextMessageEditorSpellCheckerImpl(m_viewContext->profile(), this));
    new TextMessageEditorStateWatcher(this, this);
    m_toolBar = new ToolBar(this, this);
    m_sendTextMessageButton = new SendTextMessageButton(this, this);
    m_sendTextMessageButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_exitEditModeButton = new ExitEditModeButton(this, this);
    m_exitEditModeButton->hide();
    m_exitEditModeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Calling setFocus() on the pane, as sending and showing do, therefore puts the cursor in the
    // editor.
    setFocusProxy(m_textMessageEditor);

    connect(m_textMessageEditor, &TextMessageEditor::textChanged, this, [this] { onEditorTextChanged(); });
    connect(m_textMessageEditor, &TextMessageEditor::sendOrUpdateMessage, this,
            [this](const QString& messageText) { sendTextMessage(messageText); });
    // The click carries no text, so it is read from the editor here; from then on both ways of
    // sending are the same.
    connect(m_sendTextMessageButton, &QAbstractButton::clicked, this,
            [this] { sendTextMessage(m_textMessageEditor->text()); });
    connect(m_exitEditModeButton, &QAbstractButton::clicked, this, [this] { cancelTextMessageEdit(); });
    connect(m_textMessageEditor, &TextMessageEditor::sendFiles, this, [this](const QStringList& filePathNames) {
        emit m_viewContext->sendFilesToRoomRequested(m_roomId, filePathNames);
    });
    connect(m_textMessageEditor, &TextMessageEditor::sendImage, this,
            [this](const QImage& image) { emit m_viewContext->sendImageToRoomRequested(m_roomId, image); });
    m_viewContext->model()->connectRoomEvents(m_roomId, this, [this](const ModelEvent& event) { onModelEvent(event); });
    connect(m_viewContext, &ViewContext::currentTextMessageEditChanged, this,
            [this](const CurrentTextMessageEdit& current, const CurrentTextMessageEdit& previous) {
                onCurrentTextMessageEditChanged(current, previous);
            });

    // Queued: the messages of one report come back together, in order.
    connect(
        m_viewContext->model()->unsentTextMessages(), &UnsentTextMessages::added, this,
        [this](qint64 roomId) {
            // The signal names the room it is for; texts of other rooms stay in the store for
            // their own panes.
            if (roomId == m_roomId)
                takeUnsentTextMessages();
        },
        Qt::QueuedConnection);

    layOut();
    // Texts stored before this pane connected gave it no signal, for example the draft a destroyed
    // pane of the same room left behind, so the store is asked once here.
    takeUnsentTextMessages();

    auto* cancelShortcut = new QShortcut(QKeySequence::Cancel, this);
    // The shortcut fires wherever the focus is in the window, which is why the handler first
    // checks that the focus is in the editor or in a child of it.
    cancelShortcut->setContext(Qt::WindowShortcut);
    connect(cancelShortcut, &QShortcut::activated, this, [this] {
        if (m_textMessageEditor->hasFocus() || m_textMessageEditor->isAncestorOf(QApplication::focusWidget()))
            cancelTextMessageEdit();
    });
}

InputPaneImpl::~InputPaneImpl()
{
    // Its room stays: the room's next editor (in the window opened again)
    // takes the draft.
    if (m_takesNothingMore || m_unsentTextMessages.isNull())
        return;
    // Has to come before the text is read: during an edit the editor holds the message being
    // edited, and this call puts the draft back.
    stopTaking();
    const QString draft = m_textMessageEditor->text();
    // The flag travels with the draft, so a message that came back undelivered still counts as
    // such in the room's next pane.
    if (!draft.trimmed().isEmpty())
        m_unsentTextMessages->add(m_roomId, {draft, m_holdsReturnedText});
}

void InputPaneImpl::layOut()
{
    const DpiInfo dpi(this);
    auto* paneLayout = new QVBoxLayout(this);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    paneLayout->addWidget(m_toolBar);

    m_textMessageEditor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(dpi.scaledX(6));
    row->addWidget(m_textMessageEditor);
    row->addSpacing(dpi.scaledX(6));
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_exitEditModeButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    column->addWidget(m_sendTextMessageButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    // The buttons have a fixed size, so spare height goes in here and they stay at the top of the
    // column.
    column->addStretch(0);
    row->addLayout(column);
    row->addSpacing(dpi.scaledX(6));
    paneLayout->addLayout(row);
}

void InputPaneImpl::insertText(const QString& text)
{
    m_textMessageEditor->insertText(text);
}

// Both a new message and an edit pass through here. The checks use the trimmed text, and a text
// that is empty, too long or without a room returns before the editor is touched, so nothing typed
// is lost. The length counts UTF-16 units: an emoji outside the basic plane counts as two.
void InputPaneImpl::sendTextMessage(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    if (trimmed.size() > Controller::kMaxTextMessageLength) {
        Toast::showText(InputPanePhrases::messageTooLong(int(trimmed.size()), Controller::kMaxTextMessageLength), this,
                        input_pane_impl_cpp::kTooLongNoticeMillis);
        return;
    }
    Room* room = findInputPaneRoom(m_viewContext, m_roomId);
    if (room == nullptr)
        return;
    Controller* controller = m_viewContext->controller();
    if (m_editMode == 0) {
        // A call that is not yet in the regular state is accepted first, so that the message
        // follows the acceptance.
        if (room->status() != RoomStatus(RoomStatus::Regular))
            controller->acceptVisitorCall(m_roomId);
        // Cleared before the send: should the controller run an event loop, a text taken into the
        // editor meanwhile would be wiped by a later clear.
        changeEditorContent([this] { m_textMessageEditor->clear(); });
        m_holdsReturnedText = false;
        // The controller may run a box's event loop, in which the room and
        // this pane with it may go.
        const QPointer<InputPaneImpl> self(this);
        controller->sendTextMessageToChatServer(trimmed, m_roomId);
        if (self)
            setFocus(Qt::OtherFocusReason);
        return;
    }
    // A local copy, so the room and message ids are still at hand after the editor is cleared.
    const CurrentTextMessageEdit edit = m_viewContext->currentTextMessageEdit();
    if (edit.isNull())
        return;
    changeEditorContent([this] { m_textMessageEditor->clear(); });
    controller->sendEditTextMessageCommandToChatServer(trimmed, edit.roomId(), edit.textMessageId());
    // Ending the edit in the context is what leads back to setEditMode(0), which restores the
    // draft; the mode is not changed here directly.
    m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    setFocus(Qt::OtherFocusReason);
}

void InputPaneImpl::cancelTextMessageEdit()
{
    m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit());
}

void InputPaneImpl::onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current,
                                                    const CurrentTextMessageEdit& previous)
{
    const bool isCurrentHere = !current.isNull() && current.roomId() == m_roomId;
    const bool wasPreviousHere = !previous.isNull() && previous.roomId() == m_roomId;
    if (!isCurrentHere && !wasPreviousHere)
        return;
    // Leaving edit mode first matters when the operator goes from one message to another in the
    // same room: the mode is already 1, so setEditMode(1) alone would return at once and keep the
    // first message's text. Going through 0 restores the draft, which is then saved again.
    setEditMode(0);
    if (isCurrentHere)
        setEditMode(1);
}

void InputPaneImpl::setEditMode(int mode)
{
    if (mode == m_editMode)
        return;
    // Set before anything else, because takeUnsentTextMessages() below does nothing unless the
    // mode is already 0.
    m_editMode = mode;
    if (mode == 0) {
        // Taking the state out leaves a null one behind, so an old draft cannot be restored twice.
        const TextMessageEditorState saved = std::exchange(m_savedEditorState, TextMessageEditorState());
        changeEditorContent([this, &saved] {
            if (saved.isNull())
                m_textMessageEditor->clear();
            else
                m_textMessageEditor->restoreState(saved);
        });
        m_sendTextMessageButton->showSendIcon();
        m_exitEditModeButton->hide();
        // Texts that came back during the edit were left in the store. They are taken after the
        // draft is restored, so that they are joined with it and not overwritten by it.
        takeUnsentTextMessages();
        return;
    }
    // The unsent draft waits here until the edit ends.
    m_savedEditorState = m_textMessageEditor->saveState();
    const CurrentTextMessageEdit edit = m_viewContext->currentTextMessageEdit();
    // With no edit to show, the mode goes straight back to 0, which restores the draft saved just
    // above.
    if (edit.isNull()) {
        setEditMode(0);
        return;
    }
    const Room* room = findInputPaneRoom(m_viewContext, m_roomId);
    if (room == nullptr)
        return;
    const TextMessage message = room->textMessagePool()->textMessageByTextMessageId(edit.textMessageId());
    if (message.isNull())
        return;
    changeEditorContent([this, &message] { m_textMessageEditor->setText(message.text()); });
    m_sendTextMessageButton->showUpdateIcon();
    m_exitEditModeButton->show();
    m_textMessageEditor->setFocus(Qt::OtherFocusReason);
}

void InputPaneImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomDeletedModelEvent) {
        if (static_cast<const RoomDeletedModelEvent&>(event).roomId() == m_roomId)
            onRoomDeleted();
        return;
    }
    if (event.type() != ModelEventType::AcceptVisitorCallCommandSentModelEvent)
        return;
    if (static_cast<const AcceptVisitorCallCommandSentModelEvent&>(event).roomId() != m_roomId)
        return;
    // Accepting the call moves the focus here if the operator is looking at this room. isHidden()
    // tells whether the pane itself was hidden, not whether a parent is.
    if (m_viewContext->currentRoomId() == m_roomId && !isHidden())
        setFocus(Qt::OtherFocusReason);
}

// Reports typing for the operator's own changes. insertText() does not set the flag, so a canned
// response counts as typing too.
void InputPaneImpl::onEditorTextChanged()
{
    if (!m_isChangingEditorContent)
        m_viewContext->controller()->notifyTyping(m_roomId);
}

void InputPaneImpl::changeEditorContent(const std::function<void()>& change)
{
    // The former value is put back instead of false, so that a nested call does not end the outer
    // one's protection early.
    const bool wasChanging = std::exchange(m_isChangingEditorContent, true);
    change();
    m_isChangingEditorContent = wasChanging;
}

// Puts the room's stored texts in front of the draft, one per line: entries "a" and "b" with the
// draft "c" give "a", "b", "c". During an edit it returns before take(), so the entries stay in
// the store until setEditMode(0) calls again.
void InputPaneImpl::takeUnsentTextMessages()
{
    if (m_editMode != 0 || m_takesNothingMore)
        return;
    const QList<UnsentTextMessages::Entry> entries = m_viewContext->model()->unsentTextMessages()->take(m_roomId);
    if (entries.isEmpty())
        return;
    QStringList texts;
    bool wasSent = false;
    for (const UnsentTextMessages::Entry& entry : entries) {
        texts.append(entry.text);
        wasSent = wasSent || entry.wasSent;
    }
    // What was sent is older than what the operator has typed since, and
    // the operator goes on writing at the end.
    const QString draft = m_textMessageEditor->text();
    if (!draft.trimmed().isEmpty())
        texts.append(draft);
    changeEditorContent([this, &texts] { m_textMessageEditor->setText(texts.join(QLatin1Char('\n'))); });
    if (wasSent) {
        // Stays set until the next new message is sent, even if the operator changes the text;
        // onRoomDeleted() and the destructor rely on it.
        m_holdsReturnedText = true;
        showNotSentNotice();
    }
}

void InputPaneImpl::onRoomDeleted()
{
    // Texts kept for the room from now on are for the pane of the room
    // that comes back, or for the Events page.
    if (m_takesNothingMore)
        return;
    // A chat closed in a running login takes its draft along, as always,
    // unless the draft holds a message that came back undelivered: the
    // Events page keeps that whole.
    const bool isRunning = m_viewContext->model()->isOperatorConsoleStateLoaded();
    if (isRunning && !m_holdsReturnedText) {
        // Also makes the destructor return early, so the dropped draft does not reach the store.
        m_takesNothingMore = true;
        return;
    }
    stopTaking();
    const QString draft = m_textMessageEditor->text();
    // The last argument is false just for a plain draft whose room went while the console state
    // was not loaded.
    if (!draft.trimmed().isEmpty())
        m_viewContext->model()->keepUnsentTextMessage(m_roomId, draft, isRunning || m_holdsReturnedText);
}

void InputPaneImpl::stopTaking()
{
    // Set before the mode changes: otherwise leaving edit mode would take the room's stored texts
    // into a pane that is about to go.
    m_takesNothingMore = true;
    // The draft of an edit in progress is the one held aside.
    setEditMode(0);
}

void InputPaneImpl::showNotSentNotice()
{
    // On a hidden pane the notice is merely noted as due, and showEvent() calls here again. By
    // then the pane counts as visible, so the flag is cleared and the toast appears once.
    m_isNotSentNoticeDue = !isVisible();
    if (!m_isNotSentNoticeDue)
        Toast::showText(InputPanePhrases::messageNotSent(), this, input_pane_impl_cpp::kNotSentNoticeMillis);
}

void InputPaneImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    // The fill comes first, as it covers the whole pane and would paint over the top edge line.
    painter.fillRect(rect(), palette->bg(palette->isDark() ? 1 : 0));
    PaintUtil::drawFrameEdges(palette->shade2(), Qt::TopEdge, &painter);
}

void InputPaneImpl::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    InputPane::showEvent(event);
    if (m_isNotSentNoticeDue)
        showNotSentNotice();
}

} // namespace input_pane_impl
