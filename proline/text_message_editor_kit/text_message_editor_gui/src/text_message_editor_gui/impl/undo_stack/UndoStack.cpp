#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include "text_message_editor_gui/impl/EmoticonsSubstitutionScanner.h"
#include "text_message_editor_gui/impl/undo_stack/TextUndoCommands.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStackState.h"

#include <QDebug>
#include <QInputMethodEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace text_message_editor_gui_impl {

UndoStack::UndoStack(QTextEdit* editor, TextMessageEditorViewConfig* viewConfig)
    : QObject(editor)
    , m_viewConfig(viewConfig)
    , m_content(std::make_unique<TextWithObjects>())
{
}

UndoStack::~UndoStack()
{
    qDeleteAll(m_commands);
}

QTextEdit* UndoStack::textEdit() const
{
    return static_cast<QTextEdit*>(parent());
}

QTextDocument* UndoStack::document() const
{
    return textEdit()->document();
}

void UndoStack::recordContentsChange(int position, int charsRemoved, int charsAdded)
{
    if (m_locked || isFormatOnly(charsRemoved, charsAdded)
        || !ensureChangedInValidRange(position, &charsRemoved, &charsAdded)) {
        return;
    }
    if (charsRemoved + charsAdded == 0) {
        return;
    }
    UndoCommandBase* command;
    if (m_textInsertForced) {
        command = new TextInsertUndoCommand(position, charsRemoved, charsAdded, this);
    } else if (charsAdded == 0) {
        command = new TextDeleteUndoCommand(position, charsRemoved, this);
    } else if (charsAdded == 1 && charsRemoved == 0) {
        command = new CharInputUndoCommand(position, this);
    } else {
        command = new TextInsertUndoCommand(position, charsRemoved, charsAdded, this);
    }
    substituteAndPush(command, position, position + charsAdded);
}

void UndoStack::substituteAndPush(UndoCommandBase* command, int from, int to)
{
    const EmoticonsSubstituteUndoCommand* substitution = EmoticonsSubstitutionScanner(this).scan(from, to, command);
    // The push makes the replacements: the command's first redo runs its
    // child's.
    const std::pair<int, int> substituted = substitution ? substitution->substitutedRange() : std::pair<int, int>();
    push(command);
    if (substitution) {
        emit emoticonsSubstituted(substituted.first, substituted.second);
    }
}

bool UndoStack::ensureChangedInValidRange(int position, int* charsRemoved, int* charsAdded)
{
    if (*charsRemoved == 0 && *charsAdded == 0) {
        return false;
    }
    const int count = document()->characterCount();
    const int length = m_content->length();
    if (position > count) {
        lock("Change position is out of range");
        return false;
    }
    if (*charsRemoved > 0 && *charsAdded > 0) {
        if (position + *charsRemoved <= length && position + *charsAdded < count) {
            return true;
        }
        lock("Logical error while replacing text");
        return false;
    }
    if (*charsAdded > 0) {
        if (position + *charsAdded < count) {
            return true;
        }
        if (position + *charsAdded == count) {
            --*charsAdded;
            return true;
        }
        lock("Logical error while adding text");
        return false;
    }
    if (*charsRemoved > 0) {
        if (position + *charsRemoved <= length) {
            return true;
        }
        if (document()->isEmpty() && position + *charsRemoved == length + 1) {
            --*charsRemoved;
            return true;
        }
        lock("Logical error while removing text");
        return false;
    }
    return true;
}

bool UndoStack::isFormatOnly(int charsRemoved, int charsAdded) const
{
    // The document reports a stretch whose look changed (a pre-edit dropped,
    // a character format set) as replaced by itself, a last paragraph with
    // its final separator. The text is then what the copy says it is.
    if (charsRemoved != charsAdded || charsAdded <= 0) {
        return false;
    }
    QString expected = m_content->text();
    if (m_composing) {
        // A composition over a selection took it out of the document.
        expected.remove(m_composition.start, m_composition.replacedText.size());
    }
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    return whole.selectedText() == expected;
}

void UndoStack::lock(const char* message)
{
    qCritical() << message;
    m_locked = true;
    // A composition the history no longer follows is not one to finish.
    endComposition();
}

void UndoStack::push(UndoCommandBase* command)
{
    const bool wasUndoAvailable = isUndoAvailable();
    const bool wasRedoAvailable = isRedoAvailable();
    command->redo();
    while (m_commands.size() > m_index) {
        delete m_commands.takeLast();
    }
    UndoCommandBase* last = m_commands.isEmpty() ? nullptr : m_commands.last();
    if (!wasRedoAvailable && last && last->id() >= 0 && last->id() == command->id() && last->mergeWith(command)) {
        delete command;
    } else {
        m_commands.append(command);
        ++m_index;
    }
    if (wasRedoAvailable) {
        emit redoAvailable(false);
    }
    if (!wasUndoAvailable) {
        emit undoAvailable(true);
    }
}

void UndoStack::undo()
{
    if (m_locked || !isUndoAvailable()) {
        return;
    }
    --m_index;
    m_commands.at(m_index)->undo();
    if (!isUndoAvailable()) {
        emit undoAvailable(false);
    }
    if (m_index == m_commands.size() - 1) {
        emit redoAvailable(true);
    }
}

void UndoStack::redo()
{
    if (m_locked || !isRedoAvailable()) {
        return;
    }
    m_commands.at(m_index)->redo();
    ++m_index;
    if (!isRedoAvailable()) {
        emit redoAvailable(false);
    }
    if (m_index == 1) {
        emit undoAvailable(true);
    }
}

