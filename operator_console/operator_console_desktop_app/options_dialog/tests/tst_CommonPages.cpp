/*
 * Drives the General, Regional and Diagnostics pages through real settings in a temporary store. A
 * test usually stores a config, opens the page through its own OptionsPagesFixture, works the
 * controls, calls save() and reads the config back. Some settings live outside the fixture, such
 * as the display language, the command line arguments and the start at login entry, so cleanup()
 * or the test itself has to put them back.
 */
#include "OptionsPagesFixture.h"

#include "options_dialog/impl/DiagnosticsOptionsPage.h"
#include "options_dialog/impl/GeneralOptionsPage.h"
#include "options_dialog/impl/RegionalOptionsPage.h"

#include "OcTest.h"
#include "StartAtLoginEntries.h"

#include "application_logger/ApplicationLoggerConfig.h"
#include "application_logger_gui/ApplicationLoggerSettingsWidget.h"
#include "config/CommonConfig.h"
#include "config/DiagnosticsConfig.h"
#include "config/GeneralConfig.h"
#include "config/RegionalConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/select_display_language/SelectDisplayLanguageWidget.h"
#include "qtaux_core/startup_manager/StartupManager.h"

#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

using namespace options_dialog_impl;

// The pages that edit settings shared by all profiles, besides the
// profile's own: General, Regional and Diagnostics.
class TestCommonPages : public QObject
{
    Q_OBJECT

private:
    // Asks for the entries themselves rather than the config flag, so a test can tell a stored
    // wish from its effect.
    static bool hasStartAtLoginEntry() { return !startAtLoginEntries().isEmpty(); }

private slots:
    // Makes QStandardPaths hand out test directories instead of the user's own, before any test
    // touches a path.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs after every test function and data row, failed ones included. Both values are static
    // and would otherwise leak into the next test.
    void cleanup()
    {
        DiagnosticsOptionsPage::setArgumentsForTest(std::nullopt);
        Tr::setLanguage(Tr::English);
    }

