#pragma once

#include <QHash>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TextMessageEditorSpellChecker;

namespace text_message_editor_gui_impl {

// Underlines the words the spell checker judges wrong with a red wave. A
// display format only: the text and the undo history stay as they are.
class SpellCheckHighlighter : public QSyntaxHighlighter
{
public:
    explicit SpellCheckHighlighter(QTextDocument* document);
    ~SpellCheckHighlighter() override;

    TextMessageEditorSpellChecker* spellChecker() const { return m_spellChecker; }
    // Guarded; null stops checking but leaves the underlines shown.
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);
    // Judges every paragraph again.
    void rehighlightAll();
    // True while rehighlightAll runs: the document then reports the whole
    // text as changed although only its display formats change.
    bool isRehighlighting() const { return m_rehighlighting; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QPointer<TextMessageEditorSpellChecker> m_spellChecker;
    bool isCorrect(const QString& word);

    QTextCharFormat m_format;
    bool m_rehighlighting = false;
    // The checker's answers since it was set or last announced a change:
    // typing re-checks the whole paragraph, whose words rarely change.
    QHash<QString, bool> m_answers;
};

} // namespace text_message_editor_gui_impl
