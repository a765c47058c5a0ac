/*
 * Draws marks and animations into plain images and checks single pixels, without a window or a
 * scene thread. ThemeBuilder turns a palette into the mark images, a SceneModel holds map, theme
 * and visitors, and the two layers read that model when they draw. Each call of compose is also
 * one step in time: it moves the running animations on by a frame, so the number and order of the
 * calls are part of what the animation test checks.
 */
#include "MapTestFixture.h"

#include "geo_location_map_view/impl/AnimationsLayer.h"
#include "geo_location_map_view/impl/SceneModel.h"
#include "geo_location_map_view/impl/ThemeBuilder.h"
#include "geo_location_map_view/impl/VisitorsLayer.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include "geo_map_renderer/GeoMapImage.h"
#include "qtaux_gui/MPalette.h"

#include <QTest>

using namespace geo_location_map_view_impl;
using namespace geo_map_view_test;

// The mark images of a theme, the visitors layer with its cached drawing and
// the ripple and pin animations.
class TestMapMarks : public QObject
{
    Q_OBJECT

private:
    static constexpr QRgb kMap = 0xff203040;
    // On a 1202 × 600 map latitude 0, longitude 0 is the point (570, 300).
    static constexpr QPoint kOrigin = QPoint(570, 300);

    // Both palettes are built once in initTestCase and owned here; ThemeBuilder is handed a bare
    // pointer to one of them.
    std::unique_ptr<MPalette> m_light;
    std::unique_ptr<MPalette> m_dark;

    static GeoMapImage map()
    {
        QImage image(1202, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(kMap);
        return GeoMapImage(image);
    }

    // The model's map image with the visitors layer, then the animations
    // layer, drawn over it, as one composition of the scene.
    static QImage compose(SceneModel* model, VisitorsLayer* visitors, AnimationsLayer* animations)
    {
        // A QImage shares its pixels until it is written to, so drawing on this copy leaves the
        // model's map unmarked for the next composition.
        QImage image = model->geoMapImage().image();
        visitors->draw(&image);
        animations->draw(&image);
        return image;
    }

    // QColor::rgb sets alpha to 0xff, so a comparison with this value also fails for a pixel of
    // the right colour that is partly transparent.
    static QRgb opaque(const char* colour) { return QColor(colour).rgb(); }

private slots:
    void initTestCase()
    {
        m_light = std::make_unique<MPalette>();
        m_light->buildLight(QColor(0x80, 0x80, 0x80));
        m_dark = std::make_unique<MPalette>();
        m_dark->buildDark(QColor(0x80, 0x80, 0x80));
    }

    void themeImages_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("dotFill");
        QTest::addColumn<QString>("rippleFill");
        // The light and the dark theme swap the two fills, so a builder that ignored its palette
        // would fail one of the rows.
        QTest::newRow("light") << false << "#ff0000"
                               << "#00ff00";
        QTest::newRow("dark") << true << "#00ff00"
                              << "#ff0000";
    }

