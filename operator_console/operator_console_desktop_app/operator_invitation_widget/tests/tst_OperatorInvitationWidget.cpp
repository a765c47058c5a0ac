/*
 * Drives the invitation widget through a fixture window: operators are put into the model, the
 * widget is created for a room, and rows, order, buttons, tips and sent commands are read back.
 * The fixture numbers sessions as 100 plus the operator number unless a session is given, so
 * operator 3 appears as 103 in a command. Cases that need geometry or clicks show the window and
 * wait for exposure first. Widgets and buttons expected to vanish are held in QPointer and
 * awaited, as their deletion may need the event loop.
 */
#include "OperatorListFixture.h"

#include "operator_invitation_widget/OperatorInvitationWidget.h"
#include "operator_invitation_widget/impl/OperatorInvitationList.h"
#include "operator_invitation_widget/impl/OperatorInvitationListModel.h"
#include "operator_invitation_widget/impl/OperatorInvitationTableHeader.h"
#include "operator_invitation_widget/impl/OperatorInvitationWidgetImpl.h"
#include "operator_list_view/InviteOperatorButton.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "PlainTips.h"
#include "TemporarySettingsStore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace operator_list_test;
using namespace operator_invitation_widget_impl;

// The invitation list of a room: who is listed, in which order, and one
// centred button per row that invites and closes the widget.
class TestOperatorInvitationWidget : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Reads column 1 from the top row down, so the result shows the current sort order as well as
    // who is listed.
    static QStringList nicks(const OperatorInvitationListModel* model)
    {
        QStringList result;
        for (int row = 0; row < model->rowCount(); ++row)
            result << model->index(row, 1).data().toString();
        return result;
    }

    // Every listed operator has one button, centred in column 5 of its row.
    static void verifyButtons(OperatorInvitationList* list)
    {
        // A failed check returns from this helper alone: the calling test is marked as failed but
        // runs on.
        OperatorInvitationListModel* model = list->listModel();
        // Equal counts together with the lookup per row rule out buttons left over from operators
        // no longer listed.
        QCOMPARE(list->buttons().size(), model->rowCount());
        for (int row = 0; row < model->rowCount(); ++row) {
            InviteOperatorButton* button = list->buttons().value(model->operatorAt(row)->operatorNumber());
            QVERIFY(button != nullptr);
            QCOMPARE(button->operatorNumber(), model->operatorAt(row)->operatorNumber());
            const QRect cell = list->visualRect(model->index(row, OperatorInvitationListModel::ButtonColumn));
            // Centres may differ by one pixel, because QRect rounds them down. A cell from 100 to
            // 180 has its centre at 140, while a button 60 wide placed from 110 to 169 has it at
            // 139.
            QVERIFY2(qAbs(button->geometry().center().x() - cell.center().x()) <= 1, qPrintable(QString::number(row)));
            QVERIFY(qAbs(button->geometry().center().y() - cell.center().y()) <= 1);
        }
    }

    static OperatorInvitationWidgetImpl* create(OperatorListWindow& w, qint64 roomId)
    {
        // The static cast holds because create() makes an OperatorInvitationWidgetImpl in every
        // case.
        return static_cast<OperatorInvitationWidgetImpl*>(
            OperatorInvitationWidget::create(roomId, w.viewContext(), w.window()));
    }

