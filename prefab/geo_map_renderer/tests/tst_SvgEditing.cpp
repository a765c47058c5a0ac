/*
 * Checks the helpers that look up an SVG element by id and change its fill, stroke, text, polygon
 * points or gradient stops. Each test parses a small SVG from a string, applies the edits to that
 * QDomDocument in place and reads the attributes or child nodes back. The shared rule is that an
 * edit touches only the first element with the given id, and only if its tag suits the edit;
 * otherwise the document stays as it was.
 */
#include "geo_map_renderer/impl/SvgEditing.h"

#include "OcTest.h"

#include <QTest>

using namespace geo_map_renderer_impl;

namespace tst_svg_editing_cpp {

QDomDocument parse(const char* text)
{
    QDomDocument document;
    // The parsing stands outside the assert, because Q_ASSERT drops its expression in builds
    // without assertions and the document would then stay empty.
    const bool parsed = bool(document.setContent(QByteArray(text)));
    Q_ASSERT(parsed);
    return document;
}

// A missing element and a missing attribute both give an empty string here, so a check for an
// expected value also proves that the element was found.
QString attributeOf(const QDomDocument& document, const QString& id, const char* name)
{
    return findElementById(id, document).attribute(QLatin1String(name));
}

class TestSvgEditing : public QObject
{
    Q_OBJECT

private slots:
    // The search goes down into each element before it moves on to the next sibling, takes the
    // first match and respects upper and lower case.
    void findsTheFirstMatchInDocumentOrder()
    {
        const QDomDocument document = parse("<svg><g><g><g><rect id='deep' n='1'/></g></g></g>"
                                            "<rect id='twice' n='1'/><g><rect id='twice' n='2'/></g></svg>");
        QCOMPARE(findElementById(QStringLiteral("deep"), document).attribute(QStringLiteral("n")), QStringLiteral("1"));
        QCOMPARE(findElementById(QStringLiteral("twice"), document).attribute(QStringLiteral("n")), QStringLiteral("1"));
        QVERIFY(findElementById(QStringLiteral("Twice"), document).isNull());
        QVERIFY(findElementById(QStringLiteral("missing"), document).isNull());
        // The root has no id: the empty id must not take it for a match.
        QVERIFY(findElementById(QString(), document).isNull());
    }

    // Alpha is kept out of the colour name and written as a separate opacity, alpha / 255 with six
    // significant digits: 128 / 255 gives 0.501961, and 255 gives "1" without decimals.
    void colourAndOpacity_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opacity");
        QTest::newRow("alpha 32") << QColor(0xA7, 0xDB, 0xBD, 32) << "#a7dbbd"
                                  << "0.12549";
        QTest::newRow("alpha 128") << QColor(0, 0, 0, 128) << "#000000"
                                   << "0.501961";
        QTest::newRow("opaque") << QColor(0xff, 0x80, 0x01) << "#ff8001"
                                << "1";
        QTest::newRow("transparent") << QColor(1, 2, 3, 0) << "#010203"
                                     << "0";
    }

    void colourAndOpacity()
    {
        QFETCH(QColor, color);
        QFETCH(QString, name);
        QFETCH(QString, opacity);
        QDomDocument document = parse("<svg><path id='a'/><g id='b'/></svg>");
        setElementFill(document, QStringLiteral("a"), color);
        QCOMPARE(attributeOf(document, QStringLiteral("a"), "fill"), name);
        QCOMPARE(attributeOf(document, QStringLiteral("a"), "fill-opacity"), opacity);
        setElementStroke(document, QStringLiteral("b"), color, 0.5);
        QCOMPARE(attributeOf(document, QStringLiteral("b"), "stroke"), name);
        QCOMPARE(attributeOf(document, QStringLiteral("b"), "stroke-opacity"), opacity);
        QCOMPARE(attributeOf(document, QStringLiteral("b"), "stroke-width"), QStringLiteral("0.5px"));
        // A second call overwrites the attributes of the first, and a whole number is written
        // without a decimal part.
        setElementStroke(document, QStringLiteral("b"), color, 1);
        QCOMPARE(attributeOf(document, QStringLiteral("b"), "stroke-width"), QStringLiteral("1px"));
    }

