/*
 * Saves display languages to the common settings and watches a DisplayLanguageManager react
 * through Tr::language(), its dialogs and its displayLanguageSwitched signal. Each test builds its
 * own manager after init() has put both the stored and the running language back to English, so
 * that only a language saved later is a change. The reaction comes while events run and needs an
 * active window, so the tests open one first and then poll. cleanup() deletes that window, and a
 * dialog still open over it goes too.
 */
#include "operator_console_app/impl/DisplayLanguageManager.h"
#include "operator_console_app/impl/RestartForNewDisplayLanguageDialog.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "config/CommonConfig.h"
#include "config/Config.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include "OcTest.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using operator_console_app_impl::DisplayLanguageManager;
using operator_console_app_impl::RestartForNewDisplayLanguageDialog;

// The stored display language: applied at start, offered for applying at
// once when it changes, applied inside the running process on "Yes".
class TestDisplayLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startAppliesTheStoredLanguage();
    void changeOffersTheDialogOnce();
    void yesAppliesTheLanguage();
    void noKeepsTheLanguageInForce();
    void noActiveWindowNoDialog();
    void otherCommonSettingsOpenNothing();
    void screenshots();

private:
    static void store(Tr::LanguageId languageId)
    {
        // The section is read, changed in one field and written back, so the other common settings
        // keep their values.
        CommonConfig common = CommonConfig::getFrom(Config::instance());
        common.setDisplayLanguage(languageId);
        common.saveTo(Config::instance());
    }
    // Searches all widgets, not just the top-level ones, so a dialog is counted wherever it sits
    // in a widget tree and even while hidden.
    static QList<RestartForNewDisplayLanguageDialog*> dialogs()
    {
        QList<RestartForNewDisplayLanguageDialog*> found;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* dialog = qobject_cast<RestartForNewDisplayLanguageDialog*>(widget))
                found << dialog;
        }
        return found;
    }
    void showActiveWindow()
    {
        m_window = new QWidget;
        m_window->resize(500, 300);
        m_window->show();
        m_window->activateWindow();
        // Waits until the window is really active, because a language change met without an active
        // window opens no dialog.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    TemporarySettingsStore m_store;
    // Null in tests that open no window, and null again once the window is deleted, so cleanup()
    // can delete it in either case.
    QPointer<QWidget> m_window;
};

void TestDisplayLanguage::init()
{
    store(Tr::English);
    // Events caused by this save run before the test builds its manager, which then starts from a
    // settled store.
    QTest::qWait(0);
    // The language in force belongs to the process and not to a manager, so a switch made by an
    // earlier test is undone here.
    Tr::setLanguage(Tr::English);
}

void TestDisplayLanguage::cleanup()
{
    delete m_window;
    QTest::qWait(0);
}

void TestDisplayLanguage::startAppliesTheStoredLanguage()
{
    store(Tr::Russian);
    QTest::qWait(0);
    DisplayLanguageManager manager(nullptr);
    // Compared without running events first: the constructor itself applies the stored language.
    QCOMPARE(Tr::language(), Tr::Russian);
}

void TestDisplayLanguage::changeOffersTheDialogOnce()
{
    DisplayLanguageManager manager(nullptr);
    showActiveWindow();
    store(Tr::German);
    QTRY_COMPARE(dialogs().size(), 1);
    RestartForNewDisplayLanguageDialog* dialog = dialogs().first();
    QCOMPARE(dialog->windowTitle(), "Application restart required");
    QCOMPARE(dialog->yesButton()->text(), "Yes, restart now ");
    QCOMPARE(dialog->noButton()->text(), "No, restart later");
    // A widget has focus only in the active window, and a window system may refuse to activate the
    // dialog; the focus is then not demanded.
    QTRY_VERIFY(dialog->yesButton()->hasFocus() || !dialog->isActiveWindow());
    // The dialog is held by a tool widget whose key carries the manager's class name; a change of
    // that key has to be made here too.
    QVERIFY(ToolWidget::find(ToolWidgetKey("operator_console_app_impl::DisplayLanguageManager", QString(), QString()))
            != nullptr);
    // Stored, not applied.
    QCOMPARE(Tr::language(), Tr::English);
    // A further change while it is open: still one dialog.
    store(Tr::French);
    // Time for a second dialog to appear, as its absence cannot be polled for.
    QTest::qWait(20);
    QCOMPARE(dialogs().size(), 1);
}

