/*
 * Tests the accept or join button of a room's tab in a real window: its look by status and
 * relation, the blinking style, and acceptance by click or by itself. Each test gets a new pane,
 * changes rooms and permissions on its model and reads the button back. Acceptances are counted
 * from the command-sent events; automatic ones are sent only once the event loop turns, so those
 * tests wait for them.
 */
#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/AcceptCallButton.h"

#include "OcTest.h"
#include "RenderingHost.h"

#include "model_core/model_events/ModelEvent.h"

#include "qtaux_gui/MPalette.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

class TestAcceptCallButton : public QObject
{
    Q_OBJECT

private:
    // Declared before the pane and so destroyed after it; the pane's sections and splitter still
    // save their state in their destructors.
    TemporarySettingsStore m_store;
    std::unique_ptr<PaneWindow> m_pane;

    // The relation picks the list to search, so it must be the room's present one. Monitor needs
    // the pane with two sections, which init() sets up by allowing monitoring.
    AcceptCallButton* button(qint64 roomId, RoomRelationType relation = RoomRelationType::Talker) const
    {
        RoomTabListWidget* list = relation == RoomRelationType::Talker
            ? m_pane->talkerList()
            : m_pane->splitter()->monitorSectionWidget()->roomTabListWidget();
        return list->roomTabByRoomId(roomId)->acceptCallButton();
    }
    // The tests call this before adding a room, so that the button is built with both values
    // already in force.
    void setAutoAccept(bool permission, bool option)
    {
        m_pane->model()->myOperatorPermissions()->setAutoAcceptChats(permission);
        changeSection<RoomTabPaneConfig>([option](RoomTabPaneConfig& c) { c.setAcceptVisitorCallsAutomatically(option); });
    }

private slots:
    void init()
    {
        m_pane = std::make_unique<PaneWindow>(true);
        m_pane->show();
    }
    void cleanup()
    {
        // The pane goes first, so that it does not react to the reset. The option lives in the
        // shared configuration and would leak into the next test, while the permission goes with
        // the pane's model.
        m_pane.reset();
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setAcceptVisitorCallsAutomatically(false); });
    }

    void stateFollowsStatusAndRelation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("relation");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("blinks");
        // The numbers are cast back to the enums in the test, and the row names tell them apart: 2
        // and 1 is a calling talker. The relation matters only for a regular room, as a calling
        // one can be accepted in either list.
        QTest::newRow("calling talker") << 2 << 1 << true << "Accept Call"
                                        << "Accept this call" << true;
        QTest::newRow("missed talker") << 3 << 1 << true << "Accept Call"
                                       << "Accept this call" << true;
        QTest::newRow("calling monitor") << 2 << 2 << true << "Accept Call"
                                         << "Accept this call" << true;
        QTest::newRow("regular monitor") << 1 << 2 << true << "Join Chat"
                                         << "Join this Chat" << false;
        QTest::newRow("regular talker") << 1 << 1 << false << "Join Chat"
                                        << "Join this Chat" << false;
    }

    void stateFollowsStatusAndRelation()
    {
        QFETCH(int, status);
        QFETCH(int, relation);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, blinks);
        m_pane->addRoom(1, RoomRelationType(relation), RoomStatus(status));
        AcceptCallButton* accept = button(1, RoomRelationType(relation));
        // Reads the button's own hidden flag, not isVisible(), because a newly added tab is itself
        // shown only at the next turn of the event loop.
        QCOMPARE(!accept->isHidden(), visible);
        QCOMPARE(accept->text(), text);
        QCOMPARE(accept->toolTip(), toolTip);
        QCOMPARE(accept->buttonStyle() == AcceptCallButtonBlinkStyle::instance(), blinks);
        // The comparison above only rules out the blinking style; this one settles which style is
        // used instead.
        if (!blinks)
            QCOMPARE(accept->buttonStyle(), AcceptCallButtonNoBlinkStyle::instance());
    }

    void blinkColoursPerPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("on");
        QTest::addColumn<QColor>("off");
        QTest::newRow("light") << false << QColor(0xFF, 0xD0, 0x80) << QColor(0x80, 0xD0, 0xFF);
        // The fourth number is alpha: 0x60 is 96 of 255, so the dark palette's colours are about
        // 38% opaque.
        QTest::newRow("dark") << true << QColor(0xFF, 0x80, 0x00, 0x60) << QColor(0x00, 0x80, 0xFF, 0x60);
    }

    void blinkColoursPerPalette()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, on);
        QFETCH(QColor, off);
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        QWidget host;
        MPalette::attach(&palette, &host);
        MButton probe(&host);
        AcceptCallButtonBlinkStyle* blink = AcceptCallButtonBlinkStyle::instance();
        QCOMPARE(blink->blinkTimer()->interval(), 400);
        QVERIFY(blink->blinkTimer()->isActive());
        QSignalSpy changed(blink, &MButtonStyleBase::changed);
        // The style is shared and its timer may have ticked before, so the starting phase is
        // unknown. The test reads it and expects the colours to swap: if it starts on, the colour
        // goes from on to off.
        const bool state = blink->blinkState();
        QCOMPARE(blink->backgroundColor(&probe), state ? on : off);
        blink->blink();
        // No events are processed between the two calls, so the 400 ms timer cannot add a change
        // of its own.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(blink->backgroundColor(&probe), state ? off : on);
        QCOMPARE(blink->textColor(&probe), palette.text(0));
        QCOMPARE(AcceptCallButtonNoBlinkStyle::instance()->backgroundColor(&probe), off);
        // The steady style must hold the off colour in both phases. This second blink also puts
        // the shared style back into the phase it started in.
        blink->blink();
        QCOMPARE(AcceptCallButtonNoBlinkStyle::instance()->backgroundColor(&probe), off);
    }

    void callingButtonsOfTwoWindowsShareTheBlink()
    {
        m_pane->addRoom(1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        PaneWindow other(false, Config::instance()->profiles().first());
        other.addRoom(5, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        // Compares the style pointers: one shared object means one timer and one phase for the
        // buttons of both windows.
        QCOMPARE(other.tab(5)->acceptCallButton()->buttonStyle(), button(1)->buttonStyle());
    }

    void clickMakesCurrentThenAccepts()
    {
        Room* room = m_pane->addRoom(1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        m_pane->addRoom(2);
        // Filled at the moment the command is sent, since reading the current room after the click
        // could not show which came first. The single entry also proves that one click sends one
        // command.
        QList<qint64> currentWhenAccepted;
        connect(m_pane->model(), &Model::modelEvent, this, [&](const ModelEvent& event) {
            if (event.type() == ModelEventType::AcceptVisitorCallCommandSentModelEvent)
                currentWhenAccepted.append(m_pane->viewContext()->currentRoomId());
        });
        button(1)->click();
        QCOMPARE(currentWhenAccepted, QList<qint64>({1}));
        QVERIFY(room->isAcceptVisitorCallCommandSent());
        room->setStatus(RoomStatus::Regular);
        QVERIFY(button(1)->isHidden());
    }

    void joinChatJoinsAndHidesWhenTheRoomBecomesOwn()
    {
        Room* room = m_pane->addRoom(1, RoomRelationType::Monitor);
        button(1, RoomRelationType::Monitor)->click();
        QCOMPARE(m_pane->viewContext()->currentRoomId(), 1);
        // Joining sends the same command as accepting, so the same counter covers it.
        QCOMPARE(m_pane->acceptances(), 1);
        room->setRelationType(RoomRelationType::Talker);
        // The room now belongs to the Talker list, so its button is looked up there again and not
        // kept from before the change.
        QVERIFY(button(1)->isHidden());
    }

    void automaticAcceptanceNeedsPermissionOptionAndTalker_data()
    {
        QTest::addColumn<bool>("permission");
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("relation");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("all") << true << true << 1 << true;
        // Each row from here on takes away one condition of the first row, so a failure names the
        // condition that was ignored.
        QTest::newRow("no permission") << false << true << 1 << false;
        QTest::newRow("option off") << true << false << 1 << false;
        QTest::newRow("monitored") << true << true << 2 << false;
    }

    void automaticAcceptanceNeedsPermissionOptionAndTalker()
    {
        QFETCH(bool, permission);
        QFETCH(bool, option);
        QFETCH(int, relation);
        QFETCH(bool, accepts);
        setAutoAccept(permission, option);
        m_pane->addRoom(1, RoomRelationType(relation), RoomStatus::VisitorCalling);
        AcceptCallButton* accept = button(1, RoomRelationType(relation));
        QCOMPARE(accept->isHidden(), accepts);
        // The event loop has not turned yet: the button is already hidden and its timer made, but
        // the command is still to be sent.
        QCOMPARE(m_pane->acceptances(), 0);
        QCOMPARE(accept->readjustTimer() != nullptr, accepts);
        if (!accepts)
            return;
        QTRY_COMPARE(m_pane->acceptances(), 1);
        // Checked before start(0) below, which overwrites the interval so that the test need not
        // wait five seconds.
        QCOMPARE(accept->readjustTimer()->interval(), 5000);
        QVERIFY(accept->readjustTimer()->isActive());
        // The server has not answered yet: the button comes back.
        accept->readjustTimer()->start(0);
        QTRY_VERIFY(!accept->isHidden());
        QCOMPARE(accept->text(), QString("Accept Call"));
    }

    void automaticAcceptanceStaysHiddenOnceAnswered()
    {
        setAutoAccept(true, true);
        Room* room = m_pane->addRoom(1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        AcceptCallButton* accept = button(1);
        // Waits for the command first, so that the status changes between the sending and the
        // timer's next run.
        QTRY_COMPARE(m_pane->acceptances(), 1);
        room->setStatus(RoomStatus::Regular);
        accept->readjustTimer()->start(0);
        // An inactive timer shows that it has fired. Without this wait the check below could pass
        // before the button had readjusted.
        QTRY_VERIFY(!accept->readjustTimer()->isActive());
        QVERIFY(accept->isHidden());
    }

    void rebuildDoesNotAcceptAgain()
    {
        setAutoAccept(true, true);
        m_pane->addRoom(1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        m_pane->addRoom(2);
        QTRY_COMPARE(m_pane->acceptances(), 1);
        // Taking the permission away and giving it back makes the pane build its lists anew, so
        // button() returns new buttons below.
        m_pane->model()->myOperatorPermissions()->setMonitorChats(false);
        m_pane->model()->myOperatorPermissions()->setMonitorChats(true);
        // Neither the answered call nor the regular room starts an acceptance.
        QVERIFY(button(1)->readjustTimer() == nullptr);
        QVERIFY(button(2)->readjustTimer() == nullptr);
        // The room's status is still calling, so the new button is offered to the operator
        // although the command was sent earlier.
        QVERIFY(!button(1)->isHidden());
        QCOMPARE(m_pane->acceptances(), 1);
    }
};

OC_TEST_MAIN(TestAcceptCallButton)

#include "tst_AcceptCallButton.moc"
