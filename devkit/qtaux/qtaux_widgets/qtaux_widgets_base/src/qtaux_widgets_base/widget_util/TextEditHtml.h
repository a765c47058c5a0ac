#pragma once

class QString;
class QTextEdit;

namespace TextEditHtml {

// Replaces a text edit's document with new HTML, laid out at most once.
// When the new HTML differs from the one set here last only inside table
// cells, only those cells change (HtmlCellPatch): no import of the whole
// page, and the layout redoes only the tables around them. The edit is then
// left as a new document leaves it: cursor at the start, no selection, at
// the top.
// Otherwise, shown: a plain setHtml first empties the document, which hides
// a shown vertical scroll bar, and then lays the new text out at the wider
// width only to show the bar again and lay everything out a second time.
// Here a shown bar stays for the swap; it still goes afterwards if the new
// text fits.
// Hidden (either way): the document gets the new text (it can be read at
// once) but is not laid out; the edit lays it out when it is shown again. A
// view behind another tab so costs no layout of its tables.
void replace(QTextEdit* textEdit, const QString& html);

} // namespace TextEditHtml
