/*
 * Checks how the left tool bar follows and changes the current view, and how its login, dark mode
 * and billing buttons react to the model, the network and the configuration. Most tests drive the
 * ToolBarWindow built by init() and compare the checked tab button with the view context's index.
 * The saved view lives in the settings store, which is shared by the whole run, so init() resets
 * it for each test. The rendering test drops that window and builds its own, because the palette
 * must be in place before the tool bar exists.
 */
#include "LeftToolBarFixture.h"

#include "left_tool_bar/impl/ChatsButton.h"
#include "left_tool_bar/impl/LeftToolBarButtonStyle.h"
#include "left_tool_bar/impl/LeftToolBarIcons.h"
#include "left_tool_bar/impl/TabButtonsWidget.h"
#include "left_tool_bar/impl/ToolBarButtons.h"

#include "MessageCapture.h"
#include "ModelFixture.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"

#include "application_config_core/Profile.h"
#include "config/ViewConfig.h"
#include "palette_settings/PaletteConfig.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"

#include <QApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace left_tool_bar_test;
using namespace left_tool_bar_impl;

class TestLeftToolBar : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a setting saved by one test is still there for the
    // next.
    TemporarySettingsStore m_store;
    std::unique_ptr<ToolBarWindow> m_bar;

    TabButtonsWidget* tabs() const { return m_bar->innerWidget()->tabButtonsWidget(); }

    // The list follows the order of the tab buttons, where a button's position equals its view
    // index.
    QList<bool> checkedStates() const
    {
        QList<bool> states;
        for (MButton* button : tabs()->buttons())
            states << button->isChecked();
        return states;
    }

    // The expected states with one button checked: only(2) gives false, false, true, false, false.
    // The index must be from 0 to 4.
    static QList<bool> only(int index)
    {
        QList<bool> states(5, false);
        states[index] = true;
        return states;
    }

    // Reads the setting under the same profile, group and key that init() writes. The default of
    // -1 is no view index, so a missing value cannot pass for a saved view.
    int savedViewIndex() const
    {
        return UiPrefs(m_bar->viewContext()->profile()->profileName(), "LeftToolBarImpl").loadInt("CurrentViewIndex", -1);
    }

    // Finds the first direct child of the inner widget with the given type, or null if there is
    // none. Deeper descendants are not searched. dynamic_cast works here even for a button class
    // without Q_OBJECT.
    template <typename Button>
    Button* button() const
    {
        for (QObject* child : m_bar->innerWidget()->children()) {
            if (auto* found = dynamic_cast<Button*>(child))
                return found;
        }
        return nullptr;
    }

