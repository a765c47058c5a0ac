#include "widget_util/HtmlCellPatch.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace HtmlCellPatch {

namespace html_cell_patch_cpp {

// A table cell of the markup that holds no table: where its contents are,
// its own opening tag and the open tables, rows and cells around it.
struct MarkupCell
{
    qsizetype contentStart = 0;
    qsizetype contentEnd = 0;
    QString openTag;
    QStringList ancestors;
};

struct Markup
{
    bool isValid = true;
    // Everything up to and with the body tag.
    QString head;
    // The markup with the contents of its cells left out.
    QString skeleton;
    QList<MarkupCell> cells;
};

// The end of the tag that starts at open (after its '>'), skipping quoted
// attribute values; -1 when it does not end.
qsizetype tagEnd(const QString& html, qsizetype open)
{
    QChar quote;
    for (qsizetype i = open + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return -1;
}

// Whether tag ("<td ...>", "</td>") is the named one ("td", "/td").
bool isTag(QStringView tag, QLatin1String name)
{
    const QStringView rest = tag.mid(1);
    if (!rest.startsWith(name, Qt::CaseInsensitive) || rest.size() <= name.size())
        return false;
    const QChar next = rest.at(name.size());
    return next == u'>' || next == u'/' || next.isSpace();
}

QString closingTagOf(const QString& openTag)
{
    for (const QLatin1String name : {QLatin1String("table"), QLatin1String("tr")}) {
        if (isTag(openTag, name))
            return QStringLiteral("</") + name + QLatin1Char('>');
    }
    return QStringLiteral("</td>");
}

Markup scan(const QString& html)
{
    Markup markup;
    QStringList open;
    // For each open cell: where its contents start and whether it holds a table.
    QList<qsizetype> cellStarts;
    QList<bool> cellHoldsTable;
    qsizetype skeletonFrom = 0;
    qsizetype position = 0;
    while ((position = html.indexOf(u'<', position)) >= 0) {
        const qsizetype end = tagEnd(html, position);
        if (end < 0) {
            markup.isValid = false;
            break;
        }
        const QStringView tag = QStringView(html).mid(position, end - position);
        if (isTag(tag, QLatin1String("body"))) {
            markup.head = html.left(end);
        } else if (isTag(tag, QLatin1String("table"))) {
            cellHoldsTable.fill(true);
            open.append(tag.toString());
        } else if (isTag(tag, QLatin1String("tr"))) {
            open.append(tag.toString());
        } else if (isTag(tag, QLatin1String("td"))) {
            open.append(tag.toString());
            cellStarts.append(end);
            cellHoldsTable.append(false);
        } else if (isTag(tag, QLatin1String("/td"))) {
            if (cellStarts.isEmpty() || open.isEmpty() || !isTag(open.constLast(), QLatin1String("td"))) {
                markup.isValid = false;
                break;
            }
            const qsizetype start = cellStarts.takeLast();
            const QString openTag = open.takeLast();
            if (!cellHoldsTable.takeLast()) {
                markup.cells.append({start, position, openTag, open});
                markup.skeleton += QStringView(html).mid(skeletonFrom, start - skeletonFrom);
                skeletonFrom = position;
            }
        } else if (isTag(tag, QLatin1String("/tr")) || isTag(tag, QLatin1String("/table"))) {
            if (open.isEmpty() || isTag(open.constLast(), QLatin1String("td"))) {
                markup.isValid = false;
                break;
            }
            open.removeLast();
        }
        position = end;
    }
    markup.skeleton += QStringView(html).mid(skeletonFrom);
    markup.isValid = markup.isValid && open.isEmpty() && !markup.head.isEmpty();
    return markup;
}

QStringView contentsOf(const QString& html, const MarkupCell& cell)
{
    return QStringView(html).mid(cell.contentStart, cell.contentEnd - cell.contentStart);
}

// The document's table cells that hold no table, in the order of the markup.
void collectCells(QTextFrame* frame, QList<QTextTableCell>* cells)
{
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) {
        for (QTextFrame* child : frame->childFrames())
            collectCells(child, cells);
        return;
    }
    const QList<QTextFrame*> children = table->childFrames();
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            bool holdsTable = false;
            for (QTextFrame* child : children) {
                // Images in the text are frames too.
                if (qobject_cast<QTextTable*>(child) && child->firstPosition() >= cell.firstPosition()
                    && child->lastPosition() <= cell.lastPosition()) {
                    holdsTable = true;
                    collectCells(child, cells);
                }
            }
            if (!holdsTable)
                cells->append(cell);
        }
    }
}

