#include "RoomActionsFixture.h"

#include "room_actions/impl/BlockVisitorByIPAction.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "stand_in/TlsStandIn.h"

#include "qtaux_widgets_base/common/MLabel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

using namespace room_actions_test;
using room_actions_impl::BlockVisitorByIPAction;
using room_actions_impl::BlockVisitorByIPConfirmationMessageBox;
using room_actions_impl::BlockVisitorByIPProcessWidget;

using LabelValueList = QList<QPair<QString, QString>>;

// Blocking the visitor of a room by IP address: the address taken from the
// visitor's details, the permission, the confirmation and the request.
class TestBlockVisitorByIP : public QObject
{
    Q_OBJECT

private:
    // Built with the test object, so it is in place before initTestCase and before the first
    // window.
    TemporarySettingsStore m_store;
    // Null until initTestCase has run; after that the tests share this one server.
    StandInHttpServer* m_server = nullptr;

    static BlockVisitorByIPConfirmationMessageBox* blockBox(RoomActionsWindow& w, qint64 roomId)
    {
        // Null when that room has no open box, which is how nothingToBlock sees that none was
        // opened.
        return openBox<BlockVisitorByIPConfirmationMessageBox>(
            BlockVisitorByIPAction::confirmationKey(w.viewContext(), roomId));
    }

    static Room* roomWithAddress(RoomActionsWindow& w, qint64 roomId, const QString& address)
    {
        // The address is the second pair, so it has to be found by its label, not by its place.
        Room* room = w.addRoom(roomId);
        RoomActionsWindow::setTalkers(room, RoomActionsWindow::details({{"Location:", "Oslo"}, {"IP Address:", address}}));
        return room;
    }

private slots:
    void initTestCase()
    {
        m_server = startWebApiStandIn(this);
        // If this fails, Qt Test runs none of the tests, so they use m_server without checking it.
        QVERIFY(m_server);
    }

    void init()
    {
        // Runs before each data row too: blockingSucceeds reads the first request and expects
        // exactly one held exchange in each of its rows.
        resetWebApiStandIn(m_server);
    }

    void addressOfTheDetails_data()
    {
        QTest::addColumn<LabelValueList>("details");
        QTest::addColumn<QString>("address");
        using Details = LabelValueList;
        QTest::newRow("one address") << Details{{"IP Address:", "10.0.0.1"}} << "10.0.0.1";
        QTest::newRow("two addresses") << Details{{"IP Address:", "10.0.0.1, 192.168.1.2"}} << "10.0.0.1";
        QTest::newRow("leading comma") << Details{{"IP Address:", ",10.0.0.1"}} << "10.0.0.1";
        QTest::newRow("spaces kept") << Details{{"IP Address:", " 10.0.0.1 "}} << " 10.0.0.1 ";
        QTest::newRow("first matching label") << Details{{"Location:", "Oslo"}, {"IP Address:", "10.0.0.1"}, {"IP Address:", "10.0.0.2"}}
                                              << "10.0.0.1";
        QTest::newRow("label must match exactly") << Details{{"IP address:", "10.0.0.1"}} << "";
        QTest::newRow("label without colon") << Details{{"IP Address", "10.0.0.1"}} << "";
        QTest::newRow("empty value") << Details{{"IP Address:", ""}} << "";
        QTest::newRow("commas only") << Details{{"IP Address:", ",,"}} << "";
        QTest::newRow("no details") << Details{} << "";
    }

    void addressOfTheDetails()
    {
        // The alias is needed here: QFETCH is a macro, and the comma inside QPair<QString,
        // QString> would split its argument.
        QFETCH(LabelValueList, details);
        QFETCH(QString, address);
        QCOMPARE(BlockVisitorByIPAction::ipAddressOf(RoomActionsWindow::details(details)), address);
    }

