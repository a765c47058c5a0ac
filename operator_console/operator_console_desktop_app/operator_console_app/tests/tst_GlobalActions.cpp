/*
 * Triggers the actions of a GlobalActionsImpl and looks at where their effects land: call
 * counters, caught web addresses, the stored settings, the log viewer window and the message log.
 * init() builds a fresh object for each test once English is stored and in force, and cleanup()
 * deletes it. The settings store is shared by all tests, so a test that depends on a setting saves
 * it first. Direct effects are compared right after the trigger, while effects of a saved setting
 * are waited for, because they come when events run.
 */
#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"

#include "application_logger/ApplicationLoggerConfig.h"
#include "application_logger_gui/LogViewerWidget.h"
#include "application_logger_gui/LogViewerWindow.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "config/CommonConfig.h"
#include "config/Config.h"
#include "config/DiagnosticsConfig.h"
#include "live_update/LiveUpdate.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QDesktopServices>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QUrl>

using operator_console_app_impl::GlobalActionsImpl;
using operator_console_app_impl::GlobalActionsNeeds;

namespace tst_global_actions {

// Stands in for the application: the actions reach it through the GlobalActionsNeeds interface, so
// Exit can be triggered without ending the test program.
class CountingNeeds : public GlobalActionsNeeds
{
public:
    void quitOperatorConsole() override { ++quitCount; }
    void showProfileManager() override { ++profileManagerCount; }

    int quitCount = 0;
    int profileManagerCount = 0;
};

// Takes the addresses the actions open in place of the web browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given in init(). It has to stay a slot taking one
    // QUrl; a rename would still compile but catch nothing.
    void open(const QUrl& url) { urls << url; }
};

} // namespace tst_global_actions

using tst_global_actions::CountingNeeds;
using tst_global_actions::UrlCatcher;

class TestGlobalActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actionsAndTheirSettings();
    void retranslateFollowsTheDisplayLanguage();
    void exitAndProfileManagerReachTheApplication();
    void webPages_data();
    void webPages();
    void logViewerFollowsTheDiagnosticsSetting();
    void logViewerActionShowsTheOneWindow();
    void logViewerTakesTheOpeningWindowsColours();
    void languageMenuMarksAndStoresTheLanguage();
    void languageActionPopsUpAMenuThatGoesWhenClosed();
    void unknownSenderIsLogged();

private:
    static void storeLanguage(Tr::LanguageId languageId)
    {
        CommonConfig common = CommonConfig::getFrom(Config::instance());
        common.setDisplayLanguage(languageId);
        common.saveTo(Config::instance());
    }

    TemporarySettingsStore m_store;
    CountingNeeds m_needs;
    // Made in init() and deleted in cleanup(), so it is valid only while a test runs. It keeps
    // using m_needs, which outlives it.
    GlobalActionsImpl* m_actions = nullptr;
    UrlCatcher m_urls;
};

void TestGlobalActions::init()
{
    Tr::setLanguage(Tr::English);
    // Stored and settled before the actions are built: their texts are taken from the language in
    // force, and the first test compares them without calling retranslate().
    storeLanguage(Tr::English);
    QTest::qWait(0);
    // Sets both counters back to zero in the same object, so that counts from an earlier test do
    // not add up.
    m_needs = CountingNeeds();
    m_actions = new GlobalActionsImpl(&m_needs, nullptr);
    // Without this handler the web page actions would open the real browser. It covers the https
    // scheme only, which is enough as long as the sites use it.
    QDesktopServices::setUrlHandler("https", &m_urls, "open");
    m_urls.urls.clear();
}

void TestGlobalActions::cleanup()
{
    // The handler is global to the process and must not keep pointing at m_urls after the test
    // object is gone.
    QDesktopServices::unsetUrlHandler("https");
    delete m_actions;
    Tr::setLanguage(Tr::English);
}

