/*
 * Runs ten options pages against a settings store and checks what reaches it. A table of PageCase
 * rows holds what differs from page to page as functions, and one data-driven test takes each row
 * through the same steps: save untouched, save again, edit and save, reopen and check, restore the
 * defaults and save. The fixture holds the store, the page and the recorded announcements for one
 * row. The order of the steps matters, since each starts from the store that the one before left
 * behind.
 */
#include "OptionsPagesFixture.h"

#include "options_dialog/impl/DiagnosticsOptionsPage.h"
#include "options_dialog/impl/EventsOptionsPage.h"
#include "options_dialog/impl/EventsOptionsPageGroupBox.h"
#include "options_dialog/impl/GeneralOptionsPage.h"
#include "options_dialog/impl/LoginOptionsPage.h"
#include "options_dialog/impl/NetworkProxyOptionsPage.h"
#include "options_dialog/impl/ProxyServerSettingsGroupBox.h"
#include "options_dialog/impl/RegionalOptionsPage.h"
#include "options_dialog/impl/RoomTabPaneOptionsPage.h"
#include "options_dialog/impl/TextMessageEditorOptionsPage.h"
#include "options_dialog/impl/TextMessagePaneOptionsPage.h"
#include "options_dialog/impl/ViewOptionsPage.h"

#include "OcTest.h"

#include "application_logger/ApplicationLoggerConfig.h"
#include "text_message_editor_core/EnterKeyBehavior.h"
#include "text_message_editor_gui/EnterKeyBehaviorWidget.h"
#include "config/CommonConfig.h"
#include "config/DiagnosticsConfig.h"
#include "config/EventsConfig.h"
#include "config/GeneralConfig.h"
#include "config/LoginConfig.h"
#include "config/NetworkProxyConfig.h"
#include "config/RegionalConfig.h"
#include "config/RoomTabPaneConfig.h"
#include "config/TextMessageEditorConfig.h"
#include "config/TextMessagePaneConfig.h"
#include "config/ViewConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "qtaux_widgets_middle/select_display_language/SelectDisplayLanguageWidget.h"
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <functional>

using namespace options_dialog_impl;

