#pragma once

#include "text_message_editor_gui/EditActionType.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

#include <QPointer>

class TextMessageEditor;

namespace text_message_editor_gui_impl {

// An edit action of the message editor: enabled while the editor is enabled
// and the action can act, re-adjusted on the editor's signals and on every
// change of the editor's enabled state. Does nothing once the editor is gone.
class AbstractAction : public MAction
{
    Q_OBJECT

public:
    AbstractAction(const QString& text, TextMessageEditor* editor, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void adjust();

protected:
    // Shows the key sequence beside the text; it triggers only where the
    // action's own widget has the focus, never for the editor's window.
    void setStandardKey(QKeySequence::StandardKey key);
    // Whether the action can act on the enabled editor.
    virtual bool canAct(TextMessageEditor* editor) const = 0;
    // Acts on the editor.
    virtual void act(TextMessageEditor* editor) = 0;

    QPointer<TextMessageEditor> m_textMessageEditor;

private:
    void onTriggered();
};

class CutAction : public AbstractAction
{
    Q_OBJECT
public:
    CutAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool canAct(TextMessageEditor* editor) const override;
    void act(TextMessageEditor* editor) override;
};

class CopyAction : public AbstractAction
{
    Q_OBJECT
public:
    CopyAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool canAct(TextMessageEditor* editor) const override;
    void act(TextMessageEditor* editor) override;
};

class PasteAction : public AbstractAction
{
    Q_OBJECT
public:
    PasteAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool canAct(TextMessageEditor* editor) const override;
    void act(TextMessageEditor* editor) override;
};

class UndoAction : public AbstractAction
{
    Q_OBJECT
public:
    UndoAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool canAct(TextMessageEditor* editor) const override;
    void act(TextMessageEditor* editor) override;
};

class RedoAction : public AbstractAction
{
    Q_OBJECT
public:
    RedoAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool canAct(TextMessageEditor* editor) const override;
    void act(TextMessageEditor* editor) override;
};

class SelectAllAction : public AbstractAction
{
    Q_OBJECT
public:
    SelectAllAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool canAct(TextMessageEditor* editor) const override;
    void act(TextMessageEditor* editor) override;
};

// A new action of the type owned by parent (by the caller when null); null
// for an unknown type.
MAction* createEditAction(TextMessageEditor* editor, EditActionType type, QObject* parent);

} // namespace text_message_editor_gui_impl