void TestGlobalActions::actionsAndTheirSettings()
{
    // Actions and texts are paired by position, twelve of each. A new action needs its text at the
    // same index in the second list, as the loop runs over the actions and reads both.
    const QList<QAction*> actions{
        m_actions->exitAction(), m_actions->profileManagerAction(), m_actions->languageAction(),
        m_actions->simulateDivisionByZeroAction(), m_actions->simulateAssertFailureAction(),
        m_actions->simulateFatalErrorAction(), m_actions->logViewerAction(), m_actions->onlineUserManualAction(),
        m_actions->faqAction(), m_actions->faqShortcutsAction(), m_actions->homePageAction(),
        m_actions->pricesAction()};
    const QStringList texts{"Exit", "Profile Manager", "Language / 語言 / Sprache / Язык / Langue / Tiếng Việt",
                            "Simulate Division by Zero", "Simulate Assert Failure", "Simulate Fatal Error",
                            "Open Log Viewer", "Online User Manual", "F.A.Q", "F.A.Q - Shortcuts",
                            "Quorvane Home Page", "Prices"};
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        QCOMPARE(actions.at(i)->parent(), m_actions);
        QVERIFY(!actions.at(i)->isCheckable());
        QVERIFY(actions.at(i)->isEnabled());
        // Covers the log viewer action too, which the diagnostics setting can hide; with settings
        // nobody has changed yet it is expected to show.
        QVERIFY(actions.at(i)->isVisible());
    }
    // A second call has to return the same action, not a new one, since menus and shortcuts share
    // it.
    QCOMPARE(m_actions->exitAction(), actions.first());
    // The standard key differs between platforms, so it is compared as such and not as fixed text.
    QCOMPARE(m_actions->exitAction()->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(m_actions->exitAction()->menuRole(), QAction::QuitRole);
    QCOMPARE(m_actions->profileManagerAction()->shortcut(), QKeySequence("Ctrl+P"));
}

void TestGlobalActions::retranslateFollowsTheDisplayLanguage()
{
    Tr::setLanguage(Tr::German);
    // Switching the language alone changes no text. The actions keep theirs until retranslate() is
    // called.
    QCOMPARE(m_actions->exitAction()->text(), "Exit");
    m_actions->retranslate();
    QCOMPARE(m_actions->exitAction()->text(), "Beenden");
    QCOMPARE(m_actions->profileManagerAction()->text(), "Profil-Manager");
    // No German text: the English one stays.
    QCOMPARE(m_actions->faqAction()->text(), "F.A.Q");
    // One text for every language.
    QCOMPARE(m_actions->simulateFatalErrorAction()->text(), "Simulate Fatal Error");
    QCOMPARE(m_actions->languageAction()->text(), "Language / 語言 / Sprache / Язык / Langue / Tiếng Việt");
    // Spanish has no texts of its own here.
    Tr::setLanguage(Tr::Spanish);
    // The actions come from German here, so "Exit" shows that a language without texts falls back
    // to English and does not leave "Beenden" standing.
    m_actions->retranslate();
    QCOMPARE(m_actions->exitAction()->text(), "Exit");
}

void TestGlobalActions::exitAndProfileManagerReachTheApplication()
{
    m_actions->exitAction()->trigger();
    QCOMPARE(m_needs.quitCount, 1);
    m_actions->profileManagerAction()->trigger();
    QCOMPARE(m_needs.profileManagerCount, 1);
    // Still one: opening the profile manager must not reach the quit call as well.
    QCOMPARE(m_needs.quitCount, 1);
    // A started installer asks the program to leave: the same as Exit.
    emit LiveUpdate::instance()->applicationQuitRequired();
    // Exactly one more. LiveUpdate is a singleton, and objects of earlier tests would also answer
    // its signal had cleanup() not deleted them.
    QCOMPARE(m_needs.quitCount, 2);
}

