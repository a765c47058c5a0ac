/*
 * Checks the SVG side of the map: the templates hold the elements that get edited, SvgLayerStack
 * composes the expected layers in the expected order, and the rendered images show them. Several
 * tests take the same path: fill GeoMapRendererOptions, let a stack compose SVG text, parse that
 * text back into a QDomDocument and look elements up by id. Others render a RenderingTask to a
 * QImage and check its size, its pixels or the stack's composition count. The tests that compose
 * or render create their own stack, so no earlier composition carries over from one test to the
 * next. The templates from svgTemplates() are only read here.
 */
#include "geo_map_renderer/impl/RenderingTask.h"
#include "geo_map_renderer/impl/SvgEditing.h"
#include "geo_map_renderer/impl/SvgLayerStack.h"
#include "geo_map_renderer/impl/SvgLayers.h"
#include "geo_map_renderer/impl/SvgTemplates.h"

#include "qtaux_gui/MPalette.h"
#include "MapTestFixtures.h"
#include "OcTest.h"
#include "Screenshots.h"

#include <QDateTime>
#include <QPainter>
#include <QTest>

using namespace geo_map_renderer_impl;

namespace tst_map_layers_cpp {

// Qt::UTC keeps the moments independent of the time zone of the machine that runs the tests.
QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Sets nothing but the time. The other options keep their defaults, which have all four layer
// switches on, so a test that needs a bare map must switch layers off itself.
GeoMapRendererOptions optionsAt(const QDateTime& moment)
{
    GeoMapRendererOptions options;
    options.m_timeMSecsSinceEpoch = moment.toMSecsSinceEpoch();
    return options;
}

// Collects the ids below the node in document order: a child's own id comes first, then those of
// its descendants, then the next sibling. That order is what lets layersArePaintedInOrder compare
// positions in the list. The id of the starting node itself is not included.
QStringList elementIds(const QDomNode& node)
{
    QStringList ids;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.toElement().hasAttribute(QStringLiteral("id")))
            ids << child.toElement().attribute(QStringLiteral("id"));
        ids << elementIds(child);
    }
    return ids;
}

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// it is named after. A failing QVERIFY or QCOMPARE returns from the slot at once, so later lines
// may rely on what earlier ones have checked.
class TestMapLayers : public QObject
{
    Q_OBJECT

private slots:
    // One row for each element looked up by id. An id renamed in a template shows up here as a row
    // with a readable name, such as "land.svg Antarctica".
    void templatesHoldTheEditedElements_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tag");
        // The row name joins file and id, because ids are looked up per file and the name alone
        // should tell which template broke.
        const auto row = [](const char* file, const QString& id, const char* tag) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(file), id)))
                << QString::fromLatin1(file) << id << QString::fromLatin1(tag);
        };
        row("ocean.svg", QStringLiteral("ocean-gradient"), "linearGradient");
        row("land.svg", QStringLiteral("Land"), "path");
        row("land.svg", QStringLiteral("Antarctica"), "path");
        row("lakes.svg", QStringLiteral("Lakes"), "path");
        row("countries.svg", QStringLiteral("Countries"), "g");
        for (int group = 1; group <= 3; ++group)
            row("timezones.svg", QStringLiteral("timeZoneGroup%1").arg(group), "g");
        for (const char* zone : {"FrenchPolynesiaTimeZone", "VenezuelaTimeZone", "NewFoundLandTimeZone",
                                 "DanmarkshavnTimeZone", "AndamanIslandsTimeZone", "BurmaTimeZone", "NepalTimeZone",
                                 "IndiaTimeZone", "AfganistanTimeZone", "IranTimeZone", "AustraliaTimeZone"}) {
            row("timezones.svg", QString::fromLatin1(zone), "path");
        }
        row("shadow.svg", QStringLiteral("shadow"), "polygon");
        row("grid.svg", QStringLiteral("grid"), "g");
        row("grid.svg", QStringLiteral("numbers"), "g");
        row("clocks.svg", QStringLiteral("clocksBar"), "rect");
        row("clocks.svg", QStringLiteral("clocksOddCells"), "g");
        row("clocks.svg", QStringLiteral("clocksNumbers"), "g");
        // Gives 24 ids, from UTC-11 to UTC+12. The sign is written apart from the number, so -11
        // becomes '-' and 11, and zero takes the plus sign: "UTC+0". There is no UTC-12 row.
        for (int hours = -11; hours <= 12; ++hours)
            row("clocks.svg", QStringLiteral("UTC%1%2").arg(hours < 0 ? '-' : '+').arg(qAbs(hours)), "text");
    }

    void templatesHoldTheEditedElements()
    {
        QFETCH(QString, file);
        QFETCH(QString, id);
        QFETCH(QString, tag);
        const SvgTemplates& templates = svgTemplates();
        // Has to list every file named in the rows: value() returns a null pointer for an unknown
        // key, and that pointer is dereferenced just below.
        const QMap<QString, const QDomDocument*> documents = {
            {QStringLiteral("ocean.svg"), &templates.m_ocean},
            {QStringLiteral("land.svg"), &templates.m_land},
            {QStringLiteral("lakes.svg"), &templates.m_lakes},
            {QStringLiteral("countries.svg"), &templates.m_countries},
            {QStringLiteral("timezones.svg"), &templates.m_timeZones},
            {QStringLiteral("shadow.svg"), &templates.m_shadow},
            {QStringLiteral("grid.svg"), &templates.m_grid},
            {QStringLiteral("clocks.svg"), &templates.m_clocks},
        };
        const QDomElement element = findElementById(id, *documents.value(file));
        // Checked before the tag name, so that a missing id is reported by name and not as a
        // mismatch with an empty tag.
        QVERIFY2(!element.isNull(), qPrintable(id));
        QCOMPARE(element.tagName(), tag);
        // The hour texts must be direct children of clocksNumbers; a text with the right id
        // somewhere else in the document would fail here.
        if (id.startsWith(QLatin1String("UTC")))
            QCOMPARE(element.parentNode().toElement().attribute(QStringLiteral("id")), QStringLiteral("clocksNumbers"));
        // The numbers group must start with a text element. The lookup of "numbers" alone would
        // also accept an empty group.
        if (id == QLatin1String("numbers"))
            QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("text"));
        if (id == QLatin1String("ocean-gradient"))
            QCOMPARE(element.elementsByTagName(QStringLiteral("stop")).size(), 2);
    }

    // The layers are put together in one document without any scaling between them, so all
    // templates have to share one canvas of 2404 by 1207 pixels. The same size is the base of the
    // projection numbers in the other tests.
    void everyTemplateHasTheCanvasSize()
    {
        const SvgTemplates& t = svgTemplates();
        for (const QDomDocument* document : {&t.m_ocean, &t.m_land, &t.m_lakes, &t.m_countries, &t.m_timeZones,
                                             &t.m_shadow, &t.m_grid, &t.m_clocks, &t.m_wrapper}) {
            const QDomElement root = document->documentElement();
            QCOMPARE(root.tagName(), QStringLiteral("svg"));
            QCOMPARE(root.attribute(QStringLiteral("width")), QStringLiteral("2404px"));
            QCOMPARE(root.attribute(QStringLiteral("height")), QStringLiteral("1207px"));
        }
        // The wrapper must be empty: whatever it held would turn up in each composed map, even
        // with the layers switched off.
        QVERIFY(!t.m_wrapper.documentElement().hasChildNodes());
        // Plain SVG Tiny: the renderer draws nothing of masks or style sheets.
        for (const QDomDocument* document : {&t.m_land, &t.m_timeZones, &t.m_countries}) {
            QCOMPARE(document->elementsByTagName(QStringLiteral("mask")).size(), 0);
            QCOMPARE(document->elementsByTagName(QStringLiteral("style")).size(), 0);
        }
    }

    // With the switches off, four layers remain. The id checks tell which layers are there; the
    // child count below also catches leftovers that carry no id.
    void switchedOffLayersLeaveOceanLandLakesAndCountries()
    {
        SvgLayerStack stack;
        QDomDocument composed;
        QVERIFY(composed.setContent(stack.composeSvg(optionsWithSwitchesOff())));
        const QStringList ids = elementIds(composed);
        for (const char* kept : {"ocean-gradient", "Land", "Antarctica", "Lakes", "Countries"})
            QVERIFY2(ids.contains(QLatin1String(kept)), kept);
        for (const char* dropped : {"grid", "numbers", "timeZoneGroup1", "IndiaTimeZone", "shadow", "clocksBar", "UTC+0"})
            QVERIFY2(!ids.contains(QLatin1String(dropped)), dropped);

        // The composed root must have exactly as many children as the four template roots
        // together. This holds only while each layer's top-level nodes are placed directly under
        // the root: a group around a layer, or a node lost or added on the way, changes the sum.
        const SvgTemplates& t = svgTemplates();
        int expectedChildren = 0;
        for (const QDomDocument* document : {&t.m_ocean, &t.m_land, &t.m_lakes, &t.m_countries})
            expectedChildren += document->documentElement().childNodes().size();
        QCOMPARE(composed.documentElement().childNodes().size(), expectedChildren);
    }

    // SVG paints elements in document order, later ones over earlier ones, so the position of an
    // id in the list stands for its depth in the picture.
    void layersArePaintedInOrder()
    {
        // Grid under the land, tints over the land, borders over the tints,
        // the night over the map and the clocks on top.
        SvgLayerStack stack;
        QDomDocument composed;
        QVERIFY(composed.setContent(stack.composeSvg(GeoMapRendererOptions())));
        const QStringList ids = elementIds(composed);
        const QStringList order = {"ocean-gradient", "grid", "Land", "Lakes", "timeZoneGroup1",
                                   "AustraliaTimeZone", "Countries", "shadow", "clocksBar", "UTC+12"};
        // Each id is checked for presence before it is compared, since indexOf gives -1 for a
        // missing one and -1 would pass as "earlier". The last id needs no check of its own: if
        // UTC+12 were missing, its -1 could not be greater than the valid index before it.
        for (int i = 1; i < order.size(); ++i) {
            QVERIFY2(ids.indexOf(order[i - 1]) >= 0, qPrintable(order[i - 1]));
            QVERIFY2(ids.indexOf(order[i - 1]) < ids.indexOf(order[i]), qPrintable(order[i]));
        }
    }

    void layersTakeTheirColours()
    {
        // The chosen colours have different values in each channel, so swapped channels or swapped
        // layers would show up in the attributes.
        GeoMapRendererOptions options = optionsAt(utc(2024, 6, 21, 0));
        options.m_colors.m_landColor = QColor(1, 2, 3);
        options.m_colors.m_countryBordersColor = QColor(4, 5, 6, 128);
        options.m_colors.m_shadowColor = QColor(0, 0, 0, 32);
        SvgLayerStack stack;
        QDomDocument composed;
        QVERIFY(composed.setContent(stack.composeSvg(options)));
        QCOMPARE(findElementById(QStringLiteral("Land"), composed).attribute(QStringLiteral("fill")),
                 QStringLiteral("#010203"));
        // The alpha of 128 must not leak into the stroke value, which is the plain #rrggbb name.
        // The width of half a pixel does not come from the options set here.
        const QDomElement borders = findElementById(QStringLiteral("Countries"), composed);
        QCOMPARE(borders.attribute(QStringLiteral("stroke")), QStringLiteral("#040506"));
        QCOMPARE(borders.attribute(QStringLiteral("stroke-width")), QStringLiteral("0.5px"));
        const QDomElement shadow = findElementById(QStringLiteral("shadow"), composed);
        // 32 / 255 = 0.1254902, written with six significant digits.
        QCOMPARE(shadow.attribute(QStringLiteral("fill-opacity")), QStringLiteral("0.12549"));
        // 120 terminator points and 4 closing points, as in nightShadowPolygon. The attribute is
        // written with a space after each point, so without SkipEmptyParts the split would count
        // one empty part too many.
        QCOMPARE(shadow.attribute(QStringLiteral("points")).split(u' ', Qt::SkipEmptyParts).size(), 124);
        const QDomElement gradient = findElementById(QStringLiteral("ocean-gradient"), composed);
        QCOMPARE(gradient.elementsByTagName(QStringLiteral("stop")).size(), 2);
        QCOMPARE(gradient.firstChildElement().attribute(QStringLiteral("offset")), QStringLiteral("0%"));
        QCOMPARE(gradient.lastChildElement().attribute(QStringLiteral("offset")), QStringLiteral("100%"));
    }

    // The moment is midnight UTC, so each clock shows its offset directly, and negative offsets
    // fall on the day before: 0 - 11 + 24 gives 13:00 for UTC-11.
    void clockTextsShowTheMoment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("time");
        QTest::newRow("UTC-11") << "UTC-11"
                                << "13:00";
        QTest::newRow("UTC-1") << "UTC-1"
                               << "23:00";
        QTest::newRow("UTC+0") << "UTC+0"
                               << "00:00";
        QTest::newRow("UTC+5") << "UTC+5"
                               << "05:00";
        QTest::newRow("UTC+12") << "UTC+12"
                                << "12:00";
    }

    void clockTextsShowTheMoment()
    {
        QFETCH(QString, id);
        QFETCH(QString, time);
        // Builds the clocks layer on its own, without a stack, so a failure here points to the
        // layer and not to the composing.
        const QDomDocument document = ClocksLayer().buildDocument(optionsAt(utc(2024, 6, 21, 0)));
        const QDomElement text = findElementById(id, document);
        QCOMPARE(text.tagName(), QStringLiteral("text"));
        QCOMPARE(text.text(), time);
        // The new time must replace the content of the template. text() joins all nested text, so
        // the single child is checked separately.
        QCOMPARE(text.childNodes().size(), 1);
    }

    // The stack composes again only when the options change. The image size is not part of that
    // decision: the same composition is rendered at any size.
    void equalOptionsComposeOnce()
    {
        SvgLayerStack stack;
        const GeoMapRendererOptions defaults;
        const QImage first = stack.render(RenderingTask(QSize(240, 120), defaults));
        QCOMPARE(stack.compositionCount(), 1); // the first task composes even with default options
        QCOMPARE(first.size(), QSize(240, 120));
        QCOMPARE(first.format(), QImage::Format_ARGB32_Premultiplied);

        // Same options, another size: the picture is rendered anew but the count stays at 1.
        const QImage resized = stack.render(RenderingTask(QSize(480, 241), defaults));
        QCOMPARE(stack.compositionCount(), 1);
        QCOMPARE(resized.size(), QSize(480, 241));

        // The default time is 0, so setting a moment is enough to make the options differ and
        // force the second composition.
        GeoMapRendererOptions later = defaults;
        later.m_timeMSecsSinceEpoch = utc(2024, 6, 21, 0).toMSecsSinceEpoch();
        stack.render(RenderingTask(QSize(480, 241), later));
        QCOMPARE(stack.compositionCount(), 2);
    }

    void theMapFillsTheImage()
    {
        // Stretched on both axes: the ocean reaches every corner, land is
        // where Africa and Asia are, the clocks bar lies along the bottom.
        SvgLayerStack stack;
        GeoMapRendererOptions options = optionsAt(utc(2024, 6, 21, 12));
        // The shadow and the tints are painted over the land and would mix into its colour, and
        // the pixels below are compared for exact equality. The grid may stay on, because it lies
        // under the land.
        options.m_showDayNightShadow = false;
        options.m_colorizeTimeZones = false;
        // A square image, far from the 2404 to 1207 shape of the canvas: a renderer that kept the
        // proportions would leave empty strips, and corners with an alpha below 255.
        const QImage image = stack.render(RenderingTask(QSize(1000, 1000), options));
        for (const QPoint corner : {QPoint(0, 0), QPoint(999, 0), QPoint(0, 990), QPoint(999, 990)})
            QCOMPARE(qAlpha(image.pixel(corner)), 255);
        const auto pointOf = [](double lat, double lon) { return mapPixel(lat, lon, QSize(1000, 1000)); };
        const QColor land = options.m_colors.m_landColor;
        const QColor ocean = image.pixelColor(pointOf(-30, -30)); // South Atlantic
        // These places must lie on plain land, away from lakes, borders and the clocks bar, as one
        // blended pixel would fail. QColor::rgb() leaves the alpha out, so only the three channels
        // are compared.
        for (const QPoint place : {pointOf(25, 30), pointOf(62, 100), pointOf(-25, 134), pointOf(40, -100), pointOf(-10, -50)})
            QCOMPARE(image.pixelColor(place).rgb(), land.rgb());
        QVERIFY(ocean.rgb() != land.rgb());
    }

    // Writes four pictures, both modes with all layers and with none of the switchable ones. The
    // test itself checks only that each picture was rendered and saved; how it looks is for a
    // person to judge.
    void screenshots()
    {
        // 2024-12-21 15:00 UTC: the northern winter, the sun over the Atlantic
        // off Brazil; Europe and Africa in the evening, the Americas in day.
        const QDateTime moment = utc(2024, 12, 21, 15);
        for (const bool dark : {false, true}) {
            MPalette palette;
            if (dark)
                palette.buildDark(QColor(0x80, 0x80, 0x80));
            GeoMapRendererOptions options = optionsAt(moment);
            options.m_colors = GeoMapRendererColors(palette);
            GeoMapRendererOptions off = optionsWithSwitchesOff();
            // Both variants take the same colours, so within a mode they share the palette.
            off.m_colors = options.m_colors;
            const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
            for (const auto& [name, shown] : {std::pair{QStringLiteral("all_layers"), options},
                                              std::pair{QStringLiteral("no_layers"), off}}) {
                SvgLayerStack stack;
                // 964 is 1920 * 1207 / 2404 rounded, so the picture keeps the proportions of the
                // canvas and nothing looks stretched.
                const QImage image = stack.render(RenderingTask(QSize(1920, 964), shown));
                QVERIFY(!image.isNull());
                const QString path = Screenshots::pngPath(QStringLiteral("geo_map_%1_%2").arg(name, mode));
                QVERIFY(!path.isEmpty());
                QVERIFY(image.save(path));
            }
        }
    }
};

} // namespace tst_map_layers_cpp

OC_TEST_GUI_MAIN(tst_map_layers_cpp::TestMapLayers)

#include "tst_MapLayers.moc"