private slots:
    void listedOperators()
    {
        OperatorListWindow w;
        // Three of the five are left out: operator 1 has the own session, operator 2 has status 2
        // and operator 3 has session -1. That leaves al and bob.
        w.setOperators({{1, "me", 1, {}, {}, 0, {}, kMySessionId}, {2, "off", 2}, {3, "nosession", 1, {}, {}, 0, {}, -1}, {4, "bob", 3}, {5, "al"}});
        auto* widget = create(w, 7);
        QCOMPARE(widget->windowTitle(), QStringLiteral("Invite operator to current room"));
        OperatorInvitationListModel* model = widget->list()->listModel();
        QCOMPARE(nicks(model), (QStringList{"al", "bob"}));
        // The new set replaces the old one under an open widget: al is missing from it, bob now
        // has status 2, and cy with status 3 is the one row left.
        w.setOperators({{1, "me", 1, {}, {}, 0, {}, kMySessionId}, {4, "bob", 2}, {6, "cy", 3}});
        QCOMPARE(nicks(model), QStringList{"cy"});
        w.setOperators({{1, "me", 1, {}, {}, 0, {}, kMySessionId}});
        QCOMPARE(model->rowCount(), 0);
        // An empty list asks for no more height than its header.
        QCOMPARE(widget->list()->sizeHint().height(), widget->list()->horizontalHeader()->sizeHint().height());
        // The button column has no title but is a valid column, so asking for it gives an empty
        // value. Column 6 lies past the end and also logs a critical message.
        QCOMPARE(model->headerData(5, Qt::Horizontal, Qt::DisplayRole), QVariant());
        QCOMPARE(model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Rooms"));
        // Capturing starts before the call that logs, or the message would be missed.
        MessageCapture capture;
        QVERIFY(!model->headerData(6, Qt::Horizontal, Qt::DisplayRole).isValid());
        QVERIFY(capture.contains(QtCriticalMsg, "Unexpected table column index 6"));
    }

    void order_data()
    {
        // Rows give the sort column and the expected nicks from top to bottom for the operators
        // set in order(). Ties on the chosen column are settled by nick.
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        // Status 1 holds Al, al and zed, status 3 holds Bo and bob; within a status the nick
        // decides.
        QTest::newRow("status, then nick") << 0 << QStringList{"Al", "al", "zed", "Bo", "bob"};
        // Capitals come first because A is 65 and B is 66, while a is 97.
        QTest::newRow("nick by code unit") << 1 << QStringList{"Al", "Bo", "al", "bob", "zed"};
        QTest::newRow("departments, then nick") << 3 << QStringList{"Al", "al", "zed", "Bo", "bob"};
        // Ann puts Bo first and Zoe puts Al last; the three named Same fall between them by nick.
        QTest::newRow("full name, then nick") << 2 << QStringList{"Bo", "al", "bob", "zed", "Al"};
    }

    void order()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        OperatorListWindow w;
        // The operators are entered in an order that matches none of the expected ones, so a list
        // that did not sort would fail.
        w.setOperators({{1, "zed", 1, {}, "Marketing", 0, "Same"}, {2, "bob", 3, {}, "Sales", 0, "Same"}, {3, "al", 1, {}, "Marketing", 0, "Same"}, {4, "Bo", 3, {}, "Sales", 0, "Ann"}, {5, "Al", 1, {}, "Marketing", 0, "Zoe"}});
        auto* widget = create(w, 7);
        widget->list()->sortByColumn(column, Qt::AscendingOrder);
        QCOMPARE(nicks(widget->list()->listModel()), ascending);
        widget->list()->sortByColumn(column, Qt::DescendingOrder);
        // Descending must be the exact reverse, which means that the nick that breaks ties is
        // reversed too.
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(nicks(widget->list()->listModel()), ascending);
    }

    void buttonsFollowSortResizeAndPool()
    {
        OperatorListWindow w;
        // Session 104 belongs to operator 4, bob, who is thereby a talker in room 7 from the
        // start.
        w.addRoom(7, {104});
        w.setOperators({{2, "cy"}, {3, "al", 3}, {4, "bob"}});
        auto* widget = create(w, 7);
        // A fixed size and an exposed window give the cells real positions, which the button
        // checks compare against.
        widget->resize(700, 260);
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        OperatorInvitationList* list = widget->list();
        verifyButtons(list);

        // Bob talks in the room already: his button is disabled.
        InviteOperatorButton* bob = list->buttons().value(4);
        QVERIFY(!bob->isEnabled());
        QCOMPARE(bob->toolTip(), QStringLiteral("Cannot invite operator bob to current room because bob is already in current room"));
        QVERIFY(list->buttons().value(2)->isEnabled());
        QCOMPARE(list->buttons().value(2)->text(), QStringLiteral("Invite"));

        // Rows change places here, so buttons must move with their operators and not stay at their
        // old row.
        list->sortByColumn(0, Qt::DescendingOrder);
        verifyButtons(list);
        // Widening column 1 shifts the columns to its right, and the buttons in column 5 with
        // them.
        list->horizontalHeader()->resizeSection(1, 220);
        verifyButtons(list);
        // Column 5 moves the indicator only.
        const QStringList before = nicks(list->listModel());
        list->sortByColumn(5, Qt::AscendingOrder);
        QCOMPARE(nicks(list->listModel()), before);
        verifyButtons(list);

        // Held weakly, since operator 3 is dropped by the next update and the button is expected
        // to be deleted with the row.
        QPointer<InviteOperatorButton> gone = list->buttons().value(3);
        w.setOperators({{2, "cy"}, {4, "bob"}, {5, "dee"}});
        verifyButtons(list);
        // Retries while events are processed, because the deletion need not be finished when
        // setOperators() returns.
        QTRY_VERIFY(gone.isNull());
    }

    void tipsShowTheTextAsTyped_data()
    {
        // The row texts come from the shared helper, so this case uses the same set as other users
        // of it.
        plain_tips::addOutsideTextRows();
    }

    // The cells' tips and the row's invite button show the server's names
    // as typed.
    void tipsShowTheTextAsTyped()
    {
        QFETCH(QString, text);
        OperatorListWindow w;
        w.addRoom(7, {});
        // The same text serves as nick, departments and full name, which puts it into all three
        // columns tested below.
        w.setOperators({{2, text, 1, {}, text, 0, text}});
        auto* widget = create(w, 7);
        widget->resize(700, 260);
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        OperatorInvitationList* list = widget->list();
        for (int column : {int(OperatorInvitationListModel::NickNameColumn),
                           int(OperatorInvitationListModel::FullNameColumn),
                           int(OperatorInvitationListModel::DepartmentsColumn)}) {
            const QModelIndex index = list->model()->index(0, column);
            const QString shown = index.data().toString();
            // The tip is compared with what the cell displays, not with the raw input, so a cell
            // that formats its text is judged by the result.
            const QString tip = plain_tips::itemTip(list, index);
            QVERIFY2(plain_tips::showsAsTyped(tip, shown), plain_tips::describe(tip, shown).constData());
        }
        const QString buttonTip = list->buttons().value(2)->toolTip();
        const QString expected = QStringLiteral("Invite operator %1 to current room").arg(text);
        QVERIFY2(plain_tips::showsAsTyped(buttonTip, expected), plain_tips::describe(buttonTip, expected).constData());
        // Qt has one tool tip for the whole application; hiding it keeps it from lasting into the
        // next data row.
        QToolTip::hideText();
    }

    void clickInvitesOnceAndCloses()
    {
        OperatorListWindow w;
        w.addRoom(7, {});
        w.setOperators({{2, "cy"}, {3, "al"}});
        // The widget deletes itself after the invitation, so a plain pointer would dangle at the
        // last check.
        QPointer<OperatorInvitationWidgetImpl> widget = create(w, 7);
        widget->resize(700, 200);
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        InviteOperatorButton* button = widget->list()->buttons().value(3);
        // A click on a disabled button does nothing; the tool tip is printed on failure because it
        // holds the reason.
        QVERIFY2(button->isEnabled(), qPrintable(button->toolTip()));
        button->click();
        // One command for one click, with operator 3's session 103 and room 7.
        QCOMPARE(w.takeCommands(), QStringList{"INVOP(103,7)"});
        QTRY_VERIFY(widget.isNull());
    }

    void goesWithItsRoom_data()
    {
        // Rows name what happens to the rooms while the list is open, and whether the list must go
        // because of it. Setting the same room current again is the counterexample that must leave
        // the list usable.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("goes");
        QTest::newRow("another room becomes current") << "switch" << true;
        QTest::newRow("its room is deleted") << "delete" << true;
        QTest::newRow("its room is made current again") << "again" << false;
    }

    // The title says "current room": once another room is current or its
    // room is gone, the list goes, and until then no click invites and no
    // operator who comes online makes the room's actions again.
    void goesWithItsRoom()
    {
        QFETCH(QString, change);
        QFETCH(bool, goes);
        OperatorListWindow w;
        w.addRoom(7, {});
        w.addRoom(8, {});
        settle();
        // Room 7 must be current before the widget opens, so that the later change to room 8 is a
        // real one.
        w.viewContext()->setCurrentRoomId(7);
        w.setOperators({{2, "cy"}, {3, "al"}});
        QPointer<OperatorInvitationWidgetImpl> widget = create(w, 7);
        widget->resize(700, 200);
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        QPointer<InviteOperatorButton> button = widget->list()->buttons().value(3);
        QVERIFY(button->isEnabled());
        // The spy starts after the widget has its buttons, so action sets requested while building
        // them are not counted.
        QSignalSpy madeActionSets(w.viewContext(), &ViewContext::createRoomActionsRequested);

        if (change == QLatin1String("switch"))
            w.viewContext()->setCurrentRoomId(8);
        else if (change == QLatin1String("delete"))
            w.model()->roomPool()->deleteRoom(7);
        else
            w.viewContext()->setCurrentRoomId(7);
        // Adding bob makes the list's operators change after the room did, which must not bring
        // back actions for a room that is gone.
        w.setOperators({{2, "cy"}, {3, "al"}, {4, "bob"}});
        // Clicked right after the change, before the test waits for the widget to disappear: this
        // is the gap in which a stale button could still invite.
        button->click();

        QCOMPARE(madeActionSets.count(), 0);
        // No command is expected if the list goes with the room. Otherwise the click works as
        // usual and sends session 103 to room 7.
        QCOMPARE(w.takeCommands(), goes ? QStringList() : QStringList{"INVOP(103,7)"});
        // Gone either way: by the change or by the invitation.
        QTRY_VERIFY(widget.isNull());
    }
};

OC_TEST_MAIN(TestOperatorInvitationWidget)
#include "tst_OperatorInvitationWidget.moc"