    // The rows pin the range 1 to 999 from both sides: a stored 0 shows as 1, 1000 shows as 999,
    // and 15 passes unchanged.
    void theMinutesFollowTheirBoxAndStayWithinRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("below") << 0 << 1;
        QTest::newRow("default") << 15 << 15;
        QTest::newRow("above") << 1000 << 999;
    }

    void theMinutesFollowTheirBoxAndStayWithinRange()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        OptionsPagesFixture fixture;
        GeneralConfig general = GeneralConfig::getFrom(fixture.profile());
        general.setShowAwayWhenInactiveMin(stored);
        general.setSendFileDirPath(QStringLiteral("/home/mia/outgoing"));
        general.saveTo(fixture.profile());

        auto* page = fixture.open<GeneralOptionsPage>();
        QCOMPARE(page->inactiveMinutesBox()->value(), shown);
        // The away flag was not set above, so this relies on its being on by default.
        QVERIFY(page->inactiveMinutesBox()->isEnabled());
        // Unchecking the box must disable the minutes at once, without a save, and must count as
        // an edit.
        page->awayWhenInactiveBox()->setChecked(false);
        QVERIFY(!page->inactiveMinutesBox()->isEnabled());
        QVERIFY(page->hasUnsavedChanges());
        page->save();

        // Saved clamped, with the flag off; the send-file folder is kept.
        const GeneralConfig& saved = GeneralConfig::getFrom(fixture.profile());
        // The clamped value replaces the stored one: in the "above" row 1000 was stored and 999
        // comes back, although the minutes were never edited.
        QCOMPARE(saved.showAwayWhenInactiveMin(), shown);
        QVERIFY(!saved.showAwayWhenInactive());
        QCOMPARE(saved.sendFileDirPath(), QStringLiteral("/home/mia/outgoing"));
    }

    void theStartAtLoginEntryChangesOnlyOnSave()
    {
        OptionsPagesFixture fixture;
        // The test program runs from its build tree: start at login is off
        // by default there.
        QVERIFY(!CommonConfig::isLaunchWhenOsStartsEnabledByDefault());
        CommonConfig common = CommonConfig::getFrom(fixture.config());
        QVERIFY(!common.isLaunchWhenOsStartsEnabled());
        common.setLaunchWhenOsStartsEnabled(true);
        common.saveTo(fixture.config());
        // The flag and the login entry are set by separate calls, so the page opens with both of
        // them on.
        StartupManager::setLaunchOnStartup(true);
        QVERIFY(hasStartAtLoginEntry());

        // Restore Defaults shows the switch off, yet removes no entry; nor
        // does leaving the page unsaved.
        auto* page = fixture.open<GeneralOptionsPage>();
        QVERIFY(page->launchAtLoginBox()->isChecked());
        page->load(true);
        QVERIFY(!page->launchAtLoginBox()->isChecked());
        QVERIFY(hasStartAtLoginEntry());
        // Opening again deletes the previous options widget, so the page pointer has to be taken
        // anew. The new page loads the stored flag, still on because the defaults were never
        // saved.
        page = fixture.open<GeneralOptionsPage>();
        QVERIFY(hasStartAtLoginEntry());
        page->launchAtLoginBox()->setChecked(false);
        page->save();
        QVERIFY(!hasStartAtLoginEntry());

        // Saves twice more on the same page, on and then off, to show that each save acts on the
        // current state. Ending with off also leaves no entry behind after the test.
        page->launchAtLoginBox()->setChecked(true);
        page->save();
        QVERIFY(hasStartAtLoginEntry());
        QVERIFY(CommonConfig::getFrom(fixture.config()).isLaunchWhenOsStartsEnabled());
        page->launchAtLoginBox()->setChecked(false);
        page->save();
        QVERIFY(!hasStartAtLoginEntry());
    }

    void theProfileNameIsInTheOpenProfileText()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<GeneralOptionsPage>();
        QCOMPARE(page->openProfileBox()->text(),
                 QStringLiteral("Open profile \"%1\" when Operator Console starts").arg(fixture.profile()->profileName()));
        // Ties the test to Linux: the box names the operating system it runs on.
        QVERIFY(page->launchAtLoginBox()->text().contains(QStringLiteral("Linux")));
        QVERIFY(page->hideWhenClosedBox()->text().contains(QStringLiteral("System Tray")));
    }

    // Neither Spanish, the current language, nor Hungarian, the stored one, is among the six on
    // offer. No radio can therefore be checked, and an English result cannot come from either of
    // them.
    void sixLanguagesAndEnglishWhenNoneIsChecked()
    {
        Tr::setLanguage(Tr::Spanish);
        OptionsPagesFixture fixture;
        CommonConfig common = CommonConfig::getFrom(fixture.config());
        common.setDisplayLanguage(Tr::Hungarian);
        common.saveTo(fixture.config());

        auto* page = fixture.open<RegionalOptionsPage>();
        QStringList offered;
        for (MCheckBox* radio : page->languageWidget()->radioButtons()) {
            QVERIFY(!radio->isChecked());
            offered.append(radio->text());
        }
        QStringList expected;
        for (Tr::LanguageId id : {Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese, Tr::Vietnamese})
            expected.append(Tr::toLanguageName(id));
        // Compares whole lists, so the order of the radios counts as well as their number.
        QCOMPARE(offered, expected);
        page->save();
        // Saving with nothing checked replaces the stored Hungarian.
        QCOMPARE(CommonConfig::getFrom(fixture.config()).displayLanguage(), Tr::English);
    }

    // The text direction belongs to the profile and the language to the shared config, so each
    // save must announce exactly one of the two. The recorder starts before the page opens, so an
    // announcement made by opening alone would fail the test too.
    void onlyAChangedLanguageIsAnnounced()
    {
        OptionsPagesFixture fixture;
        QStringList& announced = fixture.recordAnnouncements();
        auto* page = fixture.open<RegionalOptionsPage>();
        page->rightToLeftRadio()->setChecked(true);
        page->save();
        // QTRY_COMPARE runs the event loop while it waits, so an announcement that arrives late is
        // still counted.
        QTRY_COMPARE(announced, QStringList({"profile"}));
        // announced refers to the fixture's own list; clearing it lets the next comparison see the
        // second save alone.
        announced.clear();
        page->languageWidget()->setLanguage(Tr::French);
        page->save();
        QTRY_COMPARE(announced, QStringList({"config"}));
    }

    void theTextDirectionBelongsToTheEditedProfile()
    {
        OptionsPagesFixture fixture;
        Profile* first = fixture.profile();
        Profile* second = fixture.config()->createProfile(QStringLiteral("second"));
        auto* page = fixture.open<RegionalOptionsPage>(second);
        page->rightToLeftRadio()->setChecked(true);
        // Checking one direction has to release the other, as the two radios exclude each other.
        QVERIFY(!page->leftToRightRadio()->isChecked());
        page->save();
        QVERIFY(RegionalConfig::getFrom(second).useRTL());
        // The first profile is what fixture.open() would use without an argument, so this catches
        // a page that ignores the profile it was given.
        QVERIFY(!RegionalConfig::getFrom(first).useRTL());
    }

    void theDiagnosticsSwitchGivesWayToTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("byCommandLine");
        QTest::newRow("without") << QStringList({"console"}) << false;
        QTest::newRow("with") << QStringList({"console", "--diagnostics"}) << true;
    }

    void theDiagnosticsSwitchGivesWayToTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, byCommandLine);
        // Set before the page is opened, so that the page is built with these arguments in place.
        DiagnosticsOptionsPage::setArgumentsForTest(arguments);
        OptionsPagesFixture fixture;
        DiagnosticsConfig stored;
        stored.setDiagnosticToolsEnabled(true);
        stored.saveTo(fixture.config());

        auto* page = fixture.open<DiagnosticsOptionsPage>();
        // isHidden() reports an explicit hide even though the fixture never shows the options
        // widget; isVisible() would be false for both controls in either row.
        QCOMPARE(page->diagnosticToolsBox()->isHidden(), byCommandLine);
        QCOMPARE(page->commandLineNote()->isHidden(), !byCommandLine);
        QVERIFY(page->diagnosticToolsBox()->isChecked());
        QVERIFY(page->commandLineNote()->text().contains(QStringLiteral("<code>--diagnostics</code>")));

        // The hidden switch still carries the stored flag.
        page->save();
        QVERIFY(DiagnosticsConfig::getFrom(fixture.config()).isDiagnosticToolsEnabled());
    }

    void aLoggerChangeIsSavedAndAnnounced()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<DiagnosticsOptionsPage>();
        // Stores the logger settings once as the widget gives them, so that the change made below
        // is the only difference at the second save.
        page->save();
        QStringList& announced = fixture.recordAnnouncements();
        // Lets any announcement still queued from the first save arrive, then drops it.
        QCoreApplication::processEvents();
        announced.clear();

        ApplicationLoggerConfig logger = page->loggerSettingsWidget()->save();
        // The file flag is inverted from the widget's present value, so the change is real
        // whatever the default is.
        ApplicationLoggerConfig changed(true, !logger.writeLogEventsToLogFile(), logger.logSeverity(),
                                        logger.logFileMaximumSizeInBytes(), logger.logFilesMaximumNumber(),
                                        logger.isLogFilterEnabled(), logger.logEventFilterConfig(), QString());
        // Loading into the inner widget stands in for a user's edit; the page has to notice it
        // without being told.
        page->loggerSettingsWidget()->load(changed);
        QVERIFY(page->hasUnsavedChanges());
        page->save();
        QTRY_COMPARE(announced, QStringList({"config"}));
        // The diagnostics config keeps the logger settings as one hex string, which has to be
        // decoded before a single flag can be compared.
        const ApplicationLoggerConfig stored =
            ApplicationLoggerConfig::fromHexString(DiagnosticsConfig::getFrom(fixture.config()).applicationLoggerConfig());
        QCOMPARE(stored.writeLogEventsToLogFile(), changed.writeLogEventsToLogFile());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
OC_TEST_MAIN(TestCommonPages)
#include "tst_CommonPages.moc"