void TestGlobalActions::webPages_data()
{
    // The language travels as an int and is cast back in webPages(), so the enumeration needs no
    // metatype declaration for the data table.
    QTest::addColumn<int>("storedLanguage");
    QTest::addColumn<QString>("expectedFaqShortcuts");

    const ServiceEndpoints& endpoints = ServiceEndpoints::instance();
    QTest::newRow("English") << int(Tr::English) << endpoints.webSiteUrl() + "/manual/shortcuts.htm";
    // Chinese is the special case: both the site and the file name differ. The other four pages
    // use the common site for every row.
    QTest::newRow("Chinese") << int(Tr::Chinese) << endpoints.chineseWebSiteUrl() + "/manual/shortcuts-cn.htm";
    // Shows that another language than English still gets the common page, so it is not English
    // that is treated specially.
    QTest::newRow("Russian") << int(Tr::Russian) << endpoints.webSiteUrl() + "/manual/shortcuts.htm";
}

void TestGlobalActions::webPages()
{
    QFETCH(int, storedLanguage);
    QFETCH(QString, expectedFaqShortcuts);

    // Stored, not yet applied: the stored language decides.
    storeLanguage(Tr::LanguageId(storedLanguage));
    const QString site = ServiceEndpoints::instance().webSiteUrl();
    // The order of the triggers is the order in which the addresses are caught, and the expected
    // list below has to follow it.
    m_actions->onlineUserManualAction()->trigger();
    m_actions->faqAction()->trigger();
    m_actions->faqShortcutsAction()->trigger();
    m_actions->homePageAction()->trigger();
    m_actions->pricesAction()->trigger();
    const QList<QUrl> expected{QUrl(site + "/manual/index.html"), QUrl(site + "/home/faq.html"),
                               QUrl(expectedFaqShortcuts), QUrl(site), QUrl(site + "/prices/index.html")};
    // Comparing whole lists also finds an address opened twice, or one that was never opened.
    QCOMPARE(m_urls.urls, expected);
    for (const QUrl& url : m_urls.urls)
        QCOMPARE(url.scheme(), "https");
}

void TestGlobalActions::logViewerFollowsTheDiagnosticsSetting()
{
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(Config::instance());
    // Off is stored first so that switching it on below is a real change, whatever the store held
    // before.
    diagnostics.setDiagnosticToolsEnabled(false);
    diagnostics.saveTo(Config::instance());
    QTest::qWait(0);
    // Whatever the first state, the next change of the section decides.
    diagnostics.setDiagnosticToolsEnabled(true);
    diagnostics.saveTo(Config::instance());
    QTRY_VERIFY(m_actions->logViewerAction()->isVisible());
    diagnostics.setDiagnosticToolsEnabled(false);
    diagnostics.saveTo(Config::instance());
    QTRY_VERIFY(!m_actions->logViewerAction()->isVisible());
    // Only the logger configuration changes: the same visibility again.
    diagnostics.setApplicationLoggerConfig(
        ApplicationLoggerConfig(false, true, LogSeverity(LogSeverity::Info), 1048576, 2, false, {}, {}).toHexString());
    diagnostics.saveTo(Config::instance());
    // The action is hidden before and after, so there is no change to poll for; a fixed wait gives
    // a wrong one time to show.
    QTest::qWait(20);
    QVERIFY(!m_actions->logViewerAction()->isVisible());
}