void UndoStack::reset()
{
    clear(true);
}

void UndoStack::clearHistory()
{
    clear(false);
}

void UndoStack::clear(bool everything)
{
    const bool wasUndoAvailable = isUndoAvailable();
    const bool wasRedoAvailable = isRedoAvailable();
    qDeleteAll(m_commands);
    m_commands.clear();
    m_index = 0;
    if (everything) {
        m_content->clear();
        endComposition();
        m_locked = false;
    }
    if (wasRedoAvailable) {
        emit redoAvailable(false);
    }
    if (wasUndoAvailable) {
        emit undoAvailable(false);
    }
}

std::unique_ptr<UndoStackState> UndoStack::saveState() const
{
    // What is saved is what the document shows. A history that no longer
    // fits it (a locked stack, a composition that took a selection away) is
    // left behind: it would undo into a wrong text.
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    TextWithObjects shown = TextWithObjects::fromSelection(whole);
    if (m_locked || shown.text() != m_content->text()) {
        return std::make_unique<UndoStackState>(shown, QList<UndoCommandBase*>(), 0);
    }
    QList<UndoCommandBase*> commands;
    commands.reserve(m_commands.size());
    for (const UndoCommandBase* command : m_commands) {
        commands.append(command->clone());
    }
    return std::make_unique<UndoStackState>(shown, commands, m_index);
}

void UndoStack::restoreState(const UndoStackState& state)
{
    {
        const QSignalBlocker blocker(this);
        reset();
    }
    *m_content = state.content;
    for (const UndoCommandBase* command : state.commands) {
        UndoCommandBase* copy = command->clone();
        copy->setStack(this);
        m_commands.append(copy);
    }
    m_index = state.index;
    m_composing = false;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    m_content->insertInto(cursor);
    emit redoAvailable(isRedoAvailable());
    emit undoAvailable(isUndoAvailable());
}

void UndoStack::startComposition()
{
    const QTextCursor cursor = textEdit()->textCursor();
    m_composing = true;
    m_composition.start = cursor.selectionStart();
    m_composition.replacedText = cursor.selectedText();
    m_composition.compositionText.clear();
}

void UndoStack::endComposition()
{
    m_composing = false;
    m_composition = Composition();
}

void UndoStack::beginInputMethodComposition()
{
    if (m_locked || m_composing) {
        return;
    }
    startComposition();
}

void UndoStack::recordInputMethodEvent(const QInputMethodEvent* event)
{
    if (m_locked) {
        return;
    }
    const QString& commit = event->commitString();
    const QString& preedit = event->preeditString();
    const bool replaces = event->replacementLength() > 0;
    if (commit.isEmpty() && preedit.isEmpty() && !replaces) {
        abandonComposition();
        return;
    }
    if (!commit.isEmpty() || replaces) {
        m_composition.compositionText = commit;
        recordCommit(event->replacementStart(), event->replacementLength());
        endComposition();
        checkContentAfterComposition();
    }
    if (!preedit.isEmpty() && !m_locked) {
        if (!m_composing) {
            startComposition();
        }
        m_composition.compositionText = preedit;
    }
}

void UndoStack::recordCommit(int replacementStart, int replacementLength)
{
    // The editor took the selection the composition began over out of the
    // document, then put the commit string in place of the range the event
    // gives around the cursor, which stood at the composition's start. The
    // copy still holds the selection: the command replaces the stretch of the
    // copy that spans both.
    const int start = m_composition.start;
    const int selected = int(m_composition.replacedText.size());
    const int from = start + replacementStart;
    const int to = from + qMax(0, replacementLength);
    const int first = qMin(start, from);
    const int removed = start + selected + qMax(0, to - start) - first;
    // What the commit string became in the document: the editor turns a
    // "\r\n" into one paragraph break.
    const int added = document()->characterCount() - 1 - (m_content->length() - removed);
    if (first < 0 || first + removed > m_content->length() || added < 0) {
        lock("Logical error while composing text");
        return;
    }
    if (replacementStart == 0 && replacementLength <= 0
        && m_composition.compositionText == m_composition.replacedText) {
        return;
    }
    auto* command = new TextInsertUndoCommand(first, removed, added, this);
    substituteAndPush(command, first, first + added);
}

void UndoStack::abandonComposition()
{
    if (m_locked) {
        return;
    }
    recordAbandonedComposition();
    endComposition();
    checkContentAfterComposition();
}

void UndoStack::recordAbandonedComposition()
{
    // A composition that began over a selection removed it from the
    // document; abandoned, it leaves it removed, which the copy has to learn.
    const int replaced = int(m_composition.replacedText.size());
    const int documentLength = document()->characterCount() - 1;
    if (!m_composing || replaced == 0 || documentLength != m_content->length() - replaced) {
        return;
    }
    push(new TextDeleteUndoCommand(m_composition.start, replaced, this));
}

void UndoStack::checkContentAfterComposition()
{
    // An event the record cannot follow (an input method that moves the
    // cursor, a range the editor refused) leaves the copy behind.
    if (m_locked) {
        return;
    }
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    if (whole.selectedText() != m_content->text()) {
        lock("Logical error while composing text");
    }
}

qint64 UndoStack::memoryUsage() const
{
    qint64 bytes = m_content->memoryUsage() + m_commands.capacity() * qint64(sizeof(void*));
    for (const UndoCommandBase* command : m_commands) {
        bytes += command->memoryUsage();
    }
    return bytes;
}

} // namespace text_message_editor_gui_impl
