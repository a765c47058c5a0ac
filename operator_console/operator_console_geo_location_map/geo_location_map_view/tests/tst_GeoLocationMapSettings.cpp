/*
 * Checks the map's settings from the stored text to the config object, and from there to the
 * options page and back. MapSettings puts raw values into its own store before the profile is
 * read; change() then edits a copy, saves it and runs the event loop, because the profile
 * announces updates from there. The config takes an interval as it is stored, while the page's
 * spin box limits it, so the two are tested apart.
 */
#include "MapTestFixture.h"

#include "geo_location_map_view/GeoLocationMapView.h"
#include "geo_location_map_view/impl/GeoLocationMapConfig.h"
#include "geo_location_map_view/impl/GeoLocationMapOptionsPage.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include "application_config_core/ProfileUpdatedEvent.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace geo_location_map_view_impl;
using namespace geo_map_view_test;

// The map's settings section and its options page.
class TestGeoLocationMapSettings : public QObject
{
    Q_OBJECT

private:
    using Values = QList<bool>;

    // Clocks, grid, night shadow, time-zone colours.
    static Values switches(const GeoLocationMapConfig& config)
    {
        // The order must match that of boxes(), since both are compared with the same kind of
        // four-value literal.
        return {config.m_showClocksTimeZones, config.m_showGrid, config.m_showDayNightShadow,
                config.m_colorizeTimeZones};
    }

    static Values boxes(const GeoLocationMapOptionsPage* page)
    {
        return {page->showClocksCheckBox()->isChecked(), page->showGridCheckBox()->isChecked(),
                page->showNightShadowCheckBox()->isChecked(), page->colorizeTimeZonesCheckBox()->isChecked()};
    }

    // A page loaded the way the options widget loads it.
    static GeoLocationMapOptionsPage* loadedPage(OptionsWidget* widget)
    {
        // The cast is unchecked and relies on createOptionsPage() returning this very class. The
        // page belongs to the given widget's test, so the widget has to outlive its use.
        auto* page = static_cast<GeoLocationMapOptionsPage*>(GeoLocationMapView::createOptionsPage(widget));
        page->beginLoad();
        page->load(false);
        page->endLoad();
        return page;
    }

private slots:
    void storedValues_data()
    {
        // An empty key stands for a store without map values, and an empty critical text means
        // that nothing critical may be logged. The defaults are a shown grid and 30 seconds.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("critical");
        QTest::newRow("nothing stored") << ""
                                        << "" << true << 30 << "";
        QTest::newRow("false") << "m_showGrid"
                               << "FALSE" << false << 30 << "";
        QTest::newRow("lower case, blanks") << "m_showGrid"
                                            << " false " << false << 30 << "";
        // Text that is not a boolean is reported and the default, true, stays in force.
        QTest::newRow("yes") << "m_showGrid"
                             << "yes" << true << 30 << "Invalid strValue:";
        QTest::newRow("interval 5000") << "m_showNewVisitorToolTipIntervalSec"
                                       << "5000" << true << 5000 << "";
        // Numbers out of the page's range are still valid here: -3 is read as -3 without a
        // message.
        QTest::newRow("interval -3") << "m_showNewVisitorToolTipIntervalSec"
                                     << "-3" << true << -3 << "";
        // A number with trailing text is refused as a whole: "12s" gives the default 30, not 12.
        QTest::newRow("interval text") << "m_showNewVisitorToolTipIntervalSec"
                                       << "12s" << true << 30
                                       << "Cannot parse string";
    }

