/*
 * Tests how UiPrefs names, saves and loads settings, and how a stored window geometry is fitted to
 * the screens there are. Each test that saves makes a TemporarySettingsStore first, works through
 * a UiPrefs and then checks the store's keys, values or file directly. The placement rows call
 * WindowPlacement::place() with a made-up screen set, so their numbers do not depend on the
 * machine. The window tests go through real widgets and the primary screen instead.
 */
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "qtaux_widgets_base/ui_prefs/impl/WindowPlacement.h"

#include "MessageCapture.h"
#include "TemporarySettingsStore.h"

#include "OcTest.h"
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>

#include <sys/stat.h>

using ui_prefs_impl::ScreenSet;
using ui_prefs_impl::WindowPlacement;

namespace tst_ui_prefs_cpp {

// Two screens side by side: a primary 1920 x 1080 at (0, 0) with a 40 pixel
// panel at the bottom, and a 1280 x 1024 one left of it at (-1280, 200).
ScreenSet twoScreens()
{
    // The order counts: index 0 is the primary and index 1 the screen to its left, and the
    // "screen" column of the placement rows refers to these indexes. Only the primary's available
    // area differs from its full one, 1040 instead of 1080 high.
    ScreenSet set;
    set.geometries = {QRect(0, 0, 1920, 1080), QRect(-1280, 200, 1280, 1024)};
    set.availableGeometries = {QRect(0, 0, 1920, 1040), QRect(-1280, 200, 1280, 1024)};
    set.primaryIndex = 0;
    return set;
}

// The store's file as the disk has it: every write of the store puts a new
// file in its place.
ino_t fileNumber(const QString& path)
{
    // The keyword struct is needed here, because the function stat() hides the type of the same
    // name.
    struct stat facts
    {
    };
    // 0 stands for a file that could not be examined; the caller checks for it before comparing
    // numbers.
    return ::stat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_ino : 0;
}

} // namespace tst_ui_prefs_cpp

class TestUiPrefs : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void typedValues();
    void int64Lists_data();
    void int64Lists();
    void storeStaysOwnerOnly();
    void valueStoredAlreadyIsNotWrittenAgain_data();
    void valueStoredAlreadyIsNotWrittenAgain();
    void placement_data();
    void placement();
    void windowGeometryRoundTrip();
    void minimumFromInvalidHint();
    void childWidgetRefused();
};

// An empty profile selects the "common" branch, any other the "profile/<name>" branch. An empty
// sub key drops out together with its slash, so no key contains "//".
void TestUiPrefs::keys_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<QString>("key");

    QTest::newRow("shared") << ""
                            << ""
                            << "common/UiPrefs/flag";
    QTest::newRow("shared, sub key") << ""
                                     << "Main"
                                     << "common/UiPrefs/Main/flag";
    QTest::newRow("profile") << "Work"
                             << ""
                             << "profile/Work/UiPrefs/flag";
    QTest::newRow("profile, sub key") << "Work"
                                      << "Main"
                                      << "profile/Work/UiPrefs/Main/flag";
}

void TestUiPrefs::keys()
{
    QFETCH(QString, profile);
    QFETCH(QString, subKey);
    QFETCH(QString, key);

    TemporarySettingsStore store;
    const UiPrefs prefs(profile, subKey);
    QCOMPARE(prefs.key(QStringLiteral("flag")), key);
    prefs.saveBool(QStringLiteral("flag"), true);
    // Comparing the whole key list also shows that the save left nothing under a second key.
    QCOMPARE(store.keys(), QStringList{key});
    QCOMPARE(store.value(key).toBool(), true);
}

void TestUiPrefs::typedValues()
{
    TemporarySettingsStore store;
    const UiPrefs prefs(QStringLiteral("Work"), QStringLiteral("Visitors"));
    // Nothing is saved yet, so these two loads must hand back the defaults they were given.
    QCOMPARE(prefs.loadInt(QStringLiteral("i"), 7), 7);
    QCOMPARE(prefs.loadString(QStringLiteral("s"), QStringLiteral("d")), QStringLiteral("d"));
    prefs.saveBool(QStringLiteral("b"), true);
    prefs.saveInt(QStringLiteral("i"), -5);
    // 2 to the power of 40 does not fit into 32 bits, so a detour through int would show up here.
    prefs.saveInt64(QStringLiteral("i64"), Q_INT64_C(1) << 40);
    // In an INI file a bare comma separates list entries, so text with a comma has to survive as
    // one string.
    prefs.saveString(QStringLiteral("s"), QStringLiteral("text, with comma"));
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    prefs.saveByteArray(QStringLiteral("ba"), QByteArray("\x00\x01\xff", 3));
    QCOMPARE(prefs.loadBool(QStringLiteral("b"), false), true);
    QCOMPARE(prefs.loadInt(QStringLiteral("i"), 0), -5);
    QCOMPARE(prefs.loadInt64(QStringLiteral("i64"), 0), Q_INT64_C(1) << 40);
    QCOMPARE(prefs.loadString(QStringLiteral("s"), QString()), QStringLiteral("text, with comma"));
    QCOMPARE(prefs.loadByteArray(QStringLiteral("ba"), QByteArray()), QByteArray("\x00\x01\xff", 3));

    // Another profile keeps its own values.
    const UiPrefs other(QStringLiteral("Home"), QStringLiteral("Visitors"));
    QCOMPARE(other.loadInt(QStringLiteral("i"), 3), 3);
    // A value that does not convert gives the conversion's result.
    prefs.saveString(QStringLiteral("n"), QStringLiteral("not a number"));
    // The default 9 is for a missing key. This key exists, and its text converts to 0.
    QCOMPARE(prefs.loadInt(QStringLiteral("n"), 9), 0);
}

