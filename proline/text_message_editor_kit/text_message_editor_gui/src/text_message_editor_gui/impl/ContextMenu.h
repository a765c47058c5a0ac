#pragma once

#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAction;
class QSignalMapper;

namespace text_message_editor_gui_impl {

class TextEditor;

// The message editor's context menu, made anew for every right click: the
// six edit actions and, over a misspelt word, "Add word to user dictionary"
// and the spell checker's suggestions, each of which replaces the word in
// one step. Lives as long as its menu widget, which goes with the editor
// (the kit's own menu pops up over the window, outside the editor).
class ContextMenu : public QObject
{
    Q_OBJECT

public:
    // Builds the menu for the token under the mouse and shows it.
    static void popup(const TextMessageEditorSpellChecker::Token& token, TextEditor* textEditor,
                      const QPoint& globalPos);

    ContextMenu(const TextMessageEditorSpellChecker::Token& token, TextEditor* textEditor, QWidget* menu);

    void addAction(QAction* action);
    void addSeparator();

private:
    void addSpellingEntries();
    void replaceWord(const QString& suggestion);
    void addWordToUserDictionary();

    QPointer<TextEditor> m_textEditor;
    QWidget* m_menu;
    TextMessageEditorSpellChecker::Token m_token;
    QSignalMapper* m_signalMapper;
};

} // namespace text_message_editor_gui_impl