    void storedValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, grid);
        QFETCH(int, interval);
        QFETCH(QString, critical);
        // Must exist before the settings, whose construction reads the profile and may already log
        // the message looked for.
        MessageCapture capture;
        MapSettings settings(key.isEmpty() ? QList<std::pair<QString, QString>>{}
                                           : QList<std::pair<QString, QString>>{{key, stored}});
        const GeoLocationMapConfig& config = settings.config();
        // Just the grid varies between the rows; the other three switches have no stored value and
        // keep their default, true.
        QCOMPARE(switches(config), (Values{true, grid, true, true}));
        QCOMPARE(config.m_showNewVisitorToolTipIntervalSec, interval);
        // Checked in both directions: a good value must log nothing critical, a bad one must log
        // something.
        QCOMPARE(capture.count(QtCriticalMsg) > 0, !critical.isEmpty());
        if (!critical.isEmpty())
            QVERIFY(capture.contains(QtCriticalMsg, critical));
        QVERIFY(config.toString().contains(QStringLiteral("newVisitorSec=%1").arg(interval)));
    }

    void savedUnderItsKeys()
    {
        MapSettings settings;
        settings.change([](GeoLocationMapConfig* c) {
            c->m_showGrid = false;
            c->m_showNewVisitorToolTipIntervalSec = 45;
        });
        QCOMPARE(settings.store().value("profile/P/geolocation/m_showGrid").toString(), QStringLiteral("FALSE"));
        QCOMPARE(settings.store().value("profile/P/geolocation/m_showNewVisitorToolTipIntervalSec").toString(),
                 QStringLiteral("45"));
        // The clocks switch was not edited, yet it is in the store too: saving writes unchanged
        // values along with the changed ones.
        QCOMPARE(settings.store().value("profile/P/geolocation/m_showClocksTimeZones").toString(),
                 QStringLiteral("TRUE"));
        // A second registration changes nothing.
        registerGeoLocationMapConfigSection();
        QCOMPARE(settings.config().m_showNewVisitorToolTipIntervalSec, 45);
    }

    void pageLoadsSavesAndRestoresDefaults()
    {
        MapSettings settings;
        // Each value differs from its default, so that both loading them and restoring the
        // defaults later show in the controls.
        settings.change([](GeoLocationMapConfig* c) {
            c->m_showClocksTimeZones = false;
            c->m_colorizeTimeZones = false;
            c->m_showNewVisitorToolTipIntervalSec = 12;
        });
        OptionsWidget widget(settings.profile(), nullptr);
        GeoLocationMapOptionsPage* page = loadedPage(&widget);
        QCOMPARE(page->name(), QStringLiteral("geo_location_map_view_impl::GeoLocationMapOptionsPage"));
        QCOMPARE(page->title(), QStringLiteral("Geo-Location"));
        QVERIFY(!page->icon().isNull());
        QCOMPARE(boxes(page), (Values{false, true, true, false}));
        QCOMPARE(page->newVisitorToolTipIntervalSpinBox()->value(), 12);
        // Filling the controls from the profile must not count as an edit by the user.
        QVERIFY(!page->hasUnsavedChanges());

        // Restoring the defaults fills the controls and stores nothing.
        QSignalSpy updates(settings.profile(), &Profile::profileUpdated);
        page->load(true);
        QCOMPARE(boxes(page), (Values{true, true, true, true}));
        QCOMPARE(page->newVisitorToolTipIntervalSpinBox()->value(), 30);
        // An announcement would come from the event loop, so the count of 0 means something only
        // after the loop has run.
        MapSettings::settle();
        QCOMPARE(updates.size(), 0);
        QCOMPARE(settings.config().m_showNewVisitorToolTipIntervalSec, 12);

        page->showGridCheckBox()->setChecked(false);
        QVERIFY(page->hasUnsavedChanges());
        page->save();
        MapSettings::settle();
        QCOMPARE(updates.size(), 1);
        // The save takes over what the controls show: the defaults restored above, with clocks and
        // colours on again and 30 seconds, plus the grid just switched off.
        QCOMPARE(switches(settings.config()), (Values{true, false, true, true}));
        QCOMPARE(settings.config().m_showNewVisitorToolTipIntervalSec, 30);

        // Saving what is stored stores and announces nothing.
        page->load(false);
        page->save();
        MapSettings::settle();
        QCOMPARE(updates.size(), 1);
    }

    void pageClampsStoredIntervals_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // The spin box takes 1 to 999, so 0 and -3 show as 1 and 5000 as 999.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-3") << -3 << 1;
        QTest::newRow("5000") << 5000 << 999;
    }

    void pageClampsStoredIntervals()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        MapSettings settings;
        settings.change([stored](GeoLocationMapConfig* c) { c->m_showNewVisitorToolTipIntervalSec = stored; });
        OptionsWidget widget(settings.profile(), nullptr);
        GeoLocationMapOptionsPage* page = loadedPage(&widget);
        QCOMPARE(page->newVisitorToolTipIntervalSpinBox()->value(), shown);
        // Saving an untouched page writes the limited value back: a stored 5000 is shown as 999
        // and becomes 999. No settle() is needed, as the config has the new value at once and just
        // the announcement waits for the event loop.
        page->save();
        QCOMPARE(settings.config().m_showNewVisitorToolTipIntervalSec, shown);
    }
};

OC_TEST_MAIN(TestGeoLocationMapSettings)
#include "tst_GeoLocationMapSettings.moc"