    void nothingToBlock_data()
    {
        // 0 adds no room, 1 a room without talkers, 2 a visitor whose details lack the address, 3
        // an address made of commas only.
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("log");
        QTest::newRow("no room") << 0 << "Room not found";
        QTest::newRow("no visitor talker") << 1 << "Talker not found";
        QTest::newRow("no address detail") << 2 << "IP address not found";
        QTest::newRow("commas only") << 3 << "IP address not found";
    }

    void nothingToBlock()
    {
        QFETCH(int, setup);
        QFETCH(QString, log);
        RoomActionsWindow w;
        // QAction ignores trigger() while it is disabled, so without the permission no row would
        // reach its log line.
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        if (setup >= 1) {
            Room* room = w.addRoom(3);
            if (setup == 2)
                RoomActionsWindow::setTalkers(room, RoomActionsWindow::details({{"Location:", "Oslo"}}));
            if (setup == 3)
                RoomActionsWindow::setTalkers(room, RoomActionsWindow::details({{"IP Address:", ",,,"}}));
        }
        QAction* action = w.actions(3)->blockVisitorByIPAction();
        // Enabled in all four rows, even without a room: the permission decides this state, and
        // what is missing only comes out on the trigger.
        QVERIFY(action->isEnabled());
        MessageCapture capture;
        action->trigger();
        QVERIFY2(capture.contains(QtCriticalMsg, log), qPrintable(capture.lines().join('\n')));
        QCOMPARE(blockBox(w, 3), nullptr);
    }

    void permissionTurnsTheActionAndTheBox()
    {
        RoomActionsWindow w;
        roomWithAddress(w, 3, QStringLiteral("10.0.0.1"));
        QAction* action = w.actions(3)->blockVisitorByIPAction();
        const QString disabledTip =
            QStringLiteral("This option is currently disabled for you and can be enabled by the account admin");
        // The permission is off in a new window, so the action starts disabled although the room
        // has an address.
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->toolTip(), disabledTip);
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        QVERIFY(action->isEnabled());
        // An empty tool tip: the action's own text stands in.
        QCOMPARE(action->toolTip(), action->text());

