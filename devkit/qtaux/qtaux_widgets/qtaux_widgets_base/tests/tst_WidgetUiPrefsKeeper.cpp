/*
 * Checks how WidgetUiPrefsKeeper stores a window's geometry and state and brings them back. Each
 * test creates a TemporarySettingsStore before its windows, attaches a keeper to a plain QWidget,
 * then shows, moves, hides or closes that window and looks at the stored keys or at the
 * uiPrefsEvent signals. The first show loads; a later move is saved by a timer, while hiding saves
 * at once. Keys start with "profile/<name>/UiPrefs/" for a named profile and with
 * "common/UiPrefs/" for an empty one, followed by the sub key.
 */
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"

#include "TemporarySettingsStore.h"

#include "OcTest.h"
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QApplication>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>

namespace tst_widget_ui_prefs_keeper_cpp {

// Turns what the spy recorded into a list of event types in the order of emission, so that a test
// can compare number, kind and order in one step. Each spy entry is the argument list of one
// signal, with the event as its first argument.
QList<int> eventTypes(const QSignalSpy& spy)
{
    QList<int> types;
    for (const QList<QVariant>& arguments : spy)
        types << arguments.first().value<UiPrefsEvent>().type();
    return types;
}

} // namespace tst_widget_ui_prefs_keeper_cpp

class TestWidgetUiPrefsKeeper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstShowPlacesDefault();
    void nothingStoredBeforeFirstShow();
    void movesSaveLaterHideAtOnce();
    void maximisedKeepsNormalGeometry();
    void profilesAreSeparate();
    void setSubKey();
    void profileThatLeftTheStoreIsNotWrittenBack();
};

void TestWidgetUiPrefsKeeper::initTestCase()
{
    // The spies carry the event inside a QVariant, so the type is registered before the first spy
    // is made.
    qRegisterMetaType<UiPrefsEvent>();
}

// With nothing stored, the first show uses the default size of 400 x 300 and centres the window on
// the available area of the primary screen.
void TestWidgetUiPrefsKeeper::firstShowPlacesDefault()
{
    using namespace tst_widget_ui_prefs_keeper_cpp;
    TemporarySettingsStore store;
    QWidget window;
    auto* keeper = new WidgetUiPrefsKeeper(QStringLiteral("Work"), QStringLiteral("Main"), QSize(400, 300),
                                           QSize(200, 150), &window);
    // The keeper is a child of the window and is deleted with it, which is why the tests never
    // delete one.
    QCOMPARE(keeper->parent(), &window);
    QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
    window.show();
    // Compared straight after show() without waiting: the load happens inside the show, so the
    // window has its place before control returns.
    QCOMPARE(eventTypes(events), QList<int>{UiPrefsEvent::Load});
    QVERIFY(keeper->isLoaded());
    QCOMPARE(window.size(), QSize(400, 300));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window.geometry().center(), available.center());
    // A second show does not load again.
    window.hide();
    events.clear();
    window.show();
    // Just Load is ruled out here; a Save among the events would not fail the test.
    QVERIFY(!eventTypes(events).contains(UiPrefsEvent::Load));
}

void TestWidgetUiPrefsKeeper::nothingStoredBeforeFirstShow()
{
    TemporarySettingsStore store;
    QWidget window;
    auto* keeper = new WidgetUiPrefsKeeper(QStringLiteral("Work"), QStringLiteral("Early"), &window);
    // A hidden window's own moves are held back until it is shown; these
    // stand for the ones a window system reports early.
    QResizeEvent resize(QSize(333, 222), QSize(100, 100));
    // sendEvent() delivers at once, so the timer can be checked on the next lines. The event
    // merely reports a size; the window itself is not resized by it.
    QApplication::sendEvent(&window, &resize);
    auto* saveTimer = keeper->findChild<QTimer*>();
    QVERIFY(saveTimer && saveTimer->isActive());
    // The save the timer runs does nothing before the first show.
    QTRY_VERIFY(!saveTimer->isActive());
    QVERIFY(store.keys().isEmpty());
    // Closing is otherwise a moment to save, but a window that was never shown has no place worth
    // keeping.
    window.close();
    QVERIFY(store.keys().isEmpty());
}

