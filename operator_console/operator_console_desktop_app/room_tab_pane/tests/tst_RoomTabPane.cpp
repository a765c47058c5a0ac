/*
 * Checks the pane around the room lists: a single list without the permission to monitor chats,
 * and with it a splitter holding a talker and a monitor section, each under a header switch. The
 * tests change the permission, the rooms or the switches and read back the contents, the header
 * texts, the expanded states and the splitter boundary. What a pane remembers passes to the next
 * one through the settings store, which restart() keeps while it replaces the pane.
 */
#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/Actions.h"
#include "room_tab_pane/impl/RoomTabsSectionHeaderSwitch.h"

#include "OcTest.h"

#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include <QAction>
#include <QPointer>
#include <QTest>

#include <climits>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

class TestRoomTabPane : public QObject
{
    Q_OBJECT

private:
    // A new store for each test, so that switch states and boundaries stored by one test cannot
    // reach the next.
    std::unique_ptr<TemporarySettingsStore> m_store;
    std::unique_ptr<PaneWindow> m_pane;

    // Profile and name have to match what the sections store under, or the tests would read
    // defaults instead of the stored values.
    UiPrefs sectionPrefs() const { return UiPrefs(defaultProfile()->profileName(), "RoomTabsSectionHeaderSwitch"); }
    UiPrefs splitterPrefs() const { return UiPrefs(defaultProfile()->profileName(), "RoomTabsSplitter"); }
    // Looked up on each call, as restart() and a permission change replace the widgets. Valid only
    // while the pane shows the splitter.
    RoomTabsSectionWidget* talker() const { return m_pane->splitter()->talkerSectionWidget(); }
    RoomTabsSectionWidget* monitor() const { return m_pane->splitter()->monitorSectionWidget(); }
    // Destroys the pane (its sections store their state) and builds it again.
    void restart(bool canMonitorChats)
    {
        // The old pane must be gone before the new one is built. Assigning alone would construct
        // the new pane first, and it would read the settings before the old one had stored its
        // state.
        m_pane.reset();
        m_pane = std::make_unique<PaneWindow>(canMonitorChats);
        m_pane->show();
    }

private slots:
    void init()
    {
        m_store = std::make_unique<TemporarySettingsStore>();
        // Tests start without the monitor permission; those that need both sections call
        // restart(true) first.
        m_pane = std::make_unique<PaneWindow>(false);
        m_pane->show();
    }
    void cleanup()
    {
        // The pane goes before the store, because its sections write their state while they are
        // destroyed.
        m_pane.reset();
        m_store.reset();
    }