void TestDisplayLanguage::yesAppliesTheLanguage()
{
    DisplayLanguageManager manager(nullptr);
    QSignalSpy switched(&manager, &DisplayLanguageManager::displayLanguageSwitched);
    showActiveWindow();
    store(Tr::German);
    QTRY_COMPARE(dialogs().size(), 1);
    QPointer<RestartForNewDisplayLanguageDialog> dialog = dialogs().first();
    dialog->yesButton()->click();
    // No events run after the click, so the language is switched and the signal sent while the
    // click is handled.
    QCOMPARE(Tr::language(), Tr::German);
    QCOMPARE(switched.size(), 1);
    // It stays: it goes with the window it was opened over.
    QVERIFY(dialog);
    delete m_window;
    QTRY_VERIFY(dialog.isNull());
}

void TestDisplayLanguage::noKeepsTheLanguageInForce()
{
    DisplayLanguageManager manager(nullptr);
    QSignalSpy switched(&manager, &DisplayLanguageManager::displayLanguageSwitched);
    showActiveWindow();
    store(Tr::Chinese);
    QTRY_COMPARE(dialogs().size(), 1);
    QPointer<RestartForNewDisplayLanguageDialog> dialog = dialogs().first();
    dialog->noButton()->click();
    // Unlike "Yes", which leaves the dialog in place, "No" closes and deletes it while its window
    // stays.
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(Tr::language(), Tr::English);
    QCOMPARE(switched.size(), 0);
    // Only the running process keeps English. The choice stays stored, so a manager built later
    // would apply Chinese at its start.
    QCOMPARE(CommonConfig::getFrom(Config::instance()).displayLanguage(), Tr::Chinese);
}

void TestDisplayLanguage::noActiveWindowNoDialog()
{
    DisplayLanguageManager manager(nullptr);
    // Guards the precondition: a window left active by an earlier test would make the dialog
    // appear.
    QVERIFY(QApplication::activeWindow() == nullptr);
    store(Tr::German);
    QTest::qWait(20);
    QCOMPARE(dialogs().size(), 0);
    QCOMPARE(Tr::language(), Tr::English);
}

void TestDisplayLanguage::otherCommonSettingsOpenNothing()
{
    DisplayLanguageManager manager(nullptr);
    showActiveWindow();
    CommonConfig common = CommonConfig::getFrom(Config::instance());
    // The flag is flipped so that the common section really changes while its language field does
    // not.
    common.setLaunchWhenOsStartsEnabled(!common.isLaunchWhenOsStartsEnabled());
    common.saveTo(Config::instance());
    QTest::qWait(20);
    QCOMPARE(dialogs().size(), 0);
}

void TestDisplayLanguage::screenshots()
{
    for (bool dark : {false, true}) {
        // Declared before the dialog and therefore destroyed after it, as the watcher is given
        // pointers to both.
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        RestartForNewDisplayLanguageDialog dialog(nullptr, nullptr);
        new MPaletteWatcher(&palette, &dialog);
        // The width is fixed and the height follows the contents, so longer texts make a taller
        // picture instead of being cut off.
        dialog.resize(420, dialog.sizeHint().height());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().toImage().save(
            Screenshots::pngPath(QStringLiteral("restart_for_new_display_language") + (dark ? "_dark" : "_light"))));
    }
}

OC_TEST_MAIN(TestDisplayLanguage)
#include "tst_DisplayLanguage.moc"
