#include "qtaux_widgets_base/widget_util/impl/HtmlCellPatch.h"

#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace HtmlCellPatch {

namespace html_cell_patch_cpp {

    // An opening table, row or cell tag: where it is, what it is, and the open
    // tag it is in (-1: none).
    struct OpenTag
    {
        qsizetype start = 0;
        qsizetype end = 0;
        int parent = -1;
        bool isCell = false;
        // For a cell: whether a table opened inside it.
        bool holdsTable = false;
    };

    // A table cell of the markup that holds no table: where its contents are and
    // its opening tag (with the tags around it).
    struct MarkupCell
    {
        qsizetype contentStart = 0;
        qsizetype contentEnd = 0;
        int tag = -1;
    };

    struct Markup
    {
        bool isValid = true;
        // Where the body tag ends: everything before goes with each import.
        qsizetype headEnd = 0;
        // The markup with the contents of its cells left out.
        QString skeleton;
        QList<OpenTag> tags;
        QList<MarkupCell> cells;
    };

    // The end of the tag that starts at open (after its '>'); -1 when it does
    // not end. Attribute values are escaped, so the first '>' ends the tag;
    // markup where it does not cannot pass the checks of apply() anyway.
    qsizetype tagEnd(const QString& html, qsizetype open)
    {
        const qsizetype close = html.indexOf(u'>', open);
        return close < 0 ? -1 : close + 1;
    }

    enum class Tag
    {
        Other,
        Body,
        Table,
        Row,
        Cell,
        TableEnd,
        RowEnd,
        CellEnd
    };

    // What the tag that starts at open is, by its name in any case.
    Tag tagAt(const QString& html, qsizetype open)
    {
        qsizetype i = open + 1;
        const bool isEnd = i < html.size() && html.at(i) == u'/';
        if (isEnd)
            ++i;
        char name[6] = {};
        int length = 0;
        for (; i < html.size() && html.at(i).isLetter(); ++i) {
            if (length == 5)
                return Tag::Other;
            name[length++] = char(html.at(i).toLower().unicode());
        }
        const QLatin1String tagName(name, length);
        if (tagName == QLatin1String("td"))
            return isEnd ? Tag::CellEnd : Tag::Cell;
        if (tagName == QLatin1String("tr"))
            return isEnd ? Tag::RowEnd : Tag::Row;
        if (tagName == QLatin1String("table"))
            return isEnd ? Tag::TableEnd : Tag::Table;
        if (tagName == QLatin1String("body") && !isEnd)
            return Tag::Body;
        return Tag::Other;
    }

    Markup scan(const QString& html)
    {
        Markup markup;
        int current = -1;
        qsizetype skeletonFrom = 0;
        qsizetype position = 0;
        while ((position = html.indexOf(u'<', position)) >= 0) {
            const qsizetype end = tagEnd(html, position);
            if (end < 0) {
                markup.isValid = false;
                break;
            }
            const Tag tag = tagAt(html, position);
            switch (tag) {
            case Tag::Body:
                markup.headEnd = end;
                break;
            case Tag::Table:
                for (int open = current; open != -1; open = markup.tags.at(open).parent)
                    markup.tags[open].holdsTable = true;
                Q_FALLTHROUGH();
            case Tag::Row:
            case Tag::Cell:
                markup.tags.append({position, end, current, tag == Tag::Cell, false});
                current = int(markup.tags.size() - 1);
                break;
            case Tag::CellEnd: {
                if (current == -1 || !markup.tags.at(current).isCell) {
                    markup.isValid = false;
                    break;
                }
                const OpenTag& cell = markup.tags.at(current);
                if (!cell.holdsTable) {
                    markup.cells.append({cell.end, position, current});
                    markup.skeleton += QStringView(html).mid(skeletonFrom, cell.end - skeletonFrom);
                    skeletonFrom = position;
                }
                current = cell.parent;
                break;
            }
            case Tag::RowEnd:
            case Tag::TableEnd:
                if (current == -1 || markup.tags.at(current).isCell)
                    markup.isValid = false;
                else
                    current = markup.tags.at(current).parent;
                break;
            case Tag::Other:
                break;
            }
            if (!markup.isValid)
                break;
            position = end;
        }
        markup.skeleton += QStringView(html).mid(skeletonFrom);
        markup.isValid = markup.isValid && current == -1 && markup.headEnd > 0;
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
        // Images in the text are frames too.
        QList<QTextFrame*> tables;
        for (QTextFrame* child : table->childFrames()) {
            if (qobject_cast<QTextTable*>(child))
                tables.append(child);
        }
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue;
                bool holdsTable = false;
                for (QTextFrame* child : tables) {
                    if (child->firstPosition() >= cell.firstPosition() && child->lastPosition() <= cell.lastPosition()) {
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
        QString result = html.left(markup.headEnd);
        for (const qsizetype index : changed) {
            const MarkupCell& cell = markup.cells.at(index);
            QList<const OpenTag*> chain;
            for (int tag = cell.tag; tag != -1; tag = markup.tags.at(tag).parent)
                chain.prepend(&markup.tags.at(tag));
            for (const OpenTag* tag : chain)
                result += QStringView(html).mid(tag->start, tag->end - tag->start);
            result += contentsOf(html, cell);
            for (auto tag = chain.crbegin(); tag != chain.crend(); ++tag) {
                switch (tagAt(html, (*tag)->start)) {
                case Tag::Table:
                    result += QStringLiteral("</table>");
                    break;
                case Tag::Row:
                    result += QStringLiteral("</tr>");
                    break;
                default:
                    result += QStringLiteral("</td>");
                    break;
                }
            }
        }
        return result + QStringLiteral("</body></html>");
    }

} // namespace html_cell_patch_cpp

Page::Page() = default;

Page::Page(const QString& html)
    : m_html(html)
    , m_markup(std::make_shared<const html_cell_patch_cpp::Markup>(html_cell_patch_cpp::scan(html)))
{
}

bool apply(QTextDocument* document, const QString& oldHtml, const QString& newHtml)
{
    using namespace html_cell_patch_cpp;
    return apply(document, Page(oldHtml), Page(newHtml));
}

bool apply(QTextDocument* document, const Page& beforePage, const Page& afterPage)
{
    using namespace html_cell_patch_cpp;
    if (!beforePage.m_markup || !afterPage.m_markup)
        return false;
    const Markup& before = *beforePage.m_markup;
    const Markup& after = *afterPage.m_markup;
    const QString& oldHtml = beforePage.html();
    const QString& newHtml = afterPage.html();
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
    // Most cells new (another palette, another page): one import is cheaper.
    if (changed.size() * 2 > cells.size())
        return false;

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
