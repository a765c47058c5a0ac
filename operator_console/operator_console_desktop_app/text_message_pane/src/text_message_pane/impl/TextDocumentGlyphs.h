#pragma once

#include <QtGlobal>

class QTextDocument;

namespace text_message_pane_impl {

// Keeps the shaped glyphs of every block of the document after its layout:
// without them Qt shapes the text again for every paint and for every
// cursor position it measures. Blocks added later need another call.
void keepShapedGlyphs(QTextDocument* document);

// Sets the document's text width unless it has that width already (Qt lays
// the whole document out again even then).
void setDocumentTextWidth(QTextDocument* document, qreal width);

} // namespace text_message_pane_impl