void TestWidgetUiPrefsKeeper::movesSaveLaterHideAtOnce()
{
    using namespace tst_widget_ui_prefs_keeper_cpp;
    TemporarySettingsStore store;
    QWidget window;
    // An empty profile name puts the keys under "common/". The invalid QSize() stands in the place
    // of the minimum size.
    auto* keeper = new WidgetUiPrefsKeeper(QString(), QStringLiteral("Log"), QSize(300, 200), QSize(), &window);
    window.show();
    QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
    window.setGeometry(40, 50, 320, 240);
    // Nothing is emitted inside setGeometry(); the Save arrives later, once the event loop runs
    // and the timer fires.
    QCOMPARE(events.count(), 0);
    QTRY_COMPARE(eventTypes(events), QList<int>{UiPrefsEvent::Save});
    QCOMPARE(store.value(QStringLiteral("common/UiPrefs/Log/geometry")).toRect(), QRect(40, 50, 320, 240));
    QCOMPARE(store.value(QStringLiteral("common/UiPrefs/Log/windowState")).toInt(), 0);

    events.clear();
    window.setGeometry(60, 70, 330, 250);
    // Hidden before the event loop can run again, so the timer had no chance to fire and the Save
    // seen next comes from the hide itself.
    window.hide();
    QCOMPARE(eventTypes(events), QList<int>{UiPrefsEvent::Save});
    QCOMPARE(store.value(QStringLiteral("common/UiPrefs/Log/geometry")).toRect(), QRect(60, 70, 330, 250));

    // A new window under the same key reopens there.
    QWidget again;
    new WidgetUiPrefsKeeper(QString(), QStringLiteral("Log"), QSize(300, 200), QSize(), &again);
    again.show();
    QCOMPARE(again.geometry(), QRect(60, 70, 330, 250));
}

// The place to return to and the maximised flag are stored apart: closing a maximised window must
// leave the normal geometry as it was and record the state beside it.
void TestWidgetUiPrefsKeeper::maximisedKeepsNormalGeometry()
{
    TemporarySettingsStore store;
    {
        QWidget window;
        new WidgetUiPrefsKeeper(QStringLiteral("Work"), QStringLiteral("Main"), QSize(300, 200), QSize(), &window);
        window.show();
        window.setGeometry(30, 40, 350, 260);
        // The normal geometry must be in the store before the window is maximised; otherwise the
        // check after closing could not tell whether it was kept.
        QTRY_COMPARE(store.value(QStringLiteral("profile/Work/UiPrefs/Main/geometry")).toRect(), QRect(30, 40, 350, 260));
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        window.close();
    }
    QCOMPARE(store.value(QStringLiteral("profile/Work/UiPrefs/Main/geometry")).toRect(), QRect(30, 40, 350, 260));
    // Tests the one flag and not the whole number, since other state bits may be set along with
    // it.
    QVERIFY(Qt::WindowStates(store.value(QStringLiteral("profile/Work/UiPrefs/Main/windowState")).toInt())
                .testFlag(Qt::WindowMaximized));

    QWidget reopened;
    new WidgetUiPrefsKeeper(QStringLiteral("Work"), QStringLiteral("Main"), QSize(300, 200), QSize(), &reopened);
    reopened.show();
    QVERIFY(reopened.windowState().testFlag(Qt::WindowMaximized));
    // Leaving the maximised state must lead to the stored normal place, so the keeper has to
    // restore both and not just the state. The window system may take a moment, hence the QTRY.
    reopened.showNormal();
    QTRY_COMPARE(reopened.geometry(), QRect(30, 40, 350, 260));
}

