#pragma once

class QString;
class QTextDocument;

namespace HtmlCellPatch {

// Turns a document imported from oldHtml into the document that newHtml
// imports to, when the two differ only inside table cells that hold no
// table: the contents of the changed cells are replaced in one edit, so the
// layout redoes only the tables around them and unchanged text keeps its
// shaping. The new contents are imported in the same chain of tables, rows
// and cells (and the same style sheet) as in newHtml, so they carry the same
// formats. Returns false, with the document untouched, when anything else
// differs or a changed cell holds more than one paragraph; the caller then
// imports newHtml as a whole.
bool apply(QTextDocument* document, const QString& oldHtml, const QString& newHtml);

} // namespace HtmlCellPatch
