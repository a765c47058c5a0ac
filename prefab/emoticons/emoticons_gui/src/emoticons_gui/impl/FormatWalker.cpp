#include "emoticons_gui/impl/FormatWalker.h"

#include <QTextDocument>

namespace emoticons_impl {

FormatWalker::FormatWalker(const QTextDocument* document)
    : m_document(document)
{
}

QTextCharFormat FormatWalker::formatOfCharacterAt(int position)
{
    if (!m_block.isValid() || position >= m_block.position() + m_block.length()) {
        m_block = m_document->findBlock(position);
        m_fragment = m_block.begin();
        m_fragmentEnd = m_block.position();
        enterFragment();
    }
    while (!m_fragment.atEnd() && position >= m_fragmentEnd) {
        ++m_fragment;
        enterFragment();
    }
    // Past the last fragment: the paragraph separator.
    return m_fragment.atEnd() ? m_block.charFormat() : m_format;
}

void FormatWalker::enterFragment()
{
    if (m_fragment.atEnd()) {
        return;
    }
    // A fragment spans every neighbour with the same format (a run of equal
    // objects too), and each call of fragment() walks them all: once here.
    const QTextFragment fragment = m_fragment.fragment();
    m_fragmentEnd += fragment.length();
    m_format = fragment.charFormat();
    m_format.clearProperty(QTextFormat::ObjectIndex);
}

} // namespace emoticons_impl
