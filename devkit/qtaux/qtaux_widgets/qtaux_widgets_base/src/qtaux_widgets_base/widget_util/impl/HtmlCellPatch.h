#pragma once

#include <QString>

#include <memory>

class QTextDocument;

namespace HtmlCellPatch {

namespace html_cell_patch_cpp {
    struct Markup;
}

// One page's HTML with its table cells found (once: a page is kept to be
// the old side of the next patch).
class Page
{
public:
    Page();
    explicit Page(const QString& html);

    const QString& html() const { return m_html; }

private:
    friend bool apply(QTextDocument* document, const Page& before, const Page& after);

    QString m_html;
    std::shared_ptr<const html_cell_patch_cpp::Markup> m_markup;
};

// Turns a document imported from before's HTML into the document that
// after's imports to, when the two differ only inside table cells that hold
// no table: the contents of the changed cells are replaced in one edit, so
// the layout redoes only the tables around them and unchanged text keeps its
// shaping. The new contents are imported in the same chain of tables, rows
// and cells (and the same style sheet) as in after, so they carry the same
// formats. Returns false, with the document untouched, when anything else
// differs, a changed cell holds no text or more than one paragraph, or most
// cells changed; the caller then imports after's HTML as a whole.
bool apply(QTextDocument* document, const Page& before, const Page& after);
bool apply(QTextDocument* document, const QString& oldHtml, const QString& newHtml);

} // namespace HtmlCellPatch
