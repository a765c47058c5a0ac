/*
 * Draws a red wavy underline beneath the words the spell checker judges wrong. Qt calls
 * highlightBlock for a text block that changed; rehighlightAll runs it over the whole document
 * when a checker is set or reports configured.
 */
#include "impl/SpellCheckHighlighter.h"

#include "TextMessageEditorSpellChecker.h"

namespace text_message_editor_gui_impl {

SpellCheckHighlighter::SpellCheckHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_format.setUnderlineColor(Qt::red);
    m_format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
}

SpellCheckHighlighter::~SpellCheckHighlighter() = default;

void SpellCheckHighlighter::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    if (spellChecker == m_spellChecker) {
        return;
    }
    // Without this the former checker's configured signal would go on starting rehighlights here.
    if (m_spellChecker) {
        disconnect(m_spellChecker, nullptr, this, nullptr);
    }
    m_spellChecker = spellChecker;
    if (!spellChecker) {
        return;
    }
    rehighlightAll();
    connect(spellChecker, &TextMessageEditorSpellChecker::configured, this, &SpellCheckHighlighter::rehighlightAll);
}

void SpellCheckHighlighter::rehighlightAll()
{
    // The former value is put back rather than false, so that a nested call does not clear the
    // flag while the outer one is still running.
    const bool wasRehighlighting = m_rehighlighting;
    m_rehighlighting = true;
    rehighlight();
    m_rehighlighting = wasRehighlighting;
}

void SpellCheckHighlighter::highlightBlock(const QString& text)
{
    // Qt applies just the formats set during this call, so returning here leaves the block without
    // underlines.
    if (!m_spellChecker || !m_spellChecker->isEnabled()) {
        return;
    }
    const QList<TextMessageEditorSpellChecker::Token> tokens = m_spellChecker->tokenize(text);
    for (const TextMessageEditorSpellChecker::Token& token : tokens) {
        if (token.type == TextMessageEditorSpellChecker::Word && !m_spellChecker->isCorrect(token.text)) {
            setFormat(token.position, int(token.text.size()), m_format);
        }
    }
}

} // namespace text_message_editor_gui_impl