// Two windows with the same sub key are open together, each under its own profile, and each takes
// the geometry stored for its profile.
void TestWidgetUiPrefsKeeper::profilesAreSeparate()
{
    TemporarySettingsStore store;
    store.setValue(QStringLiteral("profile/Work/UiPrefs/Rename/geometry"), QRect(20, 20, 300, 200));
    store.setValue(QStringLiteral("profile/Home/UiPrefs/Rename/geometry"), QRect(100, 120, 310, 210));
    QWidget work;
    QWidget home;
    new WidgetUiPrefsKeeper(QStringLiteral("Work"), QStringLiteral("Rename"), &work);
    new WidgetUiPrefsKeeper(QStringLiteral("Home"), QStringLiteral("Rename"), &home);
    work.show();
    home.show();
    QCOMPARE(work.geometry(), QRect(20, 20, 300, 200));
    QCOMPARE(home.geometry(), QRect(100, 120, 310, 210));
}

void TestWidgetUiPrefsKeeper::setSubKey()
{
    using namespace tst_widget_ui_prefs_keeper_cpp;
    TemporarySettingsStore store;
    store.setValue(QStringLiteral("common/UiPrefs/Second/geometry"), QRect(200, 150, 300, 220));
    QWidget window;
    auto* keeper = new WidgetUiPrefsKeeper(QString(), QStringLiteral("First"), QSize(250, 180), QSize(), &window);
    window.show();
    window.setGeometry(10, 20, 260, 190);
    QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
    // Setting the sub key already in use must do nothing. The move above has not been saved yet,
    // so a needless save would show up as an event here.
    keeper->setSubKey(QStringLiteral("First"));
    QCOMPARE(events.count(), 0);

    keeper->setSubKey(QStringLiteral("Second"));
    // The order matters: the window's present place is saved under the old key before the new key
    // is loaded. The other way round, "First" would receive the geometry of "Second".
    QCOMPARE(eventTypes(events), (QList<int>{UiPrefsEvent::Save, UiPrefsEvent::Load}));
    QCOMPARE(store.value(QStringLiteral("common/UiPrefs/First/geometry")).toRect(), QRect(10, 20, 260, 190));
    QCOMPARE(window.geometry(), QRect(200, 150, 300, 220));
    QCOMPARE(keeper->subKey(), QStringLiteral("Second"));
}

// A keeper must not bring a removed profile back by saving into it on close. QSettings() has to
// reach the same settings as the store, because the removal goes through it and the checks go
// through the store.
void TestWidgetUiPrefsKeeper::profileThatLeftTheStoreIsNotWrittenBack()
{
    TemporarySettingsStore store;
    // These entries make both profiles present in the store before their windows open.
    store.setValue(QStringLiteral("profile/Work/isActive"), QStringLiteral("true"));
    store.setValue(QStringLiteral("profile/Home/isActive"), QStringLiteral("true"));
    QWidget work;
    QWidget home;
    new WidgetUiPrefsKeeper(QStringLiteral("Work"), QStringLiteral("Main"), QSize(300, 200), QSize(), &work);
    new WidgetUiPrefsKeeper(QStringLiteral("Home"), QStringLiteral("Main"), QSize(300, 200), QSize(), &home);
    work.show();
    home.show();
    // "Work" is renamed to "Office" while its window is still open; then
    // both windows close.
    QSettings().remove(QStringLiteral("profile/Work"));
    store.setValue(QStringLiteral("profile/Office/isActive"), QStringLiteral("true"));
    // Gives the keeper a fresh change to save, so that the close really puts the rule to the test.
    work.setGeometry(30, 40, 350, 260);
    work.close();
    home.close();
    QVERIFY(!store.keys(QStringLiteral("profile")).join(' ').contains(QStringLiteral("Work/")));
    // The profile still in the store keeps its window's place.
    QVERIFY(store.contains(QStringLiteral("profile/Home/UiPrefs/Main/geometry")));
}

OC_TEST_MAIN(TestWidgetUiPrefsKeeper)
#include "tst_WidgetUiPrefsKeeper.moc"
