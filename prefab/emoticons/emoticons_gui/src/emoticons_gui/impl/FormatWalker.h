#pragma once

#include <QTextBlock>
#include <QTextCharFormat>

class QTextDocument;

namespace emoticons_impl {

// Reads the character formats of a document at ascending positions in one
// walk over its blocks and fragments, so that reading the formats of many
// places of a long paragraph costs no more than one pass over it. Asking
// needs neither a cursor nor the document's layout. The document must not
// change while a walker reads it.
class FormatWalker
{
public:
    explicit FormatWalker(const QTextDocument* document);

    // The format of the character at the position, as a cursor just behind
    // it reports it; positions must not decrease from one call to the next.
    QTextCharFormat formatOfCharacterAt(int position);

private:
    void enterFragment();

    const QTextDocument* m_document;
    QTextBlock m_block;
    QTextBlock::iterator m_fragment;
    // Where the current fragment ends, added up as the walk goes (asking a
    // fragment for its position is not cheap), and its format.
    int m_fragmentEnd = 0;
    QTextCharFormat m_format;
};

} // namespace emoticons_impl
