/*
 * Runs a command and its children as one step on the document and the content copy, both reached
 * through the stack pointer. Undo takes the children last to first, redo first to last, each
 * recursing the same way. Subclasses supply the change itself.
 */
#include "text_message_editor_gui/impl/undo_stack/UndoCommandBase.h"

#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

UndoCommandBase::UndoCommandBase(UndoStack* stack, Kind kind, UndoCommandBase* parent)
    : m_stack(stack)
    , m_kind(kind)
{
    if (parent) {
        parent->m_children.append(this);
    }
}

// The clones stay bound to the source's stack until setStack(). m_firstRedo carries over, so a
// copy of an applied command changes the document on its next redo.
UndoCommandBase::UndoCommandBase(const UndoCommandBase& other)
    : m_stack(other.m_stack)
    , m_kind(other.m_kind)
    , m_firstRedo(other.m_firstRedo)
{
    for (const UndoCommandBase* child : other.m_children) {
        m_children.append(child->clone());
    }
}

UndoCommandBase::~UndoCommandBase()
{
    qDeleteAll(m_children);
}

bool UndoCommandBase::mergeWith(const UndoCommandBase*)
{
    return false;
}

void UndoCommandBase::undo()
{
    // Edit blocks nest, so the blocks the children open join this one.
    QTextCursor block(document());
    block.beginEditBlock();
    for (auto child = m_children.crbegin(); child != m_children.crend(); ++child) {
        (*child)->undo();
    }
    undoChange();
    block.endEditBlock();
}

void UndoCommandBase::redo()
{
    QTextCursor block(document());
    block.beginEditBlock();
    redoChange();
    for (UndoCommandBase* child : m_children) {
        child->redo();
    }
    // Cleared only after redoChange(), which reads it through isFirstRedo().
    m_firstRedo = false;
    block.endEditBlock();
}

int UndoCommandBase::id() const
{
    switch (m_kind) {
    case CharInput:
        return 1;
    case TextDelete:
        return 2;
    // UndoStack::push() merges only ids of 0 or more, so these kinds stay separate.
    default:
        return -1;
    }
}

void UndoCommandBase::setStack(UndoStack* stack)
{
    m_stack = stack;
    for (UndoCommandBase* child : m_children) {
        child->setStack(stack);
    }
}

qint64 UndoCommandBase::memoryUsage() const
{
    qint64 bytes = 0;
    for (const UndoCommandBase* child : m_children) {
        bytes += child->memoryUsage();
    }
    return bytes;
}

QTextDocument* UndoCommandBase::document() const
{
    return m_stack->document();
}

QTextEdit* UndoCommandBase::textEdit() const
{
    return m_stack->textEdit();
}

TextWithObjects& UndoCommandBase::content() const
{
    return m_stack->content();
}

} // namespace text_message_editor_gui_impl