namespace tst_options_pages_store_cpp {

// One page of the store table: how to make it, how to move its controls
// away from the defaults, how a fresh settings root sees the edit, whether
// the stored sections are the defaults, and the order of the announcements
// of a save.
struct PageCase
{
    // Names the data row in the test's output.
    const char* name;
    // Called twice in a run: for the first page and for the one opened after the edited values
    // were stored.
    std::function<OptionsPage*(OptionsWidget*)> make;
    // Only moves the controls; the test itself calls save() afterwards.
    std::function<void(OptionsPage*)> edit;
    // Uses QCOMPARE and QVERIFY, which on failure return from this function only, so the caller
    // has to ask whether the test has failed.
    std::function<void(Config*, Profile*)> checkEdited;
    // Returns a bool instead of checking by itself, because the test needs both answers: true
    // after a save of the defaults, false after the edit.
    std::function<bool(Config*, Profile*)> isDefault;
    // "config" and "profile" in the order expected from one save; the comparison is exact, so an
    // extra or repeated announcement fails too.
    QStringList announcements;
};

// Wraps the constructor of a page class in a function of one common type, so that pages of
// different classes fit in one table.
template <typename Page>
std::function<OptionsPage*(OptionsWidget*)> maker()
{
    return [](OptionsWidget* widget) { return new Page(widget); };
}

// The cast is not checked at run time: Page has to be the class that the same row gives to
// maker().
template <typename Page>
Page* as(OptionsPage* page)
{
    return static_cast<Page*>(page);
}

// Compares the whole section with its default, so one differing value is enough for false. The
// argument picks the overload: sections kept per profile come here, those of the settings root go
// to the one below.
template <typename Section>
bool isDefaultIn(Profile* profile)
{
    return Section::getFrom(profile) == Section::getDefault();
}

template <typename Section>
bool isDefaultIn(Config* config)
{
    return Section::getFrom(config) == Section::getDefault();
}

// The list is built on the first call and lives until the program ends, so the test may keep a
// reference to a row. A new page needs one row here and no new test function.
const QList<PageCase>& pageCases()
{
    static const QList<PageCase> cases = {
        {"General", maker<GeneralOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<GeneralOptionsPage>(p);
             // Toggling moves each box away from whatever it showed, so the expected values below
             // are the opposites of the defaults.
             for (MCheckBox* box : {page->launchAtLoginBox(), page->openProfileBox(), page->autologinBox(),
                                    page->hideInTrayBox(), page->awayWhenLoginBox(), page->visitorCountInTrayBox(),
                                    page->awayWhenScreenSaverBox(), page->hideWhenMinimizedBox(),
                                    page->hideWhenClosedBox(), page->awayWhenLockedBox()})
                 box->toggle();
             page->inactiveMinutesBox()->setValue(42); }, [](Config* config, Profile* profile) {
             // This default is asked for at run time and negated, whereas the values below are
             // written out.
             QCOMPARE(CommonConfig::getFrom(config).isLaunchWhenOsStartsEnabled(),
                      !CommonConfig::isLaunchWhenOsStartsEnabledByDefault());
             const GeneralConfig& general = GeneralConfig::getFrom(profile);
             QVERIFY(!general.autostart());
             QVERIFY(!general.autologin());
             QVERIFY(general.hideInSysTray());
             // No box is toggled for this one; the edit only sets the minutes to 42.
             QVERIFY(general.showAwayWhenInactive());
             QCOMPARE(general.showAwayWhenInactiveMin(), 42);
             QVERIFY(general.showAwayWhenLogin());
             QVERIFY(!general.showNumberOfVisitorsInSystemTrayIcon());
             QVERIFY(general.showAwayWhenScreenSaverIsActive());
             QVERIFY(general.hideWhenMinimized());
             QVERIFY(!general.hideWhenClose());
             // The page writes two sections, one in the settings root and one in the profile. Both
             // have to be at their defaults, and a save announces both, the root first.
             QVERIFY(general.showAwayWhenSystemIsLocked()); }, [](Config* config, Profile* profile) { return isDefaultIn<CommonConfig>(config) && isDefaultIn<GeneralConfig>(profile); }, {"config", "profile"}},
        {"Regional", maker<RegionalOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<RegionalOptionsPage>(p);
             page->languageWidget()->setLanguage(Tr::German);
             page->rightToLeftRadio()->setChecked(true); }, [](Config* config, Profile* profile) {
             QCOMPARE(CommonConfig::getFrom(config).displayLanguage(), Tr::German);
             // Two sections again, but here the profile is announced before the settings root, the
             // reverse of the General page.
             QVERIFY(RegionalConfig::getFrom(profile).useRTL()); }, [](Config* config, Profile* profile) { return isDefaultIn<CommonConfig>(config) && isDefaultIn<RegionalConfig>(profile); }, {"profile", "config"}},
        {"View", maker<ViewOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<ViewOptionsPage>(p);
             // The first three start as visible and split mode starts as off, so one toggle each
             // gives the values checked below.
             for (MCheckBox* box : {page->menuBarBox(), page->statusBarBox(), page->sideBarBox(), page->splitModeBox()})
                 box->toggle(); }, [](Config*, Profile* profile) {
             const ViewConfig& view = ViewConfig::getFrom(profile);
             QVERIFY(!view.isMenuBarVisible());
             QVERIFY(!view.isStatusBarVisible());
             QVERIFY(!view.isSideBarVisible());
             QVERIFY(view.isSplitModeEnabled()); }, [](Config*, Profile* profile) { return isDefaultIn<ViewConfig>(profile); }, {"profile"}},
        {"Login", maker<LoginOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<LoginOptionsPage>(p);
             // The blanks and the tab around the texts are there on purpose: "  acme " has to be
             // stored as "acme".
             page->accountNameEdit()->setText(QStringLiteral("  acme "));
             page->operatorLoginEdit()->setText(QStringLiteral("\tmia"));
             page->passwordEdit()->setText(QStringLiteral(" s3cret ")); }, [](Config*, Profile* profile) {
             const LoginConfig& login = LoginConfig::getFrom(profile);
             QCOMPARE(login.companyLogin(), QStringLiteral("acme"));
             QCOMPARE(login.operatorLogin(), QStringLiteral("mia"));
             // The password is trimmed like the two names, so blanks at its ends do not survive a
             // save.
             QCOMPARE(login.operatorPassword(), QStringLiteral("s3cret"));
             // The edit does not touch this setting; it is expected to be on along with the stored
             // password.
             QVERIFY(login.rememberPassword()); }, [](Config*, Profile* profile) { return isDefaultIn<LoginConfig>(profile); }, {"profile"}},
        {"Proxy", maker<NetworkProxyOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<NetworkProxyOptionsPage>(p);
             page->customProxyRadio()->setChecked(true);
             page->proxyServerBox()->addressEdit()->setText(QStringLiteral("proxy.example"));
             // Typed as text and stored as a number: "3128" has to come back as the quint16 3128.
             page->proxyServerBox()->portEdit()->setText(QStringLiteral("3128"));
             page->proxyServerBox()->userNameEdit()->setText(QStringLiteral("user"));
             page->proxyServerBox()->passwordEdit()->setText(QStringLiteral("pass")); }, [](Config* config, Profile*) {
             const NetworkProxyConfig& proxy = NetworkProxyConfig::getFrom(config);
             QCOMPARE(proxy.accessType().value(), int(NetworkProxySettingsSource::CustomProxySettings));
             QCOMPARE(proxy.proxyServerAddress(), QStringLiteral("proxy.example"));
             QCOMPARE(proxy.proxyServerPort(), quint16(3128));
             QCOMPARE(proxy.proxyUserName(), QStringLiteral("user"));
             QCOMPARE(proxy.proxyUserPasswd(), QStringLiteral("pass")); }, [](Config* config, Profile*) { return isDefaultIn<NetworkProxyConfig>(config); }, {"config"}},
        {"Notifications", maker<EventsOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<EventsOptionsPage>(p);
             // The index in the combo box is not the stored number: entry 4 is expected as corner
             // 3 below.
             page->notificationsCornerComboBox()->setCurrentIndex(4);
             // The box at index 4 belongs to the new visitor event, so a change in the order of
             // the boxes shows up in the checks below.
             EventsOptionsPageGroupBox* box = page->groupBoxes().at(4);
             box->playSoundCheckBox()->setChecked(true);
             box->volumeSlider()->setValue(40);
             box->customSoundCheckBox()->setChecked(true);
             // Blanks around the path have to be trimmed before it is stored.
             box->customSoundFileEdit()->setText(QStringLiteral(" /sounds/bell.wav "));
             box->raiseMainWindowCheckBox()->setChecked(true);
             box->showNotificationCheckBox()->setChecked(true);
             box->notificationDurationSpinBox()->setValue(33); }, [](Config*, Profile* profile) {
             const EventsConfig& events = EventsConfig::getFrom(profile);
             QCOMPARE(events.notificationsCorner(), 3);
             const EventConfig& newVisitor = events.newVisitor();
             QVERIFY(newVisitor.playSound());
             QCOMPARE(newVisitor.soundVolume(), 40);
             QVERIFY(newVisitor.useCustomSound());
             QCOMPARE(newVisitor.customSoundFilePathName(), QStringLiteral("/sounds/bell.wav"));
             QVERIFY(newVisitor.raiseConsole());
             QVERIFY(newVisitor.showNotification());
             QCOMPARE(newVisitor.notificationDurationInSeconds(), 33);
             // An event whose box was not edited keeps its defaults, which shows that the boxes do
             // not write into each other's settings.
             QCOMPARE(events.visitorCall(), EventsConfig::getDefault().visitorCall()); }, [](Config*, Profile* profile) { return isDefaultIn<EventsConfig>(profile); }, {"profile"}},
        {"Message Pane", maker<TextMessagePaneOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<TextMessagePaneOptionsPage>(p);
             page->zoomAndFontWidget()->setZoom(150);
             // Stored as a flag for the left-aligned layout, so choosing this radio button has to
             // give false.
             page->leftRightAlignedRadio()->setChecked(true);
             page->hidePreviewsRadio()->setChecked(true); }, [](Config*, Profile* profile) {
             const TextMessagePaneConfig& pane = TextMessagePaneConfig::getFrom(profile);
             QCOMPARE(pane.zoomPercent(), 150);
             QVERIFY(!pane.useLeftAlignedChatLayout());
             QVERIFY(!pane.showImagePreviewsByDefault()); }, [](Config*, Profile* profile) { return isDefaultIn<TextMessagePaneConfig>(profile); }, {"profile"}},
        {"Input Area", maker<TextMessageEditorOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<TextMessageEditorOptionsPage>(p);
             page->enterKeyBehaviorWidget()->setValue(EnterKeyBehavior::NewLineByEnterSendBySendButton);
             page->zoomAndFontWidget()->setZoom(125); }, [](Config*, Profile* profile) {
             const TextMessageEditorConfig& editor = TextMessageEditorConfig::getFrom(profile);
             // The behavior is checked as its plain number, so a renumbering that would change the
             // meaning of stored settings fails here.
             QCOMPARE(editor.enterKeyBehavior(), 6);
             QCOMPARE(editor.zoomPercent(), 125); }, [](Config*, Profile* profile) { return isDefaultIn<TextMessageEditorConfig>(profile); }, {"profile"}},
        {"Chat Rooms", maker<RoomTabPaneOptionsPage>(), [](OptionsPage* p) {
             auto* page = as<RoomTabPaneOptionsPage>(p);
             for (MCheckBox* box : {page->acceptCallsBox(), page->askBeforeClosingBox(), page->newMessagesAtTheTopBox(),
                                    page->newMessageIconBox(), page->typingIconBox()})
                 box->toggle(); }, [](Config*, Profile* profile) {
             const RoomTabPaneConfig& rooms = RoomTabPaneConfig::getFrom(profile);
             // Five boxes are toggled but six values checked: after the edit, this getter and the
             // next one are expected to differ.
             QVERIFY(rooms.acceptVisitorCallsAutomatically());
             QVERIFY(!rooms.acceptVisitorCallsAutomaticallyEnabled());
             QVERIFY(!rooms.askBeforeClosingRoom());
             QVERIFY(rooms.showChatRoomsWithNewIncomingMessagesAtTheTop());
             QVERIFY(!rooms.showHasNewMessageIcon());
             QVERIFY(!rooms.showPartyTypingIcon()); }, [](Config*, Profile* profile) { return isDefaultIn<RoomTabPaneConfig>(profile); }, {"profile"}},
        {"Diagnostics", maker<DiagnosticsOptionsPage>(), [](OptionsPage* p) { as<DiagnosticsOptionsPage>(p)->diagnosticToolsBox()->toggle(); }, [](Config* config, Profile*) {
             const DiagnosticsConfig& diagnostics = DiagnosticsConfig::getFrom(config);
             QVERIFY(diagnostics.isDiagnosticToolsEnabled());
             // The logger's settings sit in the same section as a hex string, which has to be
             // parsed before a single flag can be read. The edit itself toggles only the
             // diagnostic tools box.
             QVERIFY(!ApplicationLoggerConfig::fromHexString(diagnostics.applicationLoggerConfig()).writeLogEventsToLogFile()); },
         // The logger group writes its controls' settings, never the empty text.
         [](Config* config, Profile*) { return !DiagnosticsConfig::getFrom(config).isDiagnosticToolsEnabled(); },
         {"config"}},
    };
    return cases;
}

} // namespace tst_options_pages_store_cpp