void TestUiPrefs::int64Lists_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("store");
    QTest::addColumn<QList<qint64>>("expected");

    // Must equal the default that int64Lists() passes to loadInt64List(). The rows expect it only
    // where a stored entry is no number; a missing key and an empty text both give an empty list.
    const QList<qint64> fallback{42};
    QTest::newRow("nothing stored") << "" << false << QList<qint64>();
    // The last number is above the 32-bit range, so the entries have to be read as 64-bit values.
    QTest::newRow("numbers") << "3,-1,5000000000" << true << QList<qint64>{3, -1, Q_INT64_C(5000000000)};
    // One bad entry discards the whole list; the 3 and the 5 are not kept.
    QTest::newRow("not a number") << "3,x,5" << true << fallback;
    QTest::newRow("hexadecimal is not base 10") << "1f" << true << fallback;
    QTest::newRow("empty list") << "" << true << QList<qint64>();
}

void TestUiPrefs::int64Lists()
{
    QFETCH(QString, stored);
    QFETCH(bool, store);
    QFETCH(QList<qint64>, expected);

    TemporarySettingsStore settings;
    const UiPrefs prefs(QStringLiteral("Columns"));
    if (store)
        prefs.saveString(QStringLiteral("widths"), stored);
    QCOMPARE(prefs.loadInt64List(QStringLiteral("widths"), {42}), expected);

    // Saving replaces whatever the row stored. The text form is plain base 10 joined by commas
    // without spaces, the same form the rows above feed in.
    prefs.saveInt64List(QStringLiteral("widths"), {10, -20, 30});
    QCOMPARE(settings.value(prefs.key(QStringLiteral("widths"))).toString(), QStringLiteral("10,-20,30"));
    QCOMPARE(prefs.loadInt64List(QStringLiteral("widths"), {}), (QList<qint64>{10, -20, 30}));
}

void TestUiPrefs::storeStaysOwnerOnly()
{
    TemporarySettingsStore store;
    // The file has to exist before its permissions mean anything, so one value is saved first.
    UiPrefs(QStringLiteral("Main")).saveInt(QStringLiteral("windowState"), 2);
    const QFileInfo file(store.settingsFile());
    QVERIFY(file.exists());
    // Masks out the owner's bits and compares the rest with none: 0600 passes, while 0640 or 0604
    // would fail.
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TestUiPrefs::valueStoredAlreadyIsNotWrittenAgain_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<bool>("written");

    // Contains a zero byte, so a comparison that stops there would take different arrays for
    // equal.
    const QByteArray bytes("\x00\x01\xff", 3);
    QTest::newRow("same int") << QVariant(192) << QVariant(192) << false;
    QTest::newRow("other int") << QVariant(192) << QVariant(193) << true;
    QTest::newRow("same bool") << QVariant(true) << QVariant(true) << false;
    QTest::newRow("other bool") << QVariant(true) << QVariant(false) << true;
    QTest::newRow("same int64") << QVariant(Q_INT64_C(1) << 40) << QVariant(Q_INT64_C(1) << 40) << false;
    QTest::newRow("same text") << QVariant(QStringLiteral("a, b")) << QVariant(QStringLiteral("a, b")) << false;
    // The comparison of texts has to respect case, or this change would be lost.
    QTest::newRow("text in other case") << QVariant(QStringLiteral("abc")) << QVariant(QStringLiteral("Abc")) << true;
    QTest::newRow("same bytes") << QVariant(bytes) << QVariant(bytes) << false;
    QTest::newRow("other bytes") << QVariant(bytes) << QVariant(bytes + 'x') << true;
    QTest::newRow("same geometry") << QVariant(QRect(10, 20, 300, 200)) << QVariant(QRect(10, 20, 300, 200)) << false;
    QTest::newRow("other geometry") << QVariant(QRect(10, 20, 300, 200)) << QVariant(QRect(10, 20, 301, 200))
                                    << true;
    // A load converts what is stored: the number loads the same either way.
    QTest::newRow("number as text, then the number") << QVariant(QStringLiteral("192")) << QVariant(192) << false;
    // "abc" also turns into 0, but by a failed conversion. Skipping the save would leave the text
    // in the store, so it must be written.
    QTest::newRow("text that is no number, then a number") << QVariant(QStringLiteral("abc")) << QVariant(0) << true;
}