private slots:
    // The window is built but not shown; a test that needs it on screen shows it. Saving 0 clears
    // what an earlier test left, and does so before the test goes online, which is when the saved
    // view is loaded.
    void init()
    {
        m_bar = std::make_unique<ToolBarWindow>();
        UiPrefs(m_bar->viewContext()->profile()->profileName(), "LeftToolBarImpl").saveInt("CurrentViewIndex", 0);
    }
    void cleanup() { m_bar.reset(); }

    void buttonsSwitchViewsAndExactlyOneIsChecked()
    {
        QCOMPARE(checkedStates(), only(0));
        // Visits each view once in mixed order and ends on Chats, ready for the repeated click
        // below.
        for (int index : {3, 1, 4, 2, 0}) {
            tabs()->buttons().at(index)->click();
            QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), index);
            QCOMPARE(checkedStates(), only(index));
        }
        // The checked Chats button stays checked when clicked again.
        tabs()->buttons().at(0)->click();
        // A plain checkable button would turn itself off on the second click, leaving no view
        // checked.
        QCOMPARE(checkedStates(), only(0));
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 0);
    }

    void ctrlTCyclesThroughTheViews()
    {
        auto* shortcut = m_bar->toolBar()->findChild<QShortcut*>();
        QVERIFY(shortcut != nullptr);
        QCOMPARE(shortcut->key(), QKeySequence("Ctrl+T"));
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Events);
        // Emits the signal directly, so the test needs neither keyboard focus nor an active
        // window. Events is the last view, index 4, so the step wraps round to 0.
        emit shortcut->activated();
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 0);
        // Five steps make a full round: 1, 2, 3, 4 and back to 0.
        for (int i = 0; i < 5; ++i)
            emit shortcut->activated();
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 0);
        QCOMPARE(checkedStates(), only(0));
    }

    void newRoomSwitchesToChats()
    {
        // Leaves Chats first, so that the new room has a view to switch away from.
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Visitors);
        model_fixture::addRoom(m_bar->model(), 3);
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 0);
        QCOMPARE(checkedStates(), only(0));
    }

    void offlineRemembersTheViewAndOnlineRestoresIt()
    {
        m_bar->goOnline();
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Location);
        m_bar->goOffline();
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 0);
        // The view left behind, Location with index 3, is what gets saved, not the Chats view
        // shown while offline.
        QCOMPARE(savedViewIndex(), 3);
        m_bar->goOnline();
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 3);

        // Online to Away does not load the saved view again.
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Team);
        // The saved index is still 3, so staying on Team, index 1, proves that nothing was loaded.
        m_bar->goAway();
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 1);
    }

    // The saved index is a stored setting a user can edit: a number that is
    // no view brings back Chats.
    void aStoredIndexOutsideTheViewsGivesChats_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // 4 is the highest valid index and must be restored as it is; 5 is the first one that
        // falls back to 0.
        QTest::newRow("last view") << 4 << 4;
        QTest::newRow("one past the views") << 5 << 0;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("int32 max") << std::numeric_limits<int>::max() << 0;
        QTest::newRow("int32 min") << std::numeric_limits<int>::min() << 0;
    }

    void aStoredIndexOutsideTheViewsGivesChats()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        UiPrefs(m_bar->viewContext()->profile()->profileName(), "LeftToolBarImpl").saveInt("CurrentViewIndex", stored);
        // Set up before going online, because the warning comes while the stored index is being
        // loaded.
        MessageCapture capture;
        m_bar->goOnline();
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), shown);
        QCOMPARE(checkedStates(), only(shown));
        // The warning is expected just for the rows that fall back: 5 gives 0 and warns, 4 gives 4
        // and stays silent.
        QCOMPARE(capture.contains(QtWarningMsg, "Unexpected intValue:"), stored != shown);
    }

    void reconnectingLoadsTheViewSavedAtTheLastOffline()
    {
        m_bar->goOnline();
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Events);
        // Reconnecting neither leaves the Events view nor saves it, so the stored index is still
        // the 0 from init(). Logging in again loads that 0 and replaces the 4.
        m_bar->network()->setNetworkState(NetworkState::Reconnecting);
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 4);
        m_bar->network()->setNetworkState(NetworkState::LoggedIn);
        QCOMPARE(m_bar->viewContext()->currentViewIndex().value(), 0);
    }

    void splitModeChangeShowsChatsAndSavesIt()
    {
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Team);
        // Stores 2, which is neither the current view, 1, nor the expected 0, so the last check
        // can pass only if the change itself writes the setting.
        UiPrefs(m_bar->viewContext()->profile()->profileName(), "LeftToolBarImpl").saveInt("CurrentViewIndex", 2);
        Profile* profile = m_bar->viewContext()->profile();
        ViewConfig config = ViewConfig::getFrom(profile);
        // Flips whatever value the profile has, so a change is reported with either default.
        config.setSplitModeEnabled(!config.isSplitModeEnabled());
        config.saveTo(profile);
        QTRY_COMPARE(m_bar->viewContext()->currentViewIndex().value(), 0);
        QCOMPARE(savedViewIndex(), 0);
    }

    void loginButtonAnimatesWhileConnectingByTicks()
    {
        LoginButton* login = button<LoginButton>();
        QVERIFY(login != nullptr);
        LeftToolBarLoginButtonStyle* style = login->loginButtonStyle();
        const LeftToolBarIcons& icons = LeftToolBarIcons::instance();
        QCOMPARE(login->svgIcon(), icons.m_offline);
        QCOMPARE(style->iconColor(login), MPalette::fromObject(login)->red());

        m_bar->network()->setNetworkState(NetworkState::Connecting);
        QVERIFY(style->isAnimating());
        const SvgIcon first = login->svgIcon();
        // Either of the two connecting icons may come first, so the test notes which one it is and
        // expects it back after two ticks.
        QVERIFY(first == icons.m_connecting1 || first == icons.m_connecting2);
        QCOMPARE(style->iconColor(login), MPalette::fromObject(login)->skyBlue());
        // Ticks are called by hand, which spares the test from waiting for a timer.
        style->onAnimationTick();
        QVERIFY(login->svgIcon() != first);
        style->onAnimationTick();
        QCOMPARE(login->svgIcon(), first);

        m_bar->goOnline();
        QCOMPARE(login->svgIcon(), icons.m_online);
        QCOMPARE(style->iconColor(login), MPalette::fromObject(login)->green());
        // Under the mouse the colour is lighter.
        login->setAttribute(Qt::WA_UnderMouse, true);
        QCOMPARE(style->iconColor(login), MPalette::fromObject(login)->green().lighter(150));
        login->setAttribute(Qt::WA_UnderMouse, false);
        // Going online does not stop the animation at once: the next tick finds nothing to animate
        // and ends it.
        QVERIFY(style->isAnimating());
        style->onAnimationTick();
        QVERIFY(!style->isAnimating());
        QCOMPARE(login->svgIcon(), icons.m_online);

        m_bar->goAway();
        QCOMPARE(login->svgIcon(), icons.m_away);
        QCOMPARE(style->iconColor(login), MPalette::fromObject(login)->yellow());
    }

    void loginMenuHoldsThePresenceAndLoginActions()
    {
        LoginButton* login = button<LoginButton>();
        // The menu deletes itself some time after closing, so it is held by a QPointer and its end
        // is awaited.
        QPointer<QMenu> menu = login->openMenu();
        auto* core = fake_action_sets::coreActionsOf(m_bar->viewContext());
        // Five entries, counting the separator between the presence and the login actions.
        QCOMPARE(menu->actions().size(), 5);
        QCOMPARE(menu->actions().at(0), core->m_online);
        QCOMPARE(menu->actions().at(1), core->m_away);
        QVERIFY(menu->actions().at(2)->isSeparator());
        QCOMPARE(menu->actions().at(3), core->m_forceLogout);
        QCOMPARE(menu->actions().at(4), core->m_loginLogout);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QTRY_VERIFY(menu.isNull());
    }

    void darkModeButtonStoresTheInvertedFlagAndStopsFollowingTheSystem()
    {
        Profile* profile = m_bar->viewContext()->profile();
        PaletteConfig config = PaletteConfig::getFrom(profile);
        config.setDarkMode(false);
        config.setMode(true);
        config.saveTo(profile);
        DarkModeButton* darkMode = button<DarkModeButton>();
        // The tool tip names the mode that a click would bring, so it says dark while the light
        // palette is in use. The button follows the saved configuration, hence the wait.
        QTRY_COMPARE(darkMode->toolTip(), QString("Dark Mode"));
        QCOMPARE(darkMode->svgIcon(), Glyphs::crescent());

        darkMode->click();
        QVERIFY(PaletteConfig::getFrom(profile).isDarkMode());
        QVERIFY(!PaletteConfig::getFrom(profile).useSystemMode());
        QTRY_COMPARE(darkMode->toolTip(), QString("Light mode"));
        QCOMPARE(darkMode->svgIcon(), Glyphs::sun());
    }

    void billingButtonShowsWithADefaultBillingMessage()
    {
        m_bar->window()->show();
        BillingButton* billing = button<BillingButton>();
        // isHidden() tells whether the button itself was hidden, whatever the state of its
        // parents.
        QVERIFY(billing->isHidden());
        BillingMessageList messages;
        messages.append(BillingMessage(BillingMessageType::Custom, "custom"));
        // A Custom message alone does not bring up the button; a Default one in the list does.
        m_bar->model()->setBillingMessages(messages);
        QVERIFY(billing->isHidden());
        messages.append(BillingMessage(BillingMessageType::Default, "trial"));
        m_bar->model()->setBillingMessages(messages);
        QVERIFY(!billing->isHidden());
        QCOMPARE(billing->action(), fake_action_sets::globalActionsOf(m_bar->viewContext())->m_prices);
        // An empty list hides the button again.
        m_bar->model()->setBillingMessages(BillingMessageList());
        QVERIFY(billing->isHidden());
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        // The program style is application-wide, so it is set just once and the second palette row
        // finds it in place.
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            rendering::useProgramStyle();
        m_bar.reset();
        // Declared before the window is created and alive until the end of the test, so it
        // outlasts the window that paints with it.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        // The palette governs the window before the tool bar is built.
        auto* window = new QMainWindow;
        rendering::paintWithPalette(&palette, window);
        std::unique_ptr<ViewContext> viewContext(
            fake_action_sets::createViewContext(Config::instance()->profiles().first()));
        LeftToolBar* toolBar = LeftToolBar::create(viewContext.get(), window);
        window->addToolBar(Qt::LeftToolBarArea, toolBar);
        window->resize(200, 480);

        Room* room = model_fixture::addRoom(viewContext->model(), 1);
        room->setNewIncomingMessagesCount(12);
        // The count of 12 was set without an announcement; this event, with message id 1 and room
        // id 1, makes the badge take it up.
        viewContext->model()->emitModelEvent(TextMessageCreatedModelEvent(1, 1));
        room->setTypingNickNames("Ann");
        BillingMessageList messages;
        messages.append(BillingMessage(BillingMessageType::Default, "trial"));
        viewContext->model()->setBillingMessages(messages);
        viewContext->model()->setMyPresenceStatus(OperatorPresenceStatus::Online);
        fake_action_sets::networkOf(viewContext.get())->setNetworkState(NetworkState::LoggedIn);

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage image = toolBar->grab().toImage();
        // The picture is already taken. The window goes before the view context its tool bar was
        // created with, and before the check that may leave the function.
        delete window;
        QVERIFY(image.save(Screenshots::pngPath(dark ? "left_tool_bar_dark" : "left_tool_bar_light")));
    }
};

OC_TEST_MAIN(TestLeftToolBar)

#include "tst_LeftToolBar.moc"
