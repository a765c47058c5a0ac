/*
 * Checks that a document holding one HTML page can be brought to a changed page by replacing the
 * contents of table cells, with the same result as a full import. Pages are built by page() and
 * room(), the old one is imported, and apply gets both the old and the new markup. The outcome is
 * written out as text by dump() and compared with a fresh import, or with the old page where apply
 * must refuse. The last tests go through TextEditHtml::replace on real edits and add scroll state,
 * selection and rendered pixels to the comparison.
 */
#include "qtaux_widgets_base/widget_util/TextEditHtml.h"
#include "qtaux_widgets_base/widget_util/impl/HtmlCellPatch.h"

#include "OcTest.h"
#include "WidgetTestUtil.h"
#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

namespace tst_html_cell_patch_cpp {

// The image is encoded in memory and embedded in the markup, so the pages need no file or network.
// Another colour gives another src string, which is how the tests change an image.
QString pngDataUrl(const QColor& color)
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The values of a page like the visitor's: a style sheet, tables in tables,
// classes, spans, links, an image and markup.
struct Values
{
    QString city = QStringLiteral("Munich");
    QString ip = QStringLiteral("203.0.113.7");
    // Values go into the page unescaped, so this one arrives as bold text and not as visible tags.
    QString order = QStringLiteral("<b>A-1</b>");
    QString page = QStringLiteral("<a href=\"https://shop.example/a\">https://shop.example/a</a>");
    QString flag = QStringLiteral("<img width=\"8\" height=\"6\" src=\"%1\"/>").arg(pngDataUrl(Qt::red));
    QString agent = QStringLiteral("Mozilla/5.0");
    // Lands between two rows and not inside a cell, so setting it changes the shape of the table.
    // Empty by default.
    QString extraRow;
    // Lands inside the opening tag of the IP cell, directly after "td", so a value must begin with
    // a space.
    QString cellAttributes;
};

// The changing values sit in inner tables that are themselves cells of outer tables, so a patch
// has to find the right cell at depth. Two calls whose Values differ in one field give markup that
// differs in that one place only.
QString page(const Values& values)
{
    return QStringLiteral("<html><head><style>\ntd { padding: 2px; vertical-align: middle; }\n"
                          "a { color: #ff168acd; }\n.name { color: #71000000; font-weight: bold; "
                          "white-space: nowrap; }\n</style></head><body>"
                          "<table width=\"100%\"><tr><td><table>"
                          "<tr><td class=\"name\" colspan=\"2\">Location</td></tr>"
                          "<tr><td class=\"name\">City:</td><td>")
        + values.city + QStringLiteral("</td></tr><tr><td class=\"name\">IP:</td><td") + values.cellAttributes
        + QStringLiteral(">") + values.ip + QStringLiteral("</td></tr>") + values.extraRow
        + QStringLiteral("</table></td><td><table><tr><td class=\"name\">Flag:</td><td>") + values.flag
        + QStringLiteral("</td></tr></table></td></tr></table>"
                         "<table width=\"100%\"><tr><td><table><tr><td class=\"name\" colspan=\"2\">Order:</td><td>")
        + values.order
        + QStringLiteral("</td></tr><tr><td class=\"name\" colspan=\"2\">Page:</td><td>") + values.page
        + QStringLiteral("</td></tr><tr><td class=\"name\">Agent:</td><td align=\"right\">") + values.agent
        + QStringLiteral("</td><td></td></tr></table></td></tr></table></body></html>");
}

// A room's list: one table with font and bold captions.
QString room(const QString& name, const QString& presence)
{
    // The name sits inside font and bold tags within its cell, so new text there must take on the
    // formatting around it. The presence value stands directly in its cell.
    QString html = QStringLiteral("<html><body><table cellpadding=\"2\" >");
    html += QStringLiteral("<tr><td colspan=\"2\"><font size=\"+1\" color=\"#ff202020\"><b>Operator - ") + name
        + QStringLiteral("</b></font></td></tr>");
    // These rows come out the same in each call and lie between the two cells that can change.
    for (const QString& caption : {QStringLiteral("Full&nbsp;name"), QStringLiteral("Room")})
        html += QStringLiteral("<tr><td valign=\"left\" align=\"left\"><font color=\"#ff606060\"><b>") + caption
            + QStringLiteral(":</b></font></td><td valign=\"left\">Full op</td></tr>");
    html += QStringLiteral("<tr><td valign=\"left\" align=\"left\"><font color=\"#ff606060\"><b>Presence:</b>"
                           "</font></td><td valign=\"left\">")
        + presence + QStringLiteral("</td></tr>");
    return html + QStringLiteral("</table></body></html>");
}

// A format's properties; which object it belongs to shows in where it is.
QString formatText(const QTextFormat& format)
{
    // The object index is a number a document hands out as its frames and lists are created. A
    // patched and a freshly imported document may number the same objects differently, so it must
    // not take part in the comparison. The map is sorted by property, so equal formats give equal
    // text.
    QMap<int, QVariant> properties = format.properties();
    properties.remove(QTextFormat::ObjectIndex);
    QString text;
    QDebug(&text) << properties;
    return text;
}

// Everything the import put into the document: frames and cells with their
// formats, blocks with their formats and their runs of text.
void dumpFrames(QTextFrame* frame, QStringList* lines)
{
    *lines << QStringLiteral("frame %1 %2..%3 %4")
                  .arg(QLatin1String(frame->metaObject()->className()))
                  .arg(frame->firstPosition())
                  .arg(frame->lastPosition())
                  .arg(formatText(frame->format()));
    // Tables are frames too, so this descends through nested tables, each parent before its
    // children. The positions in the line show a table that has moved or changed its length.
    for (QTextFrame* child : frame->childFrames())
        dumpFrames(child, lines);
}

// Turns a document into lines that can be compared as a list, so a failing QCOMPARE names the
// first line that differs. Anything not written here can differ without a test noticing, so a
// property that matters has to be added to the dump.
QStringList dump(QTextDocument* document)
{
    QStringList lines;
    dumpFrames(document->rootFrame(), &lines);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines << QStringLiteral("block %1 %2 %3").arg(block.position()).arg(formatText(block.blockFormat()), formatText(block.charFormat()));
        // This is the innermost table around the block. Blocks outside a table get no cell line.
        if (QTextTable* table = QTextCursor(block).currentTable()) {
            const QTextTableCell cell = table->cellAt(block.position());
            lines << QStringLiteral("  cell %1,%2 of %3 %4")
                         .arg(cell.row())
                         .arg(cell.column())
                         .arg(formatText(table->format()), formatText(cell.format()));
        }
        // A run is text in one character format. An image is a single placeholder character, so
        // its source shows up only in the format.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            lines << QStringLiteral("  run \"%1\" %2")
                         .arg(fragment.fragment().text(), formatText(fragment.fragment().charFormat()));
    }
    return lines;
}