void TestUiPrefs::valueStoredAlreadyIsNotWrittenAgain()
{
    using namespace tst_ui_prefs_cpp;
    QFETCH(QVariant, stored);
    QFETCH(QVariant, saved);
    QFETCH(bool, written);

    TemporarySettingsStore store;
    const UiPrefs prefs(QStringLiteral("Work"), QStringLiteral("RoomSplitter"));
    prefs.saveValue(QStringLiteral("value"), stored);
    // Taken after the first save, so that only the second one can change the number.
    const ino_t before = fileNumber(store.settingsFile());
    QVERIFY(before != 0);

    prefs.saveValue(QStringLiteral("value"), saved);
    // A write puts a new file in place and so changes the number; a skipped save leaves it alone.
    QCOMPARE(fileNumber(store.settingsFile()) != before, written);
    QVariant loaded = prefs.loadValue(QStringLiteral("value"), QVariant());
    // The store may hand the value back in another type, such as text for a number. Converting it
    // to the saved type first compares what a typed load would see, and holds for skipped saves
    // too.
    QVERIFY(loaded.convert(saved.metaType()));
    QCOMPARE(loaded, saved);
}

void TestUiPrefs::placement_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QSize>("defaultSize");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<int>("screen");

    const QMargins none;
    // Left, top, right, bottom: a title bar of 30 and borders of 4. Rectangles in the rows are
    // without the frame, but the frame has to fit on the screen as well.
    const QMargins frame(4, 30, 4, 4);
    // Centred in the available area, not the full screen: x = (1920 - 800) / 2 = 560 and y = (1040
    // - 600) / 2 = 220.
    QTest::newRow("nothing stored: default size centred")
        << QRect() << QSize(800, 600) << QSize(320, 200) << none << QRect(560, 220, 800, 600) << 0;
    // The framed window is 808 x 634 and is centred at (556, 203); adding the left 4 and the top
    // 30 gives (560, 233).
    QTest::newRow("nothing stored, with frame")
        << QRect() << QSize(800, 600) << QSize(320, 200) << frame << QRect(560, 233, 800, 600) << 0;
    QTest::newRow("stored inside")
        << QRect(100, 100, 500, 400) << QSize(800, 600) << QSize(320, 200) << none << QRect(100, 100, 500, 400) << 0;
    QTest::newRow("on the screen left of the primary")
        << QRect(-1200, 300, 500, 400) << QSize(800, 600) << QSize(320, 200) << none
        << QRect(-1200, 300, 500, 400) << 1;
    // The window is moved, not shrunk: x goes from -1300 to the screen's left edge -1280, y from
    // 150 to its top 200.
    QTest::newRow("sticks out left and top: edges aligned")
        << QRect(-1300, 150, 500, 400) << QSize(800, 600) << QSize(320, 200) << none
        << QRect(-1280, 200, 500, 400) << 1;
    // The frame stays inside too: x = 1920 - 4 - 500 = 1416 and y = 1040 - 4 - 400 = 636.
    QTest::newRow("sticks out right and bottom")
        << QRect(1600, 800, 500, 400) << QSize(800, 600) << QSize(320, 200) << frame
        << QRect(1416, 636, 500, 400) << 0;
    // The rectangle touches neither screen, so its position is given up but its size is kept: x =
    // (1920 - 500) / 2 = 710.
    QTest::newRow("monitor removed: centred on the primary")
        << QRect(4000, 100, 500, 400) << QSize(800, 600) << QSize(320, 200) << none << QRect(710, 320, 500, 400) << 0;
    // Larger than the screen in both directions, so it shrinks to the available 1280 x 1024 of the
    // screen it was on.
    QTest::newRow("too large for the screen")
        << QRect(-1280, 200, 1500, 1100) << QSize(800, 600) << QSize(320, 200) << none
        << QRect(-1280, 200, 1280, 1024) << 1;
    QTest::newRow("smaller than the minimum grows first")
        << QRect(10, 10, 50, 40) << QSize(800, 600) << QSize(320, 200) << none << QRect(10, 10, 320, 200) << 0;
    // The default size is 400 x 300 here, so the result cannot be mistaken for the minimum size or
    // the other rows' default.
    QTest::newRow("zero size counts as nothing stored")
        << QRect(300, 300, 0, 0) << QSize(400, 300) << QSize(320, 200) << none << QRect(760, 370, 400, 300) << 0;
    // A stored rectangle is any four ints a user wrote: edges beyond the
    // largest widget size count as nothing stored.
    const QRect centredDefault(560, 220, 800, 600);
    QTest::newRow("int32 edges") << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)) << QSize(800, 600)
                                 << QSize(320, 200) << none << centredDefault << 0;
    // What Qt reads of "@Rect(2147483637 0 500 400)": the right edge wraps.
    QTest::newRow("wrapped right edge") << QRect(QPoint(2147483637, 0), QPoint(-2147483160, 399)) << QSize(800, 600)
                                        << QSize(320, 200) << none << centredDefault << 0;
    QTest::newRow("far above") << QRect(100, -2000000000, 500, 400) << QSize(800, 600) << QSize(320, 200) << none
                               << centredDefault << 0;
    // Edges exactly at the limit still count as stored: the result is the window shrunk to the
    // primary's available area, not the centred default.
    QTest::newRow("at the largest widget size")
        << QRect(QPoint(-16777215, -16777215), QPoint(16777215, 16777215)) << QSize(800, 600) << QSize(320, 200)
        << none << QRect(0, 0, 1920, 1040) << 0;
}

