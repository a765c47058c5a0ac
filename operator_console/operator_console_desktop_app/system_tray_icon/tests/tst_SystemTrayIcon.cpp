/*
 * Checks the tray icon from outside: the tests steer network, presence, visitors and options, then
 * look at the tool tip, menu and picture. Two means of checking work together. A fresh IconDrawer
 * gives the picture that fits the state, and the cacheKey of the icon tells whether it was set
 * again, since each newly made picture has its own key. Each test gets a new view context from
 * init, but TwinkTimer and TrayIcons are shared by the whole process.
 */
#include "system_tray_icon/SystemTrayIcon.h"
#include "system_tray_icon/impl/IconDrawer.h"
#include "system_tray_icon/impl/TrayIcons.h"
#include "system_tray_icon/impl/TwinkTimer.h"

#include "view_context/ViewContext.h"

#include "FakeActionSets.h"
#include "ModelFixture.h"
#include "OcTest.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "config/LoginConfig.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"

#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace fake_action_sets;
using namespace system_tray_icon_impl;

class TestSystemTrayIcon : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the window goes first, then the view context the
    // icon points to, and the store last.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_viewContext;
    std::unique_ptr<QObject> m_window;

    Profile* profile() const { return m_viewContext->profile(); }

    // A plain QObject takes the main window's place as parent. Calling this again in one test
    // replaces the window, and the icon returned earlier goes with it.
    SystemTrayIcon* createIcon()
    {
        m_window = std::make_unique<QObject>();
        return SystemTrayIcon::create(m_viewContext.get(), m_window.get());
    }

    // Drawn from the state alone; it does not tell whether the icon itself was updated.
    QImage drawn() const { return IconDrawer(m_viewContext.get()).image(); }

    // The size must equal IconDrawer's own 64 × 64 for the pixel comparisons to hold.
    static QImage picture(const SvgIcon& icon) { return icon.toImage(QSize(64, 64), Qt::IgnoreAspectRatio); }

    // Monitoring and the LoggedIn state are both needed for a number to be shown. Ids run from 1:
    // with (3, 2), visitors 1 to 3 are on the site and 4 and 5 are not.
    void logInWithVisitors(int onSite, int offSite)
    {
        m_viewContext->model()->visitorPool()->setVisitorMonitoringOn();
        networkOf(m_viewContext.get())->setNetworkState(NetworkState::LoggedIn);
        for (int i = 0; i < onSite + offSite; ++i)
            model_fixture::addVisitor(m_viewContext->model(), i + 1, i < onSite);
    }

    void setShowVisitorCount(bool show)
    {
        GeneralConfig config = GeneralConfig::getFrom(profile());
        config.setShowNumberOfVisitorsInSystemTrayIcon(show);
        config.saveTo(profile());
    }

