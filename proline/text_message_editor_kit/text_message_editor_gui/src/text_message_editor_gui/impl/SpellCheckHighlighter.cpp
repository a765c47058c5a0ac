#include "text_message_editor_gui/impl/SpellCheckHighlighter.h"

#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"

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
    if (m_spellChecker) {
        disconnect(m_spellChecker, nullptr, this, nullptr);
    }
    m_spellChecker = spellChecker;
    m_answers.clear();
    if (!spellChecker) {
        return;
    }
    rehighlightAll();
    connect(spellChecker, &TextMessageEditorSpellChecker::configured, this, &SpellCheckHighlighter::rehighlightAll);
}

void SpellCheckHighlighter::rehighlightAll()
{
    const bool wasRehighlighting = m_rehighlighting;
    m_rehighlighting = true;
    m_answers.clear();
    rehighlight();
    m_rehighlighting = wasRehighlighting;
}

void SpellCheckHighlighter::highlightBlock(const QString& text)
{
    if (!m_spellChecker || !m_spellChecker->isEnabled()) {
        return;
    }
    const QList<TextMessageEditorSpellChecker::Token> tokens = m_spellChecker->tokenize(text);
    for (const TextMessageEditorSpellChecker::Token& token : tokens) {
        if (token.type == TextMessageEditorSpellChecker::Word && !isCorrect(token.text)) {
            setFormat(token.position, int(token.text.size()), m_format);
        }
    }
}

bool SpellCheckHighlighter::isCorrect(const QString& word)
{
    // Words the checker refuses unread are not kept: typing one long word
    // would keep every length of it.
    if (word.size() >= m_spellChecker->maxWordLength()) {
        return m_spellChecker->isCorrect(word);
    }
    // Bounded, so that a long session of varied words does not grow it.
    if (m_answers.size() > 20000) {
        m_answers.clear();
    }
    auto found = m_answers.constFind(word);
    if (found == m_answers.cend()) {
        found = m_answers.insert(word, m_spellChecker->isCorrect(word));
    }
    return found.value();
}

} // namespace text_message_editor_gui_impl
