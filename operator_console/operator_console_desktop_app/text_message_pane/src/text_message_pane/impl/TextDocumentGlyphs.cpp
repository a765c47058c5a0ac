/*
 * Cuts repeated text work in a document by caching the layout of its present blocks and by
 * skipping width changes that would change nothing.
 */
#include "text_message_pane/impl/TextDocumentGlyphs.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace text_message_pane_impl {

void keepShapedGlyphs(QTextDocument* document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

void setDocumentTextWidth(QTextDocument* document, qreal width)
{
    if (document->textWidth() != width)
        document->setTextWidth(width);
}

} // namespace text_message_pane_impl
