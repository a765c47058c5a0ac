/*
 * Builds the right-click menu around one token and carries out its spelling entries. popup()
 * chooses the menu widget, and the constructor fills it with the edit actions and then the
 * spelling entries. A chosen suggestion travels through the signal mapper to replaceWord(). The
 * token is kept from construction until an entry is triggered, so both slots first check that the
 * editor still exists.
 */
#include "text_message_editor_gui/impl/ContextMenu.h"

#include "qtaux_glyphs/Glyphs.h"
#include "text_message_editor_gui/TextMessageEditor.h"
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"
#include "text_message_editor_gui/impl/EditActions.h"
#include "text_message_editor_gui/impl/TextEditor.h"
#include "text_message_editor_gui/impl/TextMessageEditorPhrases.h"
#include "text_message_editor_gui/impl/WordBoundaries.h"
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"
#include "qtaux_widgets_middle/mmenu/MMenu.h"

#include <QDebug>
#include <QSignalMapper>
#include <QTextCursor>

namespace text_message_editor_gui_impl {

void ContextMenu::popup(const TextMessageEditorSpellChecker::Token& token, TextEditor* textEditor,
                        const QPoint& globalPos)
{
    if (textEditor->viewConfig()->useMMenuContextMenu()) {
        auto* menu = new MMenu(textEditor);
        // No pointer is kept: the constructor makes the menu the QObject parent, and the menu
        // deletes this object with itself.
        new ContextMenu(token, textEditor, menu);
        menu->popup();
        return;
    }
    auto* menu = new ContextMenuBase(textEditor);
    new ContextMenu(token, textEditor, menu);
    menu->popup(globalPos);
}

ContextMenu::ContextMenu(const TextMessageEditorSpellChecker::Token& token, TextEditor* textEditor, QWidget* menu)
    : QObject(menu)
    , m_textEditor(textEditor)
    , m_menu(menu)
    , m_token(token)
    , m_signalMapper(new QSignalMapper(this))
{
    connect(m_signalMapper, &QSignalMapper::mappedString, this, &ContextMenu::replaceWord);
    // Covers a menu that is no longer a child of the editor. One that still is gets deleted with
    // the editor, and Qt then drops the pending deferred deletion.
    connect(textEditor, &QObject::destroyed, menu, &QObject::deleteLater);
    // Null when the parent widget is of another type; the edit actions are still added then, but
    // triggering them does nothing.
    auto* editor = qobject_cast<TextMessageEditor*>(textEditor->parentWidget());
    addAction(createEditAction(editor, EditActionType::Undo, this));
    addAction(createEditAction(editor, EditActionType::Redo, this));
    addSeparator();
    addAction(createEditAction(editor, EditActionType::Cut, this));
    addAction(createEditAction(editor, EditActionType::Copy, this));
    addAction(createEditAction(editor, EditActionType::Paste, this));
    addSeparator();
    addAction(createEditAction(editor, EditActionType::SelectAll, this));
    addSpellingEntries();
}

void ContextMenu::addSpellingEntries()
{
    TextMessageEditorSpellChecker* checker = m_textEditor->spellChecker();
    // The entries need an enabled checker and a non-empty word token that it judges wrong.
    // isCorrect() stands last, so the checker is asked only about such tokens.
    if (!checker || !checker->isEnabled() || m_token.isNull || m_token.type != TextMessageEditorSpellChecker::Word
        || m_token.text.isEmpty() || checker->isCorrect(m_token.text)) {
        return;
    }
    addSeparator();
    auto* addWord = new MAction(Glyphs::plus(), TextMessageEditorPhrases::addWordToUserDictionary(), m_menu);
    connect(addWord, &QAction::triggered, this, &ContextMenu::addWordToUserDictionary);
    addAction(addWord);
    const QStringList suggestions = checker->suggestions(m_token.text);
    for (const QString& suggestion : suggestions) {
        auto* action = new MAction(suggestion, m_menu);
        // triggered() does not say which suggestion was chosen; the mapper looks up the string
        // stored for the sending action and hands it to replaceWord().
        m_signalMapper->setMapping(action, suggestion);
        connect(action, &QAction::triggered, m_signalMapper, qOverload<>(&QSignalMapper::map));
        addAction(action);
    }
}

void ContextMenu::replaceWord(const QString& suggestion)
{
    if (m_textEditor.isNull())
        return;
    QTextCursor cursor(m_textEditor->document());
    selectRange(cursor, m_token.position, m_token.endPosition());
    // The text may have changed while the menu was open (the edit of an own
    // message ended and the draft came back): only the word is replaced.
    if (cursor.selectedText() != m_token.text) {
        return;
    }
    // insertText() first removes the selected word and then inserts the suggestion. The edit block
    // joins both into one document change, so a single undo brings the old word back.
    cursor.beginEditBlock();
    cursor.insertText(suggestion);
    m_textEditor->setTextCursor(cursor);
    cursor.endEditBlock();
}

void ContextMenu::addWordToUserDictionary()
{
    if (m_textEditor.isNull())
        return;
    if (TextMessageEditorSpellChecker* checker = m_textEditor->spellChecker()) {
        // A checker that announces the change has had the text judged again
        // already; a second pass would only repeat it.
        bool announced = false;
        const QMetaObject::Connection connection =
            connect(checker, &TextMessageEditorSpellChecker::configured, this, [&announced] { announced = true; });
        checker->addWordToUserDictionary(m_token.text);
        // The lambda refers to a local variable, so the connection must be cut before this method
        // returns.
        disconnect(connection);
        // The guarded pointer is tested again because handlers that ran during the call may have
        // deleted the editor.
        if (!announced && m_textEditor) {
            m_textEditor->rehighlightSpelling();
        }
    }
}

// The two menu types are told apart at run time because m_menu is held as a plain QWidget. Any
// other widget gets no entry, only a logged error.
void ContextMenu::addAction(QAction* action)
{
    if (auto* mmenu = qobject_cast<MMenu*>(m_menu)) {
        mmenu->addAction(action);
    } else if (auto* qmenu = qobject_cast<QMenu*>(m_menu)) {
        qmenu->addAction(action);
    } else {
        qCritical() << "Unknown context menu type:"
                    << "QWidget*";
        // The action is shown nowhere, but the menu widget still owns and deletes it.
        action->setParent(m_menu);
    }
}

void ContextMenu::addSeparator()
{
    if (auto* mmenu = qobject_cast<MMenu*>(m_menu)) {
        mmenu->addSection();
    } else if (auto* qmenu = qobject_cast<QMenu*>(m_menu)) {
        qmenu->addSeparator();
    } else {
        qCritical() << "Unknown context menu type:"
                    << "QWidget*";
    }
}

} // namespace text_message_editor_gui_impl