void TestGlobalActions::logViewerActionShowsTheOneWindow()
{
    LogViewerWindow* window = LogViewerWindow::instance();
    // Minimized on purpose: the action must bring this same window back to its normal size,
    // neither minimized nor maximized.
    window->showMinimized();
    m_actions->logViewerAction()->trigger();
    QCOMPARE(LogViewerWindow::instance(), window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
    QVERIFY(!window->isMaximized());
    // The window is shared through instance(), so it is deleted here to keep its state out of
    // later tests.
    delete window;
}

void TestGlobalActions::logViewerTakesTheOpeningWindowsColours()
{
    // A dark main window's menu opens the viewer: it shows dark too and
    // follows that window's switch to light.
    QWidget mainWindow;
    MPalette palette(&mainWindow);
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    new MPaletteWatcher(&palette, &mainWindow);
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    // The viewer takes its colours from the window that is active at the trigger, so the
    // activation has to be complete first.
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);
    m_actions->logViewerAction()->trigger();
    QPointer<LogViewerWindow> window = LogViewerWindow::instance();
    QVERIFY(MPalette::fromObject(window->viewer())->isDark());
    // The viewer's own palette and the window's Qt palette are checked separately, as one could
    // turn dark without the other.
    QCOMPARE(window->palette().color(QPalette::Window), palette.qPalette().color(QPalette::Window));
    palette.buildLight(QColor(0x80, 0x80, 0x80));
    // No events run after buildLight(), so the viewer has to follow the change directly.
    QVERIFY(!MPalette::fromObject(window->viewer())->isDark());
    delete window;
}

void TestGlobalActions::languageMenuMarksAndStoresTheLanguage()
{
    QWidget parent;
    QMenu* menu = m_actions->createLanguageMenu(&parent);
    QCOMPARE(menu->parent(), &parent);
    QCOMPARE(menu->title(), m_actions->languageAction()->text());
    // The checks below use positions: entry 0 is German and entry 1 is English. The comparison of
    // names fails first if the order changes.
    const QList<QAction*> entries = menu->actions();
    QStringList names;
    for (QAction* entry : entries)
        names << entry->text();
    QCOMPARE(names, (QStringList{"Deutsch - German", "English", "Français - French", "Русский - Russian", "中文 - Chinese", "Tiếng Việt - Vietnamese"}));
    QVERIFY(entries.at(1)->isChecked());
    // Only the entry of the stored language is checkable; the others are plain entries. After
    // German is chosen, entry 0 becomes checked and entry 1 loses its check mark and its checkable
    // state.
    QVERIFY(!entries.at(0)->isCheckable());

    entries.at(0)->trigger();
    QCOMPARE(CommonConfig::getFrom(Config::instance()).displayLanguage(), Tr::German);
    // The language is stored during the trigger, but the marks follow the settings change, so they
    // are waited for.
    QTRY_VERIFY(entries.at(0)->isChecked());
    QVERIFY(!entries.at(1)->isChecked());
    QVERIFY(!entries.at(1)->isCheckable());
    // Choosing applies nothing yet.
    QCOMPARE(Tr::language(), Tr::English);
}

void TestGlobalActions::languageActionPopsUpAMenuThatGoesWhenClosed()
{
    m_actions->languageAction()->trigger();
    QMenu* menu = nullptr;
    // The trigger returns while the menu is still open, so the popup is looked for afterwards. The
    // assignment inside the condition is repeated at every poll and leaves the menu found in the
    // variable.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QCOMPARE(menu->actions().size(), 6);
    // Tells a menu that was deleted from one that was only hidden; without the deletion each use
    // would leave a menu behind.
    QPointer<QMenu> guard(menu);
    menu->close();
    QTRY_VERIFY(guard.isNull());
    // Closing the menu without a choice stores nothing.
    QCOMPARE(CommonConfig::getFrom(Config::instance()).displayLanguage(), Tr::English);
}

void TestGlobalActions::unknownSenderIsLogged()
{
    MessageCapture capture;
    // Called directly and not by a signal, so the slot has no sending action to recognise. It is
    // found by name, so it has to stay a slot under this name.
    QMetaObject::invokeMethod(m_actions, "onActionTriggered");
    QVERIFY(capture.contains(QtCriticalMsg, "Unhandled action"));
    QCOMPARE(m_needs.quitCount, 0);
}

OC_TEST_MAIN(TestGlobalActions)
#include "tst_GlobalActions.moc"
