#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextLayout>

class QTextBlock;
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
    // Judges every paragraph again, with fresh answers from the checker.
    void rehighlightAll();
    // Judges again the paragraphs from the one holding from to the one
    // holding to: those an edit changed without the document reporting it.
    void rehighlightRange(int from, int to);
    // True while paragraphs are judged outside the base class's own pass.
    bool isRehighlighting() const { return m_rehighlighting; }

protected:
    void highlightBlock(const QString& text) override;

private:
    // The stretches of the text to underline, in order; none without a
    // checker or while it is switched off.
    QList<QTextLayout::FormatRange> misspeltRanges(const QString& text);
    bool isCorrect(const QString& word);
    // Gives each paragraph of the stretch its underlines and has the
    // document laid out again once, where they changed. (The base class
    // lays out from the first changed paragraph up to each one it changes.)
    void rehighlightBlocks(const QTextBlock& first, const QTextBlock& last);

    QPointer<TextMessageEditorSpellChecker> m_spellChecker;
    QTextCharFormat m_format;
    bool m_rehighlighting = false;
    // The checker's answers since it was set or last announced a change:
    // typing re-checks the whole paragraph, whose words rarely change.
    QHash<QString, bool> m_answers;
};

} // namespace text_message_editor_gui_impl
