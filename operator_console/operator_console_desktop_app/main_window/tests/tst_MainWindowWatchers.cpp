/*
 * Checks the small watcher objects that tie a main window to its profile, its rooms and the
 * operator's permissions, and the resources the window needs. Each test gets a new context and
 * bare window, creates the one watcher it is about as a child of that window, and then changes
 * settings or model data. Results that come through the profile are awaited, while room counters
 * are compared at once. The settings live in the default profile, which the tests share, so a test
 * first stores the value it starts from.
 */
#include "MainWindowFixture.h"

#include "main_window/impl/MainWindowResources.h"
#include "main_window/impl/MainWindowWatchers.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"
#include "config/EventsConfig.h"
#include "config/RoomTabPaneConfig.h"
#include "model_core/MyOperatorPermissions.h"
#include "palette_settings/PaletteConfig.h"
#include "view_context/CurrentViewIndex.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace main_window_test;

class TestMainWindowWatchers : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    // Declared after the context so that it is destroyed first; cleanup() keeps the same order,
    // because the window and its watchers refer to the context.
    std::unique_ptr<BareMainWindow> m_window;

    ViewContext* context() { return m_context.get(); }

    static void setDarkMode(bool dark)
    {
        PaletteConfig config = PaletteConfig::getFrom(defaultProfile());
        config.setDarkMode(dark);
        config.saveTo(defaultProfile());
    }

    // Reads, changes and saves the whole section, so its other fields survive. Saving also makes
    // the profile announce an update, which the permission test counts.
    static void setAutoAcceptEnabled(bool enabled)
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(defaultProfile());
        config.setAcceptVisitorCallsAutomaticallyEnabled(enabled);
        config.saveTo(defaultProfile());
    }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        m_window = std::make_unique<BareMainWindow>(context());
    }

    void cleanup()
    {
        m_window.reset();
        m_context.reset();
    }

    void resourcesAreCompiledIn()
    {
        const auto& resources = main_window_impl::MainWindowResources::instance();
        QVERIFY(!resources.mainWindowIcon().isNull());
        QVERIFY(!resources.aboutDialogHeader().isNull());
        // The plain language code "zh" has to be mapped to the regional file name zh_CN.
        QCOMPARE(main_window_impl::MainWindowResources::qtTranslationPath("zh"),
                 QStringLiteral(":/main_window/qtbase_zh_CN.qm"));
        for (const char* code : {"de", "ru", "zh"})
            QVERIFY2(QFile::exists(main_window_impl::MainWindowResources::qtTranslationPath(code)), code);
        // English has no translation file, since Qt's own texts are already English.
        QVERIFY(!QFile::exists(main_window_impl::MainWindowResources::qtTranslationPath("en")));
    }

    void darkIconTakesThePanelColourAndWhiteDots()
    {
        const QByteArray light = "<rect fill=\"#FFFFFF\"/><circle fill=\"#010101\"/>";
        // In light mode the image comes back unchanged, even though a panel colour is passed.
        QCOMPARE(main_window_impl::PaletteConfigWatcher::windowIconSvg(light, false, QColor("#202020")), light);
        // The white background becomes #202020 and the #010101 dots become white. As the dots end
        // up in the background's former colour, they must not be mistaken for background and
        // recoloured as well.
        QCOMPARE(main_window_impl::PaletteConfigWatcher::windowIconSvg(light, true, QColor("#202020")),
                 QByteArray("<rect fill=\"#202020\"/><circle fill=\"#ffffff\"/>"));
    }

    void paletteFollowsTheProfileAndGoesWithTheWindow()
    {
        setDarkMode(false);
        new main_window_impl::PaletteConfigWatcher(context(), m_window.get());
        // The window must have a palette of its own here, not the shared default one. Its parent
        // is the profile, so destroying the window does not delete it through Qt's parent and
        // child ownership.
        MPalette* palette = MPalette::fromObject(m_window.get());
        QVERIFY(palette != MPalette::defaultPalette());
        QCOMPARE(palette->parent(), defaultProfile());
        QVERIFY(!palette->isDark());
        QVERIFY(!m_window->windowIcon().isNull());

        QSignalSpy rebuilt(palette, &MPalette::changed);
        setDarkMode(true);
        QTRY_COMPARE(rebuilt.count(), 1);
        QVERIFY(palette->isDark());

        changeSection<EventsConfig>([](EventsConfig& events) { events.setNotificationsCorner(2); });
        // A change in another settings section must not rebuild the palette, so the count stays at
        // the one rebuild caused by dark mode.
        QCOMPARE(rebuilt.count(), 1);

        // Since the profile is the parent, only an explicit release tied to the window's end can
        // clear this pointer. Without it each closed window would leave a palette in the profile.
        QPointer<MPalette> guard(palette);
        m_window.reset();
        QTRY_VERIFY(guard.isNull());
    }

    void currentChatsCountStaysAtZeroWhileChatsAreShown()
    {
        new main_window_impl::RoomsIncomingMessagesWatcher(context(), m_window.get());
        loadConsoleState(context(), 500);
        Room* current = addRoom(context(), 5);
        Room* other = addRoom(context(), 6);
        context()->setCurrentRoomId(5);
        QTRY_COMPARE(context()->currentRoomId(), qint64(5));

        addMessage(current, 1, 77, TextMessageType::Visitor);
        addMessage(other, 2, 77, TextMessageType::Visitor);
        // The message to the current room leaves its count at 0 while the chats view is shown; the
        // same kind of message to the other room counts as 1.
        QCOMPARE(current->newIncomingMessagesCount(), qint64(0));
        QCOMPARE(other->newIncomingMessagesCount(), qint64(1));

        // Being the current room is not enough: with another view in front, its next message is
        // counted. Returning to the chats view sets the current room back to 0 and leaves the
        // other room at 1.
        context()->setCurrentView(CurrentViewIndex::Visitors);
        addMessage(current, 3, 77, TextMessageType::Visitor);
        QCOMPARE(current->newIncomingMessagesCount(), qint64(1));
        context()->setCurrentView(CurrentViewIndex::Chats);
        QCOMPARE(current->newIncomingMessagesCount(), qint64(0));
        QCOMPARE(other->newIncomingMessagesCount(), qint64(1));
    }

    void autoAcceptPermissionIsCopiedIntoTheSettings()
    {
        setAutoAcceptEnabled(true);
        QTRY_VERIFY(RoomTabPaneConfig::getFrom(defaultProfile()).acceptVisitorCallsAutomaticallyEnabled());
        // Lets notifications still pending from the save above run before the spy exists;
        // otherwise they would be counted as writes by the watcher.
        QTest::qWait(0);
        QSignalSpy updates(defaultProfile(), &Profile::profileUpdated);
        new main_window_impl::MyOperatorPermissionsWatcher(context(), m_window.get());
        // Permissions are off until the login: the stored true is written back as false.
        QTRY_COMPARE(updates.count(), 1);
        QVERIFY(!RoomTabPaneConfig::getFrom(defaultProfile()).acceptVisitorCallsAutomaticallyEnabled());

        context()->model()->myOperatorPermissions()->setAutoAcceptChats(true);
        // One write came from creating the watcher and one from the granted permission, which
        // makes 2.
        QTRY_COMPARE(updates.count(), 2);
        QVERIFY(RoomTabPaneConfig::getFrom(defaultProfile()).acceptVisitorCallsAutomaticallyEnabled());

        // A permission that has nothing to do with automatic acceptance must not cause a third
        // write.
        context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        QTest::qWait(0);
        QCOMPARE(updates.count(), 2);
    }
};

OC_TEST_MAIN(TestMainWindowWatchers)
#include "tst_MainWindowWatchers.moc"