// Every page of the console's own against a real settings file: the
// defaults, a round trip of other values through a fresh settings root,
// Restore Defaults, and what a save announces.
class TestOptionsPagesStore : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends the standard paths to separate test locations, away from the user's own
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void eachPageStoresItsSections_data()
    {
        using namespace tst_options_pages_store_cpp;
        // The column carries the index of a row, not the PageCase itself, as int is already known
        // to Qt's meta-type system.
        QTest::addColumn<int>("index");
        for (int i = 0; i < pageCases().size(); ++i)
            QTest::newRow(pageCases().at(i).name) << i;
    }

    void eachPageStoresItsSections()
    {
        using namespace tst_options_pages_store_cpp;
        QFETCH(int, index);
        const PageCase& c = pageCases().at(index);
        // Made anew for each row, so the values stored by one page do not reach the test of the
        // next.
        OptionsPagesFixture fixture;

        // An empty store shows the defaults; saving them stores the defaults.
        OptionsPage* page = fixture.openPage(c.make);
        QVERIFY(!page->hasUnsavedChanges());
        page->save();
        QVERIFY(c.isDefault(fixture.config(), fixture.profile()));

        // Saving what is stored announces nothing.
        QStringList& announced = fixture.recordAnnouncements();
        // Lets announcements still on their way from the first save arrive and drops them, so that
        // the list then speaks for the second save alone.
        QCoreApplication::processEvents();
        announced.clear();
        page->save();
        // Without this turn of the event loop the empty list would prove nothing, as announcements
        // come later than the save.
        QCoreApplication::processEvents();
        QCOMPARE(announced, QStringList());

        // Other values reach the store, announced one turn later, in order.
        c.edit(page);
        page->save();
        // No event has been processed since save(), so an entry here would mean that the
        // announcement came from within the save.
        QCOMPARE(announced, QStringList());
        QTRY_COMPARE(announced, c.announcements);
        // From here on the values are read back from what was stored. The config and the profile
        // are asked from the fixture again each time, not kept from before.
        fixture.reopen();
        c.checkEdited(fixture.config(), fixture.profile());
        // Stops here if a check inside checkEdited() failed, since that ended only the function of
        // the row and not this one.
        if (QTest::currentTestFailed())
            return;
        // Makes sure that the edit really left the defaults; otherwise the last step would pass
        // without restoring anything.
        QVERIFY(!c.isDefault(fixture.config(), fixture.profile()));

        // Restore Defaults, saved, stores the defaults again.
        page = fixture.openPage(c.make);
        page->load(true);
        page->save();
        // Reopened once more, so that the last check reads the stored defaults and not values left
        // in memory.
        fixture.reopen();
        QVERIFY(c.isDefault(fixture.config(), fixture.profile()));
    }
};

OC_TEST_MAIN(TestOptionsPagesStore)
#include "tst_OptionsPagesStore.moc"