private slots:
    void init()
    {
        m_viewContext.reset(createViewContext(Config::instance()->profiles().first()));
        setShowVisitorCount(true);
    }
    void cleanup()
    {
        // The icon uses the view context by a bare pointer, so it goes first.
        m_window.reset();
        m_viewContext.reset();
    }

    void beforeLoginOfflinePictureAndToolTip()
    {
        LoginConfig login = LoginConfig::getFrom(profile());
        login.setCompanyLogin("acme");
        login.setOperatorLogin("ann");
        login.saveTo(profile());
        // Created after the logins are saved, so its first adjust already shows them.
        SystemTrayIcon* icon = createIcon();
        QCOMPARE(drawn(), picture(TrayIcons::instance().m_offline));
        QCOMPARE(icon->toolTip(), QString("Quorvane Console %1\r\nAccount Name: acme\r\nOperator Login: ann\r\n"
                                          "Status: Offline")
                                      .arg(Config::instance()->applicationVersion().toMajorMinorPatchString()));
    }

    void securedSuffixFollowsTheSecureSession()
    {
        SystemTrayIcon* icon = createIcon();
        SteerableNetwork* network = networkOf(m_viewContext.get());
        // The status is the fourth line of the tool tip, index 3; value gives an empty string if
        // there are fewer lines.
        const auto statusLine = [icon] { return icon->toolTip().split("\r\n").value(3); };
        network->setSslSecured(true);
        network->setNetworkState(NetworkState::LoggedIn);
        m_viewContext->model()->setMyPresenceStatus(OperatorPresenceStatus::Online);
        QCOMPARE(statusLine(), QString("Status: Online (Secured)"));

        // Offline after a secured login: the suffix stays until the next
        // attempt clears the flag. In the network's order: the attempt
        // announces the lookup of the chat servers, then clears the flag,
        // which the next blink of the icon shows.
        network->setNetworkState(NetworkState::SteadyOffline);
        QCOMPARE(statusLine(), QString("Status: Offline (Secured)"));
        network->setNetworkState(NetworkState::GettingChatWebConfig);
        // The flag is still set when the state event redraws the tool tip.
        QVERIFY2(statusLine().contains("(Secured)"), qPrintable(statusLine()));
        network->setSslSecured(false);
        // The lookup state connected the icon to the blink clock. The macro runs the event loop
        // while it waits, so a tick of the 300 ms timer can redraw the tool tip.
        QTRY_VERIFY2(!statusLine().contains("Secured"), qPrintable(statusLine()));

        // A lookup that finds no chat server with secure addresses clears
        // the flag before going offline.
        network->setSslSecured(true);
        network->setNetworkState(NetworkState::LoggedIn);
        QVERIFY(statusLine().contains("(Secured)"));
        // Cleared first, so the redraw on the state change already finds it false and no waiting
        // is needed.
        network->setSslSecured(false);
        network->setNetworkState(NetworkState::SteadyOffline);
        QCOMPARE(statusLine(), QString("Status: Offline"));
    }

    // The three connecting states are left out, as their picture depends on the blink phase; the
    // blinking test handles Connecting.
    void pictureByNetworkStateAndPresence_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("picture");
        QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << false << "offline";
        QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << false << "offline";
        QTest::newRow("logged in") << int(NetworkState::LoggedIn) << false << "online";
        QTest::newRow("logged in, away") << int(NetworkState::LoggedIn) << true << "away";
        QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << false << "online";
        QTest::newRow("reconnecting, away") << int(NetworkState::Reconnecting) << true << "away";
    }

    void pictureByNetworkStateAndPresence()
    {
        QFETCH(int, state);
        QFETCH(bool, away);
        QFETCH(QString, picture);
        // Without visitor monitoring no number takes the picture's place.
        networkOf(m_viewContext.get())->setNetworkState(NetworkState(state));
        m_viewContext->model()->setMyPresenceStatus(away ? OperatorPresenceStatus::Away
                                                         : OperatorPresenceStatus::Online);
        const TrayIcons& icons = TrayIcons::instance();
        const SvgIcon& expected = picture == "offline" ? icons.m_offline
            : picture == "online"                      ? icons.m_online
                                                       : icons.m_away;
        // The fetched string hides the function of the same name, hence this->.
        QCOMPARE(drawn(), this->picture(expected));
    }

    // Ticks are made by calling onService directly, so the test need not wait for the timer.
    void connectingBlinksByTicksAndStopsWhenLoggedIn()
    {
        SystemTrayIcon* icon = createIcon();
        TwinkTimer* clock = TwinkTimer::instance();
        networkOf(m_viewContext.get())->setNetworkState(NetworkState::Connecting);
        const TrayIcons& icons = TrayIcons::instance();
        // Three ticks show both phases whatever the first one is; the shared clock may have been
        // left in either by an earlier test.
        for (int tick = 0; tick < 3; ++tick) {
            // A changed key means that setIcon got a newly drawn picture.
            const qint64 before = icon->icon().cacheKey();
            clock->onService();
            QVERIFY(icon->icon().cacheKey() != before);
            QCOMPARE(drawn(), picture(clock->phase() ? icons.m_connecting1 : icons.m_connecting2));
        }
        QVERIFY(clock->isRunning());
        networkOf(m_viewContext.get())->setNetworkState(NetworkState::LoggedIn);
        QCOMPARE(drawn(), picture(icons.m_online));
        const qint64 still = icon->icon().cacheKey();
        // The icon no longer listens, so this tick leaves it alone; finding no listener, the clock
        // then stops its timer.
        clock->onService();
        QCOMPARE(icon->icon().cacheKey(), still);
        // Nobody blinks: the clock wakes nobody any more.
        QVERIFY(!clock->isRunning());
    }

    void visitorBadgeReplacesThePicture()
    {
        SystemTrayIcon* icon = createIcon();
        logInWithVisitors(3, 2);
        IconDrawer drawer(m_viewContext.get());
        QCOMPARE(drawer.numberOfVisitors(), 3);
        QImage image = drawer.image();
        // The centred text leaves the corner free, so this pixel shows the background, dark green
        // for online.
        QCOMPARE(image.pixelColor(0, 0), QColor(0x234809));
        QVERIFY(image != picture(TrayIcons::instance().m_online));

        m_viewContext->model()->setMyPresenceStatus(OperatorPresenceStatus::Away);
        QCOMPARE(drawn().pixelColor(0, 0), QColor(0x473B00));

        // Switching the option off shows the plain picture at once.
        const qint64 before = icon->icon().cacheKey();
        setShowVisitorCount(false);
        // Polls, as the picture changes when the profile's update reaches the icon.
        QTRY_VERIFY(icon->icon().cacheKey() != before);
        QCOMPARE(IconDrawer(m_viewContext.get()).numberOfVisitors(), -1);
        QCOMPARE(drawn(), picture(TrayIcons::instance().m_away));
    }

    void unchangedVisitorCountRedrawsNothing()
    {
        SystemTrayIcon* icon = createIcon();
        logInWithVisitors(2, 0);
        const qint64 before = icon->icon().cacheKey();
        // An off-site visitor leaves the count at 2, so onVisitorCountMayHaveChanged returns
        // early; the on-site one after it makes 3 and brings a new picture.
        model_fixture::addVisitor(m_viewContext->model(), 100, false);
        QCOMPARE(icon->icon().cacheKey(), before);
        model_fixture::addVisitor(m_viewContext->model(), 101, true);
        QVERIFY(icon->icon().cacheKey() != before);
    }

    void aVisitorListOnItsWayIsDrawnOnceComplete()
    {
        SystemTrayIcon* icon = createIcon();
        logInWithVisitors(1, 0);
        const qint64 before = icon->icon().cacheKey();
        VisitorPool* pool = m_viewContext->model()->visitorPool();
        // Between start and end the pool counts as loading, so the three arrivals do not redraw.
        // The end event compares 1 + 3 = 4 with the stored 1 and draws.
        pool->onStartVisitorPoolLoading(3);
        for (int id : {10, 11, 12})
            model_fixture::addVisitor(m_viewContext->model(), id, true);
        QCOMPARE(icon->icon().cacheKey(), before);
        pool->onEndVisitorPoolLoading();
        QVERIFY(icon->icon().cacheKey() != before);
        QCOMPARE(IconDrawer(m_viewContext.get()).numberOfVisitors(), 4);
        // Compares what the icon really holds; both sides are brought to one format, since QImage
        // takes pictures in different formats as unequal.
        QCOMPARE(icon->icon().pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn().convertToFormat(QImage::Format_ARGB32));
    }

    void noVisitorsShowsZero()
    {
        logInWithVisitors(0, 0);
        IconDrawer drawer(m_viewContext.get());
        // Zero is a count to show, unlike -1, which means no number.
        QCOMPARE(drawer.numberOfVisitors(), 0);
        const QImage badge = drawer.badgeImage("0", QColor(0x58FF00), QColor(0x234809));
        bool hasText = false;
        // Looks for one pixel of the pure text colour, as smoothed edges blend with the
        // background; the first hit ends both loops.
        for (int y = 0; y < badge.height() && !hasText; ++y) {
            for (int x = 0; x < badge.width() && !hasText; ++x)
                hasText = badge.pixelColor(x, y) == QColor(0x58FF00);
        }
        QVERIFY(hasText);
    }

    // The second column is how often the show/hide action must fire; Context alone expects none.
    void clicksShowOrHideButTheMenuRequestDoesNot_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("triggers");
        QTest::newRow("context") << int(QSystemTrayIcon::Context) << 0;
        QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << 1;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 1;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << 1;
    }

    void clicksShowOrHideButTheMenuRequestDoesNot()
    {
        QFETCH(int, reason);
        QFETCH(int, triggers);
        SystemTrayIcon* icon = createIcon();
        QSignalSpy spy(windowActionsOf(m_viewContext.get())->m_showHide, &QAction::triggered);
        // Signals are public in Qt, so a click can be sent without a real tray.
        emit icon->activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(spy.count(), triggers);
    }

    void menuHoldsTheSharedActions()
    {
        SystemTrayIcon* icon = createIcon();
        QStringList entries;
        for (QAction* action : icon->contextMenu()->actions())
            entries << (action->isSeparator() ? "-" : action->text());
        QCOMPARE(entries, QStringList({"Options", "-", "Check for New Version", "-", "Login", "-", "My Status", "-", "Show Operator Console", "Close", "-", "Exit"}));
        // Index 6 counts the separators too. Comparing pointers proves that the submenu holds the
        // shared actions and not copies with the same text.
        QMenu* status = icon->contextMenu()->actions().at(6)->menu();
        QCOMPARE(status->actions(), QList<QAction*>({coreActionsOf(m_viewContext.get())->m_online, coreActionsOf(m_viewContext.get())->m_away}));
        QCOMPARE(icon->contextMenu()->actions().at(9), windowActionsOf(m_viewContext.get())->m_close);
    }

    void rendering()
    {
        // Offline, the two connecting pictures, online, away, and two badges.
        const TrayIcons& icons = TrayIcons::instance();
        IconDrawer drawer(m_viewContext.get());
        const QList<QImage> images{picture(icons.m_offline), picture(icons.m_connecting1),
                                   picture(icons.m_connecting2), picture(icons.m_online), picture(icons.m_away),
                                   drawer.badgeImage("7", QColor(0x58FF00), QColor(0x234809)),
                                   drawer.badgeImage("128", QColor(0xFFDA00), QColor(0x473B00))};
        // Each picture takes 72 pixels, 64 and a gap of 8, after a first gap of 8: seven make 7 ×
        // 72 + 8 = 512.
        QImage sheet(images.size() * 72 + 8, 80, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0x60, 0x60, 0x60));
        QPainter painter(&sheet);
        for (int i = 0; i < images.size(); ++i)
            painter.drawImage(8 + i * 72, 8, images.at(i));
        // The painter must let go of the image before it is saved.
        painter.end();
        QVERIFY(sheet.save(Screenshots::pngPath("system_tray_icon_pictures")));
    }
};

OC_TEST_MAIN(TestSystemTrayIcon)

#include "tst_SystemTrayIcon.moc"