    void editsLeaveOtherElementsAlone()
    {
        // Wrong tag, missing id, empty id, and a second element of the same
        // id: nothing but the first match may change.
        const char* source = "<svg><path id='p' points='x'/><g id='t'><tspan>keep</tspan></g>"
                             "<polygon id='q' points='x'/><polygon id='q' points='y'/></svg>";
        QDomDocument document = parse(source);
        // The whole document is compared as text, so a stray attribute or a lost child anywhere in
        // it would be noticed.
        const QString before = document.toString();
        // 'p' is a path and not a polygon, and 't' below is a group and not a text, so both ids
        // are found but neither element may change.
        setElementPolygonPoints(document, QStringLiteral("p"), {QPoint(1, 2)});
        setElementText(document, QStringLiteral("t"), QStringLiteral("new"));
        setElementFill(document, QStringLiteral("missing"), Qt::red);
        setElementFill(document, QString(), Qt::red);
        setElementText(document, QString(), QStringLiteral("new"));
        setElementGradientStops(document, QString(), {Qt::red, Qt::blue});
        QCOMPARE(document.toString(), before);

        setElementPolygonPoints(document, QStringLiteral("q"), {QPoint(1, 2), QPoint(-3, 40)});
        // The list refers to the nodes of the document and holds no copies, so it also shows the
        // edit made further down.
        const QDomNodeList polygons = document.elementsByTagName(QStringLiteral("polygon"));
        // Each point is followed by a space, the last one too. Code that splits the attribute must
        // skip the empty part at the end.
        QCOMPARE(polygons.at(0).toElement().attribute(QStringLiteral("points")), QStringLiteral("1,2 -3,40 "));
        QCOMPARE(polygons.at(1).toElement().attribute(QStringLiteral("points")), QStringLiteral("y"));
        setElementPolygonPoints(document, QStringLiteral("q"), {});
        // An empty polygon clears the points. QString compares null and empty as equal, so the
        // check holds whether the attribute is empty or removed.
        QCOMPARE(polygons.at(0).toElement().attribute(QStringLiteral("points")), QString());
    }

    void textReplacesNestedContent()
    {
        QDomDocument document = parse("<svg><text id='t'>a<tspan>b<tspan>c</tspan></tspan>d</text></svg>");
        setElementText(document, QStringLiteral("t"), QStringLiteral("12:00"));
        const QDomElement text = findElementById(QStringLiteral("t"), document);
        // text() joins the text of all descendants and would read 12:00 even if it sat inside a
        // leftover tspan. The single child, which must be a text node, rules that out.
        QCOMPARE(text.childNodes().size(), 1);
        QVERIFY(text.firstChild().isText());
        QCOMPARE(text.text(), QStringLiteral("12:00"));
    }

    // Stops are spread evenly, stop i of n at i * 100 / (n - 1) percent with six significant
    // digits: the second of seven is at 100 / 6 = 16.6667%. A single colour would divide by zero
    // and is placed at 0% instead.
    void gradientStopsAreReplaced_data()
    {
        QTest::addColumn<QList<QColor>>("colors");
        QTest::addColumn<QStringList>("offsets");
        QTest::newRow("two") << QList<QColor>{Qt::red, QColor(0, 0, 255, 128)} << QStringList{"0%", "100%"};
        QTest::newRow("three") << QList<QColor>{Qt::red, Qt::green, Qt::blue} << QStringList{"0%", "50%", "100%"};
        QTest::newRow("seven") << QList<QColor>(7, QColor(Qt::red))
                               << QStringList{"0%", "16.6667%", "33.3333%", "50%", "66.6667%", "83.3333%", "100%"};
        QTest::newRow("one stops at 0%") << QList<QColor>{Qt::red} << QStringList{"0%"};
        QTest::newRow("none") << QList<QColor>{} << QStringList{};
    }

    void gradientStopsAreReplaced()
    {
        QFETCH(QList<QColor>, colors);
        QFETCH(QStringList, offsets);
        // Starts with three stops and a comment node, so the rows cover fewer, as many and more
        // colours than there were stops.
        QDomDocument document = parse("<svg><defs><linearGradient id='g'><stop offset='0%' stop-color='#ffffff'/>"
                                      "<stop offset='40%'/><stop offset='100%'/><!-- note --></linearGradient></defs></svg>");
        setElementGradientStops(document, QStringLiteral("g"), colors);
        const QDomElement gradient = findElementById(QStringLiteral("g"), document);
        // Counts all child nodes, so the comment has to go as well. It also keeps colors[i] within
        // range in the loop below.
        QCOMPARE(gradient.childNodes().size(), colors.size());
        QStringList seenOffsets;
        int i = 0;
        for (QDomElement stop = gradient.firstChildElement(); !stop.isNull(); stop = stop.nextSiblingElement(), ++i) {
            QCOMPARE(stop.tagName(), QStringLiteral("stop"));
            QCOMPARE(stop.attribute(QStringLiteral("stop-color")), colors[i].name());
            QCOMPARE(stop.attribute(QStringLiteral("stop-opacity")), QString::number(colors[i].alpha() / 255.0, 'g', 6));
            seenOffsets << stop.attribute(QStringLiteral("offset"));
        }
        // Comparing whole lists checks number and order together, and also covers the empty case,
        // in which the loop body never runs.
        QCOMPARE(seenOffsets, offsets);
    }
};

} // namespace tst_svg_editing_cpp

OC_TEST_GUILESS_MAIN(tst_svg_editing_cpp::TestSvgEditing)

#include "tst_SvgEditing.moc"