        action->trigger();
        BlockVisitorByIPConfirmationMessageBox* box = blockBox(w, 3);
        QVERIFY(box != nullptr);
        QVERIFY(box->isEnabled());
        // Withdrawing the permission does not close an open box. It disables the box as a whole,
        // Cancel included, and granting it again brings the same box back to use.
        w.model()->myOperatorPermissions()->setBlockVisitors(false);
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->toolTip(), disabledTip);
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->cancelButton()->isEnabled());
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        QVERIFY(box->isEnabled());
    }

    void oneBoxPerRoom()
    {
        RoomActionsWindow w;
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        roomWithAddress(w, 3, QStringLiteral("10.0.0.3"));
        roomWithAddress(w, 4, QStringLiteral("10.0.0.4"));
        w.actions(3)->blockVisitorByIPAction()->trigger();
        BlockVisitorByIPConfirmationMessageBox* first = blockBox(w, 3);
        QVERIFY(first != nullptr);
        QCOMPARE(first->windowTitle(), QStringLiteral("Block this visitor's IP address?"));
        QCOMPARE(first->findChild<MLabel*>(QStringLiteral("ipAddressLabel"))->text(), QStringLiteral("10.0.0.3"));
        // Asking again for room 3 must find the box already open, not replace it.
        w.actions(3)->blockVisitorByIPAction()->trigger();
        QCOMPARE(blockBox(w, 3), first);
        w.actions(4)->blockVisitorByIPAction()->trigger();
        // Guarded, unlike first, because this box is closed and deleted before the test ends.
        QPointer<BlockVisitorByIPConfirmationMessageBox> second = blockBox(w, 4);
        QVERIFY(second != nullptr && second != first);
        QCOMPARE(second->ipAddress(), QStringLiteral("10.0.0.4"));

        click(second->cancelButton());
        // Polled, as the box may be deleted only when the event loop runs after the click.
        QTRY_VERIFY(second.isNull());
        QVERIFY(w.takeCommands().isEmpty());
        QVERIFY(m_server->requests().isEmpty());
    }

    // "Block" leaves the room, sends the address with the comment as typed
    // and follows the request over the window until it succeeds.
    void blockingSucceeds_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("with a comment") << "spam & abuse";
        QTest::newRow("empty comment") << "";
    }

    void blockingSucceeds()
    {
        QFETCH(QString, comment);
        // Holding the answer keeps the request pending, so the progress text can be checked before
        // the outcome arrives.
        m_server->setDefaultResponse(StandInResponse::hold());
        RoomActionsWindow w;
        w.window()->show();
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        roomWithAddress(w, 3, QStringLiteral("10.0.0.1, 10.0.0.2"));
        w.actions(3)->blockVisitorByIPAction()->trigger();
        QPointer<BlockVisitorByIPConfirmationMessageBox> box = blockBox(w, 3);
        QVERIFY(box);
        QTest::keyClicks(box->commentField(), comment);
        click(box->blockButton());
        // Compared right after the click, without waiting: the command is sent and the room leaves
        // the pool before the server has answered.
        QCOMPARE(w.takeCommands(), QStringList{QStringLiteral("LEAVEROOM(3)")});
        QVERIFY(!w.model()->roomPool()->containsRoom(3));
        QTRY_VERIFY(box.isNull());

        // Searched for under the window, because the box and the room are both gone by now while
        // the request still runs.
        QPointer<BlockVisitorByIPProcessWidget> process = findDescendant<BlockVisitorByIPProcessWidget>(w.window());
        QVERIFY(process);
        QCOMPARE(process->textBrowser()->toPlainText(), QStringLiteral("Blocking visitor by IP..."));
        QVERIFY(process->buttons().isEmpty());
        // The request arrives asynchronously, so requests().first() below may be read only after
        // this wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldExchanges().size(), 1, 10000);
        QString params;
        // The JSON travels in the form field "params". The ampersand of "spam & abuse" would end
        // that field early if it were not encoded, so the comment must come back whole.
        for (const auto& [key, value] : m_server->requests().first().formItems()) {
            if (key == QLatin1String("params"))
                params = value;
        }
        const QJsonObject sent = QJsonDocument::fromJson(params.toUtf8()).object();
        QCOMPARE(sent.value(QStringLiteral("ipAddress")).toString(), QStringLiteral("10.0.0.1"));
        QCOMPARE(sent.value(QStringLiteral("description")).toString(), comment);

        // A successful answer removes the widget without any click by the operator.
        m_server->heldExchanges().first()->respond(200, "{}");
        QTRY_VERIFY_WITH_TIMEOUT(process.isNull(), 10000);
    }

    void blockingFailsWithTheServersText()
    {
        m_server->setDefaultResponse(
            StandInResponse::reply(400, "{\"errorDescription\":\"<b>Address</b> already blocked\"}"));
        RoomActionsWindow w;
        w.window()->show();
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        roomWithAddress(w, 3, QStringLiteral("10.0.0.1"));
        w.actions(3)->blockVisitorByIPAction()->trigger();
        click(blockBox(w, 3)->blockButton());
        QPointer<BlockVisitorByIPProcessWidget> process = findDescendant<BlockVisitorByIPProcessWidget>(w.window());
        QVERIFY(process);
        // There are no buttons while the request runs, so the first one to appear marks the
        // failure.
        QTRY_VERIFY_WITH_TIMEOUT(process->buttons().size() == 1, 10000);
        // The tags must still be there in the plain text. Had the server's text been inserted as
        // HTML, this would read "Error: Address already blocked".
        QCOMPARE(process->textBrowser()->toPlainText(), QStringLiteral("Error: <b>Address</b> already blocked"));
        auto* close = static_cast<QAbstractButton*>(process->buttons().first());
        QCOMPARE(close->text(), QStringLiteral("Close"));
        // After a failure the widget stays until the operator closes it, so the error can be read.
        click(close);
        QTRY_VERIFY(process.isNull());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp file.
OC_TEST_MAIN(TestBlockVisitorByIP)
#include "tst_BlockVisitorByIP.moc"