    void withoutMonitorPermissionOneListOfOwnChatsAndNothingStored()
    {
        m_pane->addRoom(1);
        m_pane->addRoom(2, RoomRelationType::Monitor);
        QVERIFY(m_pane->singleList() != nullptr);
        QVERIFY(findWidget<RoomTabsSectionHeaderSwitch>(m_pane->pane()) == nullptr);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1}));
        // Destroying the pane is the moment when state would be stored, so the keys are read only
        // afterwards.
        m_pane.reset();
        QVERIFY(m_store->keys().filter("UiPrefs").isEmpty());
    }

    void permissionChangeSwitchesContentAtOnceAndKeepsShortcuts()
    {
        m_pane->addRoom(1);
        m_pane->addRoom(2, RoomRelationType::Monitor);
        Actions* actions = m_pane->pane()->shortcutActions();
        QCOMPARE(m_pane->pane()->QWidget::actions().size(), 5);

        // Guarded, because the old content is first hidden and deleted only later, which the
        // waiting check below observes.
        QPointer<QWidget> oldContent = m_pane->pane()->contentWidget();
        m_pane->model()->myOperatorPermissions()->setMonitorChats(true);
        QVERIFY(m_pane->splitter() != nullptr);
        QVERIFY(oldContent->isHidden());
        QCOMPARE(m_pane->shownOrder(talker()->roomTabListWidget()), QList<qint64>({1}));
        QCOMPARE(m_pane->shownOrder(monitor()->roomTabListWidget()), QList<qint64>({2}));
        QTRY_VERIFY(oldContent.isNull());

        m_pane->model()->myOperatorPermissions()->setMonitorChats(false);
        QVERIFY(m_pane->singleList() != nullptr);
        QCOMPARE(m_pane->pane()->shortcutActions(), actions);
        // Still 5 after two switches: the shortcuts belong to the pane, not to its content, and
        // are not added again.
        QCOMPARE(m_pane->pane()->QWidget::actions().size(), 5);
    }

    void headersCountTheirRooms()
    {
        restart(true);
        QCOMPARE(talker()->headerSwitch()->text(), QString("My Chats"));
        QCOMPARE(monitor()->headerSwitch()->text(), QString("Monitored Chats"));
        m_pane->addRoom(1);
        m_pane->addRoom(2);
        Room* watched = m_pane->addRoom(3, RoomRelationType::Monitor);
        QCOMPARE(talker()->headerSwitch()->text(), QString("My Chats (2)"));
        QCOMPARE(monitor()->headerSwitch()->text(), QString("Monitored Chats (1)"));
        // One change of relation has to update both headers: talker goes from 2 to 3, and monitor
        // from 1 to 0, where the number in brackets disappears.
        watched->setRelationType(RoomRelationType::Talker);
        QCOMPARE(talker()->headerSwitch()->text(), QString("My Chats (3)"));
        QCOMPARE(monitor()->headerSwitch()->text(), QString("Monitored Chats"));
        for (qint64 id : {1, 2, 3})
            m_pane->model()->roomPool()->deleteRoom(id);
        QCOMPARE(talker()->headerSwitch()->text(), QString("My Chats"));
    }

    void firstStartExpandsBothAndSwitchStatesAreRemembered()
    {
        restart(true);
        QVERIFY(talker()->isExpanded());
        QVERIFY(monitor()->isExpanded());
        // INT_MIN means that no boundary has been stored yet.
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), INT_MIN);

        // Collapsing hides the list; without a stored boundary nothing moves.
        talker()->headerSwitch()->toggle();
        QVERIFY(!talker()->isExpanded());
        // The parent of the list is the viewport and the parent of that is the scroll area, which
        // is what gets hidden.
        QVERIFY(talker()->roomTabListWidget()->parentWidget()->parentWidget()->isHidden());
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), INT_MIN);
        monitor()->headerSwitch()->setChecked(false);

        restart(true);
        QVERIFY(!talker()->isExpanded());
        QVERIFY(!monitor()->isExpanded());
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), INT_MIN);
        // The default passed is true, so false can come only from a stored value.
        QCOMPARE(sectionPrefs().loadBool("talker-IsChecked", true), false);
        QCOMPARE(sectionPrefs().loadBool("monitor-IsChecked", true), false);
    }

    void storedBoundaryFollowsTheTalkerSection()
    {
        // Has to be saved before the restart, since the new splitter takes up the stored boundary
        // when it is built.
        splitterPrefs().saveInt("PreferableMasterExtent", 150);
        restart(true);
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), 150);
        talker()->headerSwitch()->toggle();
        // Collapsing the talker section sets the boundary to 0, and expanding it brings back the
        // 150.
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), 0);
        talker()->headerSwitch()->toggle();
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), 150);

        // The monitor section leaves the boundary alone.
        monitor()->headerSwitch()->toggle();
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), 150);

        // The 200 applies to the live splitter only: the talker section is collapsed before
        // restart() destroys the pane, so the store keeps 150.
        m_pane->splitter()->setBoundaryPosition(200);
        talker()->headerSwitch()->toggle();
        restart(true);
        // Stored only while the talker section was expanded: still 150.
        QCOMPARE(splitterPrefs().loadInt("PreferableMasterExtent", -1), 150);
        QVERIFY(!talker()->isExpanded());
        // The section starts collapsed again, so the position is 0 although 150 is stored for the
        // next time it expands.
        QCOMPARE(m_pane->splitter()->storedBoundaryPosition(), 0);
    }

    void newOwnChatExpandsBothSections()
    {
        restart(true);
        talker()->headerSwitch()->setChecked(false);
        monitor()->headerSwitch()->setChecked(false);
        // A monitored chat leaves both sections collapsed; only a chat of the operator's own opens
        // them.
        m_pane->addRoom(1, RoomRelationType::Monitor);
        QVERIFY(!talker()->isExpanded());
        QVERIFY(!monitor()->isExpanded());
        m_pane->addRoom(2);
        QVERIFY(talker()->isExpanded());
        QVERIFY(monitor()->isExpanded());

        talker()->headerSwitch()->setChecked(false);
        monitor()->headerSwitch()->setChecked(false);
        // A monitored room that becomes the operator's own counts as a new own chat too, although
        // no room is added.
        m_pane->model()->roomPool()->roomByRoomId(1)->setRelationType(RoomRelationType::Talker);
        QVERIFY(talker()->isExpanded());
        QVERIFY(monitor()->isExpanded());
    }

    void headerSwitchOutlivesItsTarget()
    {
        // Starts without a target, so the first change of state has no widget to show or hide and
        // must cope with that.
        RoomTabsSectionHeaderSwitch header(nullptr);
        header.setChecked(true);
        auto* target = new QWidget;
        header.setTarget(target);
        header.setChecked(false);
        QVERIFY(target->isHidden());
        // The header does not own its target. Once the widget is deleted, target() has to return
        // null, and the next change of state must not touch the old widget.
        delete target;
        QVERIFY(header.target() == nullptr);
        header.setChecked(true);
        QVERIFY(header.isChecked());
    }
};

OC_TEST_MAIN(TestRoomTabPane)

#include "tst_RoomTabPane.moc"