// Gives the reference result: the markup imported into a new document that was never patched.
QStringList imported(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return dump(&document);
}

// Dropping the alpha channel leaves only the visible colours to compare.
QImage rendered(QTextEdit* edit)
{
    return edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace tst_html_cell_patch_cpp

using namespace widget_test_util;

class TestHtmlCellPatch : public QObject
{
    Q_OBJECT

private slots:
    void changedCellsGiveTheDocumentOfTheNewMarkup_data()
    {
        using namespace tst_html_cell_patch_cpp;
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const Values base;
        // Copies the base values, applies one change and builds the page, so a row differs from
        // the base page only in what its lambda sets.
        auto with = [&base](auto change) {
            Values values = base;
            change(values);
            return page(values);
        };
        QTest::newRow("plain text") << page(base) << with([](Values& v) { v.ip = QStringLiteral("198.51.100.9"); });
        QTest::newRow("text to bold")
            << page(base) << with([](Values& v) { v.city = QStringLiteral("<b>Mu</b>ni<i>ch</i>"); });
        // The link's format must go along with its text, or "none" would still be shown as a link.
        QTest::newRow("link to text") << page(base) << with([](Values& v) { v.page = QStringLiteral("none"); });
        QTest::newRow("text to link")
            << with([](Values& v) { v.page = QStringLiteral("none"); })
            << with([](Values& v) { v.page = QStringLiteral("<a href=\"mailto:a@example.com\">a@example.com</a>"); });
        QTest::newRow("another image")
            << page(base)
            << with([](Values& v) {
                   v.flag = QStringLiteral("<img width=\"8\" height=\"6\" src=\"%1\"/>").arg(pngDataUrl(Qt::blue));
               });
        // The old image stays and text, an entity and an underlined run follow it, so old content
        // and new content share the cell.
        QTest::newRow("image and text")
            << page(base)
            << with([](Values& v) { v.flag = v.flag + QStringLiteral(" Germany &amp; <u>more</u>"); });
        QTest::newRow("right to left")
            << page(base) << with([](Values& v) { v.city = QStringLiteral("\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD"); });
        // Qt imports a line break as a separator character within the same block, so the cell
        // still holds one block. Separate paragraphs are a different case, which apply turns down
        // in the next test.
        QTest::newRow("line break and font")
            << page(base) << with([](Values& v) { v.order = QStringLiteral("A<br><font color=\"#00ff00\">B</font>"); });
        // 200 repeats of five characters make 1000, enough to wrap and to shift the positions of
        // what follows.
        QTest::newRow("long text")
            << page(base) << with([](Values& v) { v.agent = QStringLiteral("word ").repeated(200); });
        // Six cells change in one call. Replacing one shifts the positions of the cells after it,
        // so this row fails if a patch works with outdated positions.
        QTest::newRow("every value")
            << page(base) << with([](Values& v) {
                   v.city = QStringLiteral("Paris");
                   v.ip = QStringLiteral("192.0.2.1");
                   v.order = QStringLiteral("B-2");
                   v.page = QStringLiteral("<a href=\"https://shop.example/b\">b</a>");
                   v.flag = QStringLiteral("<img width=\"4\" height=\"3\" src=\"%1\"/>").arg(pngDataUrl(Qt::blue));
                   v.agent = QStringLiteral("curl/8");
               });
        // Changes a value nested in inline tags and a plain one at once, in a page with a single
        // table.
        QTest::newRow("room") << room(QStringLiteral("op1"), QStringLiteral("Online"))
                              << room(QStringLiteral("op<i>2</i>"), QStringLiteral("Away"));
    }

    void changedCellsGiveTheDocumentOfTheNewMarkup()
    {
        using namespace tst_html_cell_patch_cpp;
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTextDocument document;
        document.setHtml(before);
        // A false return would mean that the change was left to a full import, so the result is
        // checked as well as the content.
        QVERIFY(HtmlCellPatch::apply(&document, before, after));
        QCOMPARE(dump(&document), imported(after));
    }

    void otherChangesAreLeftToAFullImport_data()
    {
        using namespace tst_html_cell_patch_cpp;
        QTest::addColumn<QString>("after");
        const Values base;
        // Each variant starts from its own copy of the base, so it holds exactly one change that
        // apply must refuse.
        Values row = base;
        row.extraRow = QStringLiteral("<tr><td class=\"name\">Zip:</td><td>80331</td></tr>");
        Values attribute = base;
        attribute.cellAttributes = QStringLiteral(" align=\"right\"");
        Values paragraphs = base;
        paragraphs.order = QStringLiteral("<p>one</p><p>two</p>");
        Values emptied = base;
        // Leaves the cell with no content at all, which is refused although the table keeps its
        // shape.
        emptied.agent.clear();
        Values table = base;
        table.order = QStringLiteral("<table><tr><td>inner</td></tr></table>");
        QTest::newRow("a row more") << page(row);
        QTest::newRow("a cell's attribute") << page(attribute);
        QTest::newRow("paragraphs in a cell") << page(paragraphs);
        QTest::newRow("a table in a cell") << page(table);
        QTest::newRow("an emptied cell") << page(emptied);
        QTest::newRow("another page") << room(QStringLiteral("op1"), QStringLiteral("Online"));
        // Has no tags, so there are no cells to match with the old page.
        QTest::newRow("not markup") << QStringLiteral("plain text");
    }

    void otherChangesAreLeftToAFullImport()
    {
        using namespace tst_html_cell_patch_cpp;
        QFETCH(QString, after);
        const QString before = page(Values());
        QTextDocument document;
        document.setHtml(before);
        // Refusing must leave the document untouched. The comparison with the old page would show
        // a patch that stopped halfway.
        QVERIFY(!HtmlCellPatch::apply(&document, before, after));
        QCOMPARE(dump(&document), imported(before));
    }

    // A shown edit patched in place looks like one given the new markup, and
    // is left as a new document leaves it: at the top, without a selection.
    void aShownEditLooksAsIfImported()
    {
        using namespace tst_html_cell_patch_cpp;
        Values values;
        // Makes the page taller than the 200 pixel edit. Without a scroll range the value of 40
        // set below would be cut to 0 and the scroll check would prove nothing.
        values.agent = QStringLiteral("agent ").repeated(120);
        QTextEdit edit;
        edit.resize(320, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // The first call supplies the markup that the next call is compared with.
        TextEditHtml::replace(&edit, page(values));
        // Moves away from the top and selects everything, so that the checks after the second
        // replace fail if either state survives.
        edit.verticalScrollBar()->setValue(40);
        edit.selectAll();

        values.ip = QStringLiteral("198.51.100.9");
        values.flag = QStringLiteral("<img width=\"8\" height=\"6\" src=\"%1\"/>").arg(pngDataUrl(Qt::blue));
        TextEditHtml::replace(&edit, page(values));
        QVERIFY(!edit.textCursor().hasSelection());
        QCOMPARE(edit.verticalScrollBar()->value(), 0);

        // The reference edit has the same size and is also exposed before it gets its markup, so
        // both wrap their text at the same width.
        QTextEdit fresh;
        fresh.resize(edit.size());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        fresh.setHtml(page(values));
        QCOMPARE(dump(edit.document()), dump(fresh.document()));
        // The grabbed image covers only the visible part. An equal scroll range shows that the
        // height of the whole content agrees too.
        QCOMPARE(edit.verticalScrollBar()->maximum(), fresh.verticalScrollBar()->maximum());
        QCOMPARE(rendered(&edit), rendered(&fresh));
    }

    // A hidden edit is patched too and laid out when shown.
    void aHiddenEditPatchedLooksAsIfImportedWhenShown()
    {
        using namespace tst_html_cell_patch_cpp;
        Values values;
        StackedTextEdit stack(QSize(320, 200));
        QVERIFY(stack.waitForExposed());
        QTextEdit* edit = stack.edit();
        TextEditHtml::replace(edit, page(values));

        stack.hideEdit();
        // Created after the first replace, so it records only the signals of the second one.
        QSignalSpy changes(edit->document(), &QTextDocument::contentsChange);
        values.city = QStringLiteral("Paris");
        values.page = QStringLiteral("<a href=\"https://shop.example/b\">https://shop.example/b</a>");
        TextEditHtml::replace(edit, page(values));
        // Two cells change, yet the document reports a single change, so the patch has to be one
        // edit block.
        QCOMPARE(changes.count(), 1);
        // The first argument is the position of the change. A full import replaces the content
        // from position 0, so a greater value shows that the document was patched.
        QVERIFY(changes.at(0).at(0).toInt() > 0);
        // The edit has to be visible again before the pixels are compared, since the layout is
        // made up when it is shown.
        stack.showEdit();

        QTextEdit fresh;
        fresh.resize(edit->size());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        fresh.setHtml(page(values));
        QCOMPARE(dump(edit->document()), dump(fresh.document()));
        QCOMPARE(rendered(edit), rendered(&fresh));
    }

    // Text set by other means than replace is never patched as if it still
    // held the last replaced markup.
    void textSetElsewhereIsImportedAnew()
    {
        using namespace tst_html_cell_patch_cpp;
        Values values;
        QTextEdit edit;
        TextEditHtml::replace(&edit, page(values));
        // Goes past replace, so the markup replace last set no longer describes the document.
        edit.setHtml(room(QStringLiteral("op1"), QStringLiteral("Online")));
        values.ip = QStringLiteral("198.51.100.9");
        // This page differs from the first one only in the IP cell. Judged by the markup alone it
        // could be patched, but the document now holds the room's table, and a patch would change
        // the wrong content.
        TextEditHtml::replace(&edit, page(values));
        QCOMPARE(dump(edit.document()), imported(page(values)));
    }
};

OC_TEST_MAIN(TestHtmlCellPatch)
#include "tst_HtmlCellPatch.moc"
