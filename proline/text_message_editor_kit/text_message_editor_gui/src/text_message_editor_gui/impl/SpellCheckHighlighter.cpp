#include "text_message_editor_gui/impl/SpellCheckHighlighter.h"

#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

namespace spell_check_highlighter_cpp {

    // The ranges as the base class would set them on the paragraph: those of
    // an input method's pre-edit text kept, the others moved past it.
    QList<QTextLayout::FormatRange> withPreeditRanges(QList<QTextLayout::FormatRange> ranges,
                                                      const QTextLayout* layout)
    {
        const int preeditStart = layout->preeditAreaPosition();
        const int preeditLength = int(layout->preeditAreaText().size());
        if (preeditLength == 0) {
            return ranges;
        }
        QList<QTextLayout::FormatRange> kept;
        for (const QTextLayout::FormatRange& range : layout->formats()) {
            if (range.start >= preeditStart && range.start + range.length <= preeditStart + preeditLength) {
                kept.append(range);
            }
        }
        for (QTextLayout::FormatRange& range : ranges) {
            if (range.start >= preeditStart) {
                range.start += preeditLength;
            } else if (range.start + range.length >= preeditStart) {
                range.length += preeditLength;
            }
        }
        return kept + ranges;
    }

} // namespace spell_check_highlighter_cpp

SpellCheckHighlighter::SpellCheckHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_format.setUnderlineColor(Qt::red);
    m_format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    // The base class would judge the whole document once control is back
    // in the event loop, in its own pass, and skip edits until then; without
    // a checker there is nothing to judge now.
    rehighlight();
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
    m_answers.clear();
    if (QTextDocument* doc = document()) {
        rehighlightBlocks(doc->firstBlock(), doc->lastBlock());
    }
}

void SpellCheckHighlighter::rehighlightRange(int from, int to)
{
    if (QTextDocument* doc = document()) {
        rehighlightBlocks(doc->findBlock(from), doc->findBlock(to));
    }
}

void SpellCheckHighlighter::rehighlightBlocks(const QTextBlock& first, const QTextBlock& last)
{
    if (!first.isValid() || !last.isValid()) {
        return;
    }
    const QScopedValueRollback<bool> rehighlighting(m_rehighlighting, true);
    int changedFrom = -1;
    int changedTo = -1;
    const QTextBlock end = last.next();
    for (QTextBlock block = first; block.isValid() && block != end; block = block.next()) {
        QTextLayout* layout = block.layout();
        const QList<QTextLayout::FormatRange> ranges =
            spell_check_highlighter_cpp::withPreeditRanges(misspeltRanges(block.text()), layout);
        if (ranges == layout->formats()) {
            continue;
        }
        layout->setFormats(ranges);
        if (changedFrom < 0) {
            changedFrom = block.position();
        }
        changedTo = block.position() + block.length();
    }
    if (changedFrom >= 0) {
        document()->markContentsDirty(changedFrom, changedTo - changedFrom);
    }
}

void SpellCheckHighlighter::highlightBlock(const QString& text)
{
    for (const QTextLayout::FormatRange& range : misspeltRanges(text)) {
        setFormat(range.start, range.length, range.format);
    }
}

QList<QTextLayout::FormatRange> SpellCheckHighlighter::misspeltRanges(const QString& text)
{
    QList<QTextLayout::FormatRange> ranges;
    if (!m_spellChecker || !m_spellChecker->isEnabled()) {
        return ranges;
    }
    const QList<TextMessageEditorSpellChecker::Token> tokens = m_spellChecker->tokenize(text);
    for (const TextMessageEditorSpellChecker::Token& token : tokens) {
        if (token.type != TextMessageEditorSpellChecker::Word || token.text.isEmpty() || isCorrect(token.text)) {
            continue;
        }
        // Touching words make one stretch, as the base class merges them.
        if (!ranges.isEmpty() && ranges.last().start + ranges.last().length == token.position) {
            ranges.last().length += int(token.text.size());
        } else {
            ranges.append(QTextLayout::FormatRange{token.position, int(token.text.size()), m_format});
        }
    }
    return ranges;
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