    void themeImages()
    {
        QFETCH(bool, dark);
        QFETCH(QString, dotFill);
        QFETCH(QString, rippleFill);
        const Theme theme = ThemeBuilder(dark ? m_dark.get() : m_light.get()).build();
        QVERIFY(!theme.m_isNull);
        QCOMPARE(theme.m_onSiteDot.size(), QSize(12, 12));
        QCOMPARE(theme.m_onSiteDot.pixel(6, 6), QColor(dotFill).rgb());
        // The dot is round: the corner of its 12 × 12 image stays fully transparent, so the map
        // shows through there.
        QCOMPARE(theme.m_onSiteDot.pixel(0, 0), 0u);
        for (const QImage* mark : {&theme.m_currentChatMark, &theme.m_otherOperatorsChatMark, &theme.m_regularMark})
            QCOMPARE(mark->size(), QSize(40, 40));
        // A corner bracket carries the mark's colour; the target's centre is
        // a hole.
        QCOMPARE(theme.m_currentChatMark.pixel(3, 8), opaque("#00ff00"));
        QCOMPARE(theme.m_otherOperatorsChatMark.pixel(3, 8), opaque("#ff8000"));
        QCOMPARE(theme.m_regularMark.pixel(3, 8), opaque("#406060"));
        QCOMPARE(qAlpha(theme.m_regularMark.pixel(20, 20)), 0);
        // Five pixels above the hole in the centre the target is solid again.
        QCOMPARE(qAlpha(theme.m_regularMark.pixel(20, 15)), 255);
        QCOMPARE(theme.m_newVisitorMark.size(), QSize(40, 60));
        QCOMPARE(theme.m_newVisitorMark.pixel(20, 45), opaque("#019c11"));
        QCOMPARE(theme.m_newVisitorMark.pixel(20, 8), opaque("#ffffff"));

        QCOMPARE(theme.m_navigationFrames.size(), 40);
        // The samples take in a tiny disc, two in the middle of the run and the last frame, whose
        // disc of radius 40 fills the image.
        for (int i : {1, 5, 20, 39}) {
            const QImage& frame = theme.m_navigationFrames.at(i);
            QCOMPARE(frame.size(), QSize(80, 80));
            const QColor centre = frame.pixelColor(40, 40);
            if (i == 5 || i == 20)
                QCOMPARE(centre.rgb(), QColor(rippleFill).rgb());
            if (i > 1)
                QVERIFY2(qAbs(centre.alphaF() - ThemeBuilder::navigationFrameOpacity(i)) < 0.01,
                         qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(centre.alphaF())));
            // The disc's radius is the frame's number plus one.
            QVERIFY(qAlpha(frame.pixel(40, 40 - i)) > 0);
            // The probe sits just outside the disc: for frame 20 the radius is 21 and row 40 - 20
            // - 3 = 17 is clear. For frame 39 the row would be -2, outside the image.
            if (i < 35)
                QCOMPARE(qAlpha(frame.pixel(40, 40 - i - 3)), 0);
        }
        QCOMPARE(qAlpha(theme.m_navigationFrames.at(0).pixel(0, 0)), 0);
    }

    void rippleOpacities_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("opacity");
        // The ripple stays opaque up to frame 10 and then fades faster and faster: about 0.028 a
        // frame between 11 and 20, about 0.040 between 30 and 39.
        QTest::newRow("0") << 0 << 1.0;
        QTest::newRow("10") << 10 << 1.0;
        QTest::newRow("11") << 11 << 0.981;
        QTest::newRow("20") << 20 << 0.730;
        QTest::newRow("30") << 30 << 0.402;
        QTest::newRow("39") << 39 << 0.044;
    }

    void rippleOpacities()
    {
        QFETCH(int, frame);
        QFETCH(double, opacity);
        // The expected values are rounded to three decimals, so the tolerance has to be wider than
        // that rounding.
        QVERIFY2(qAbs(ThemeBuilder::navigationFrameOpacity(frame) - opacity) < 0.0015,
                 qPrintable(QString::number(ThemeBuilder::navigationFrameOpacity(frame))));
    }

    // Sizes outside 2 to 64 are moved to the nearer limit, not refused: 1 becomes 2 and 100
    // becomes 64. A size within the range reaches the built dot image unchanged.
    void dotSizeIsClamped()
    {
        ThemeBuilder builder(m_light.get());
        builder.setDotSize(1);
        QCOMPARE(builder.dotSize(), 2);
        builder.setDotSize(100);
        QCOMPARE(builder.dotSize(), 64);
        builder.setDotSize(20);
        QCOMPARE(builder.build().m_onSiteDot.size(), QSize(20, 20));
    }

    void visitorMarks()
    {
        SceneModel model(nullptr);
        VisitorsLayer visitors(&model, nullptr);
        AnimationsLayer animations(&model, nullptr);
        model.setGeoMapImage(map());
        model.setTheme(ThemeBuilder(m_light.get()).build());

        // No visitors: the map alone, and the drawing is kept.
        QVERIFY(visitors.isLayerImageNull());
        QImage frame = compose(&model, &visitors, &animations);
        QCOMPARE(frame, model.geoMapImage().image());
        // An empty drawing is cached too, so a null layer image means that a redraw is due, not
        // that there are no visitors.
        QVERIFY(!visitors.isLayerImageNull());

        using namespace geo_location_map_view_model;
        model.setVisitorItems({
            visitor(1, 0, 0, {}, NoMark, false), // no trace
            visitor(2, 0, 30, {}, NoMark, true), // a dot
            visitor(3, 0, 60, {}, ChatMarkType(7), true), // an unknown mark: orange
            visitor(4, 0, 90, {}, CurrentChatMark, true),
            visitor(5, 0, 90, {}, RegularMark, false), // over the earlier one
            visitor(6, -90, 90, {}, RegularMark, false), // cut at the border
            visitor(7, 0, 189, {}, RegularMark, false), // beyond the date line: not marked
        });
        // New items drop the cached drawing at once; the next draw builds it again.
        QVERIFY(visitors.isLayerImageNull());
        frame = compose(&model, &visitors, &animations);
        // A degree of longitude is 6.614 pixels on a map 2404 wide and half that here: 30 degrees
        // give 99.21, rounded to 99.
        const QPoint dx(qRound(30 * 6.614 * 1202 / 2404), 0);
        QCOMPARE(frame.pixel(kOrigin), kMap);
        QCOMPARE(frame.pixel(kOrigin + dx), opaque("#ff0000"));
        // A chat mark's bracket lies over its dot.
        const QPoint bracket(-20 + 3, -20 + 8);
        QCOMPARE(frame.pixel(kOrigin + 2 * dx + bracket), opaque("#ff8000"));
        QCOMPARE(frame.pixel(kOrigin + 3 * dx + bracket), opaque("#406060"));
        // The south pole lies at y 602 of the 600 rows.
        QCOMPARE(frame.pixel(QPoint(kOrigin.x() + 3 * dx.x(), 602) + bracket), opaque("#406060"));
        // Longitude 189 would put a centre near x 570 + 625 = 1195, so a mark drawn there would
        // reach over the right border.
        QCOMPARE(frame.pixel(1200, 300), kMap);

        // A new theme alone keeps the drawing: the dots keep their colour
        // until the items or the size change.
        model.setTheme(ThemeBuilder(m_dark.get()).build());
        frame = compose(&model, &visitors, &animations);
        QCOMPARE(frame.pixel(kOrigin + dx), opaque("#ff0000"));
        // Halving the map changes the size the cached drawing was made for, so it is drawn again,
        // now with the dark theme's green dots.
        model.setGeoMapImage(GeoMapImage(map().image().scaled(601, 300)));
        frame = compose(&model, &visitors, &animations);
        // Origin and distance are halved with the map; QPoint rounds 99 / 2 to 50, well within the
        // dot.
        QCOMPARE(frame.pixel(QPoint(285, 150) + dx / 2), opaque("#00ff00"));

        MessageCapture capture;
        QImage null;
        visitors.draw(&null);
        animations.draw(&null);
        // A null target gives one critical message from each layer and no crash.
        QCOMPARE(capture.count(QtCriticalMsg), 2);
        QVERIFY(capture.contains(QtCriticalMsg, "dest->isNull()"));
    }

    void animationsRunTheirFramesThenEnd()
    {
        SceneModel model(nullptr);
        VisitorsLayer visitors(&model, nullptr);
        AnimationsLayer animations(&model, nullptr);
        model.setGeoMapImage(map());
        model.setTheme(ThemeBuilder(m_light.get()).build());
        // Three calls set up one ripple and one pin: visitor 1 changes its page from "a" to "b",
        // which starts a ripple, and visitor 2 is added with a pin of 5 frames. Neither visitor
        // has a dot or a chat mark that could cover the probed pixels.
        model.setVisitorItems({visitor(1, 0, 0, "a", geo_location_map_view_model::NoMark, false)});
        model.updateVisitorItems({visitor(1, 0, 0, "b", geo_location_map_view_model::NoMark, false)});
        model.addVisitorItems({visitor(2, 0, 60, "a", geo_location_map_view_model::NoMark, false)}, 5);
        QVERIFY(animations.hasAnimations());

        // The pin never gets opaque in 5 frames: 5/20 down to 1/20. Its body
        // sits right above the visitor's point.
        const QPoint pin = kOrigin + QPoint(qRound(60 * 6.614 * 1202 / 2404), -15);
        for (int i = 0; i < 5; ++i) {
            const QImage frame = compose(&model, &visitors, &animations);
            const QColor over = QColor::fromRgb(frame.pixel(pin));
            const double opacity = (5 - i) / 20.0;
            // Expected green is the map's share plus the pin's. In the first frame the opacity is
            // 0.25: 48 × 0.75 + 156 × 0.25 = 75 of 255, about 0.294.
            QVERIFY2(qAbs(over.greenF() - (kMap >> 8 & 0xff) / 255.0 * (1 - opacity) - 0x9c / 255.0 * opacity) < 0.02,
                     qPrintable(QStringLiteral("frame %1").arg(i)));
            // The ripple grows one pixel a frame.
            QVERIFY(frame.pixel(kOrigin + QPoint(0, -i)) != kMap);
            QCOMPARE(frame.pixel(kOrigin + QPoint(0, -i - 3)), kMap);
        }
        // A finished item is taken out by the composition after its last frame: the pin is still
        // listed after its fifth and gone after the sixth.
        QCOMPARE(model.newMarkItems().size(), 1);
        compose(&model, &visitors, &animations);
        QVERIFY(model.newMarkItems().isEmpty());
        // With the six compositions above this makes 40, one for each ripple frame.
        for (int i = 6; i < 40; ++i)
            compose(&model, &visitors, &animations);
        QCOMPARE(model.navigationItems().size(), 1);
        QVERIFY(animations.hasAnimations());
        // The 41st composition removes the ripple and draws none.
        const QImage last = compose(&model, &visitors, &animations);
        QVERIFY(!animations.hasAnimations());
        QCOMPARE(last.pixel(kOrigin), kMap);

        // Without a theme a ripple ends at once.
        model.setTheme(Theme());
        // The page changes again, from "b" to "c", so that there is a ripple to end.
        model.updateVisitorItems({visitor(1, 0, 0, "c", geo_location_map_view_model::NoMark, false)});
        QVERIFY(animations.hasAnimations());
        compose(&model, &visitors, &animations);
        QVERIFY(!animations.hasAnimations());
    }
};

OC_TEST_MAIN(TestMapMarks)
#include "tst_MapMarks.moc"