void TestUiPrefs::placement()
{
    using namespace tst_ui_prefs_cpp;
    QFETCH(QRect, stored);
    QFETCH(QSize, defaultSize);
    QFETCH(QSize, minimumSize);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);
    QFETCH(int, screen);

    const WindowPlacement placement = WindowPlacement::place(stored, defaultSize, minimumSize, twoScreens(), frame);
    QCOMPARE(placement.geometry, expected);
    QCOMPARE(placement.screenIndex, screen);
}

void TestUiPrefs::windowGeometryRoundTrip()
{
    TemporarySettingsStore store;
    const UiPrefs prefs(QStringLiteral("Work"), QStringLiteral("Dialog"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // Nothing is stored yet, so this load has to use the default size and centre the window.
    prefs.loadWindowGeometry(QSize(300, 200), QSize(100, 100), &window);
    QCOMPARE(window.size(), QSize(300, 200));
    QCOMPARE(window.geometry().center(), available.center());

    // An offset from the available area keeps the rectangle on the screen whatever the panels are,
    // so loading it needs no correction.
    window.setGeometry(available.left() + 10, available.top() + 20, 250, 150);
    prefs.saveWindowGeometry(&window);
    QCOMPARE(store.value(QStringLiteral("profile/Work/UiPrefs/Dialog/geometry")).toRect(), window.geometry());
    // A fresh window can get this geometry only from the store.
    QWidget second;
    prefs.loadWindowGeometry(QSize(300, 200), QSize(100, 100), &second);
    QCOMPARE(second.geometry(), QRect(available.left() + 10, available.top() + 20, 250, 150));
}

void TestUiPrefs::minimumFromInvalidHint()
{
    TemporarySettingsStore store;
    const UiPrefs prefs(QStringLiteral("Tiny"));
    // Written past UiPrefs, so that a size far below the minimum is sure to be in the store.
    store.setValue(prefs.key(QStringLiteral("geometry")), QRect(5, 5, 10, 10));
    QWidget window;
    // A plain widget without a layout has no valid minimum size hint. This overload is given no
    // minimum either, so 320 x 200 has to step in and the stored 10 x 10 grows to it.
    QCOMPARE(window.minimumSizeHint(), QSize(-1, -1));
    prefs.loadWindowGeometry(&window);
    QCOMPARE(window.size(), QSize(320, 200));
}

void TestUiPrefs::childWidgetRefused()
{
    TemporarySettingsStore store;
    QWidget window;
    QWidget child(&window);
    child.setGeometry(1, 2, 3, 4);
    MessageCapture capture;
    const UiPrefs prefs(QStringLiteral("Child"));
    prefs.saveWindowGeometry(&child);
    prefs.loadWindowGeometry(&child);
    // One message from the save and one from the load.
    QCOMPARE(capture.texts().count(QStringLiteral("Window expected")), 2);
    // The load must leave the child where it is, and the refused save must not leave a key behind.
    QCOMPARE(child.geometry(), QRect(1, 2, 3, 4));
    QVERIFY(store.keys().isEmpty());
}

OC_TEST_MAIN(TestUiPrefs)
#include "tst_UiPrefs.moc"