QList<QTextTableCell> cellsOf(QTextDocument* document)
{
    QList<QTextTableCell> cells;
    collectCells(document->rootFrame(), &cells);
    return cells;
}

// One paragraph with text: an empty cell's paragraph takes its format from
// around the table, not from the cell, so it is not patched.
bool isOneParagraphWithText(const QTextTableCell& cell)
{
    const QTextBlock block = cell.firstCursorPosition().block();
    return block == cell.lastCursorPosition().block() && block.length() > 1;
}

// The frame an image of the text is anchored to, if any.
QTextFrame* imageFrame(QTextDocument* document, const QTextCharFormat& format)
{
    if (!format.isImageFormat() || format.objectIndex() == -1)
        return nullptr;
    return qobject_cast<QTextFrame*>(document->object(format.objectIndex()));
}

// Whether each image of the cell has the frame the import gives images.
bool hasItsImageFrames(QTextDocument* document, const QTextTableCell& cell)
{
    const QTextBlock block = cell.firstCursorPosition().block();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        if (format.isImageFormat() && format.objectIndex() != -1 && !imageFrame(document, format))
            return false;
    }
    return true;
}

void insertContents(QTextCursor* cursor, QTextDocument* source, const QTextTableCell& cell)
{
    const QTextBlock block = cell.firstCursorPosition().block();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (QTextFrame* frame = imageFrame(source, fragment.charFormat())) {
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            image.setObjectIndex(-1);
            cursor->insertImage(image, frame->frameFormat().position());
        } else {
            cursor->insertText(fragment.text(), fragment.charFormat());
        }
    }
}

// Markup that imports each changed cell's new contents in a copy of its
// chain of tables, rows and cells, one chain after the other.
QString changedCellsMarkup(const QString& html, const Markup& markup, const QList<qsizetype>& changed)
{
    QString result = markup.head;
    for (const qsizetype index : changed) {
        const MarkupCell& cell = markup.cells.at(index);
        for (const QString& tag : cell.ancestors)
            result += tag;
        result += cell.openTag;
        result += contentsOf(html, cell);
        result += QStringLiteral("</td>");
        for (auto tag = cell.ancestors.crbegin(); tag != cell.ancestors.crend(); ++tag)
            result += closingTagOf(*tag);
    }
    return result + QStringLiteral("</body></html>");
}

} // namespace html_cell_patch_cpp

using namespace html_cell_patch_cpp;

bool apply(QTextDocument* document, const QString& oldHtml, const QString& newHtml)
{
    const Markup before = scan(oldHtml);
    const Markup after = scan(newHtml);
    if (!before.isValid || !after.isValid || before.cells.size() != after.cells.size()
        || before.skeleton != after.skeleton)
        return false;
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < after.cells.size(); ++i) {
        if (contentsOf(oldHtml, before.cells.at(i)) != contentsOf(newHtml, after.cells.at(i)))
            changed.append(i);
    }
    const QList<QTextTableCell> cells = cellsOf(document);
    if (cells.size() != after.cells.size())
        return false;
    if (changed.isEmpty())
        return true;

    QTextDocument imported;
    imported.setHtml(changedCellsMarkup(newHtml, after, changed));
    const QList<QTextTableCell> newCells = cellsOf(&imported);
    if (newCells.size() != changed.size())
        return false;
    for (qsizetype k = 0; k < changed.size(); ++k) {
        if (!isOneParagraphWithText(newCells.at(k)) || !isOneParagraphWithText(cells.at(changed.at(k)))
            || !hasItsImageFrames(&imported, newCells.at(k)))
            return false;
    }

    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (qsizetype k = changed.size() - 1; k >= 0; --k) {
        const QTextTableCell& cell = cells.at(changed.at(k));
        cursor.setPosition(cell.firstPosition());
        cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        insertContents(&cursor, &imported, newCells.at(k));
    }
    cursor.endEditBlock();
    return true;
}

} // namespace HtmlCellPatch
