/*
 * Tests the call and mail actions against a real table view and model, with a fixture window that
 * records the commands sent. Each test fills the operator pool, creates the view and then the
 * action, selects an operator by nickname and checks the action's text, tool tip and enabled
 * state. Triggering is checked by its effect: a recorded command, a changed current room or a URL
 * caught before it reaches the desktop.
 */
#include "OperatorListFixture.h"

#include "operator_list_view/impl/CallToOperatorAction.h"
#include "operator_list_view/impl/MailToOperatorAction.h"
#include "operator_list_view/impl/OperatorListViewConfig.h"
#include "operator_list_view/impl/OperatorTableModel.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace operator_list_test;
using namespace operator_list_view_impl;

// Receives the URLs handed to the desktop, so that nothing opens.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by its name, given to setUrlHandler() as a string, so it has to
    // stay a slot that takes a QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Calling and mailing the operator selected in the table.
class TestOperatorActions : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Selects the first row whose nickname column matches. A nickname that isn't listed clears the
    // selection, which is how the "none" row with its empty nickname gets its state.
    static void select(OperatorTableView* view, const QString& nick)
    {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            if (view->model()->index(row, 1).data().toString() == nick) {
                view->selectRow(row);
                return;
            }
        }
        view->clearSelection();
    }

private slots:
    void initTestCase() { operator_list_view_impl::registerOperatorListViewConfig(); }

    void callStates_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << ""
                              << "Call"
                              << "Cannot call to operator because no operator selected" << false;
        QTest::newRow("self") << "me"
                              << "Call"
                              << "Cannot call to operator me because me is you" << false;
        QTest::newRow("offline") << "off"
                                 << "Call"
                                 << "Cannot call to off because off is Offline" << false;
        QTest::newRow("away") << "away"
                              << "Call"
                              << "Call to operator away" << true;
        // Room 20 holds crowd, session 900 and the logged-in operator, so it doesn't count as
        // private and the action still offers a call.
        QTest::newRow("three talkers is no private room") << "crowd"
                                                          << "Call"
                                                          << "Call to operator crowd" << true;
        // An existing private room takes precedence over the offline status: gone has the same
        // status 2 as off, yet the action is enabled because switching rooms doesn't need the
        // operator online.
        QTest::newRow("private room, offline") << "gone"
                                               << "Room"
                                               << "Switch to private room with operator gone"
                                               << true;
        QTest::newRow("private room is current")
            << "cur"
            << "Call"
            << "Cannot call to operator cur because you are already in current room with this operator."
            << false;
        // The nickname looks like markup, so the expected tool tip is HTML with the nickname
        // escaped, while the other rows expect plain text.
        QTest::newRow("rich nick stays plain") << "<i>x</i>"
                                               << "Call"
                                               << "<p style=\"white-space:pre-wrap\">Call to operator "
                                                  "&lt;i&gt;x&lt;/i&gt;</p>"
                                               << true;
    }

    void callStates()
    {
        QFETCH(QString, nick);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, enabled);
        OperatorListWindow w;
        // The third value is the status: 2 is the one reported as Offline. An operator given no
        // session id gets 100 plus its number, so crowd, number 4, appears as 104 in the rooms
        // below.
        w.setOperators({{1, "me", 1, {}, {}, 0, {}, kMySessionId}, {2, "off", 2}, {3, "away", 3}, {4, "crowd"}, {5, "gone", 2}, {6, "cur"}, {7, "<i>x</i>"}});
        w.addRoom(20, {104, 900});
        w.addRoom(21, {105});
        w.addRoom(22, {106});
        // Makes the room shared with cur the current one, which is the case where neither a call
        // nor a switch is possible.
        w.viewContext()->setCurrentRoomId(22);
        OperatorTableView view(defaultProfile(), w.model(), w.window());
        CallToOperatorAction action(w.viewContext(), &view, nullptr);
        // Selected after the action was created, so the comparisons also show that the action
        // follows the selection.
        select(&view, nick);
        QCOMPARE(action.text(), text);
        QCOMPARE(action.toolTip(), toolTip);
        QCOMPARE(action.isEnabled(), enabled);
    }

    void callSendsThenSwitches()
    {
        OperatorListWindow w;
        w.setOperators({{1, "me", 1, {}, {}, 0, {}, kMySessionId}, {2, "bob"}});
        OperatorTableView view(defaultProfile(), w.model(), w.window());
        CallToOperatorAction action(w.viewContext(), &view, nullptr);
        select(&view, "bob");
        action.trigger();
        // The command carries bob's session id, 102, and not his operator number, 2. Taking the
        // commands also empties the record, which the later isEmpty() check relies on.
        QCOMPARE(w.takeCommands(), QStringList{"CALLOP(102)"});
        QCOMPARE(action.text(), QStringLiteral("Call"));

        // The server opens the private room; the action switches to it.
        w.addRoom(30, {102});
        // The selection hasn't changed since the call, so the new text shows that the action also
        // follows the rooms.
        QCOMPARE(action.text(), QStringLiteral("Room"));
        QVERIFY(action.isEnabled());
        action.trigger();
        QCOMPARE(w.viewContext()->currentRoomId(), 30);
        // Switching to an existing room is done locally and sends no command.
        QVERIFY(w.takeCommands().isEmpty());
        QVERIFY(!action.isEnabled());
        QCOMPARE(action.text(), QStringLiteral("Call"));

        // The room goes: calling again.
        w.viewContext()->setCurrentRoomId(-1);
        w.model()->roomPool()->deleteRoom(30);
        QCOMPARE(action.text(), QStringLiteral("Call"));
        QCOMPARE(action.toolTip(), QStringLiteral("Call to operator bob"));
    }

    void callWithoutSelectionLogs()
    {
        OperatorListWindow w;
        OperatorTableView view(defaultProfile(), w.model(), w.window());
        CallToOperatorAction action(w.viewContext(), &view, nullptr);
        MessageCapture capture;
        // With nothing selected the action is disabled, and a disabled QAction ignores trigger().
        // Enabling it by hand is what lets the test reach the handler's own check.
        action.setEnabled(true);
        action.trigger();
        QVERIFY(capture.contains(QtCriticalMsg, "No selected operator"));
        QVERIFY(w.takeCommands().isEmpty());
    }

    void mail_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "ann@example.com"
                               << "Write E-Mail to ann"
                               << "mailto:ann@example.com";
        // An address of white space alone counts as none. An empty expected URL in these rows also
        // means that the action has to be disabled.
        QTest::newRow("white space") << "  \t"
                                     << "Operator ann doesn't have email address"
                                     << "";
        QTest::newRow("no at") << "ann.example.com"
                               << "Operator ann doesn't have email address"
                               << "";
        // A line break makes the whole address invalid: no part of it is used, not even the valid
        // first line.
        QTest::newRow("line break") << "ann@example.com\nBcc: x@evil.example"
                                    << "Operator ann doesn't have email address"
                                    << "";
        // "?" and "#" are expected as %3F and %23, so what follows them stays part of the address
        // and doesn't become extra mail fields or a fragment.
        QTest::newRow("query stays in the path") << "ann@example.com?attach=/etc/passwd&cc=x@evil.example#f"
                                                 << "Write E-Mail to ann"
                                                 << "mailto:ann@example.com%3Fattach=/etc/passwd&cc=x@evil.example%23f";
    }

    void mail()
    {
        QFETCH(QString, email);
        QFETCH(QString, toolTip);
        QFETCH(QString, url);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        OperatorListWindow w;
        w.setOperators({{1, "ann", 1, email}});
        OperatorTableView view(defaultProfile(), w.model(), w.window());
        MailToOperatorAction action(&view, nullptr);
        QCOMPARE(action.toolTip(), QStringLiteral("Select an operator first"));
        QVERIFY(!action.isEnabled());
        select(&view, "ann");
        QCOMPARE(action.text(), QStringLiteral("Mail to"));
        QCOMPARE(action.toolTip(), toolTip);
        QCOMPARE(action.isEnabled(), !url.isEmpty());
        // For the rows without a usable address this does nothing, as the action is disabled.
        action.trigger();
        // A click on another column does nothing; on the address, it mails.
        emit view.clicked(view.model()->index(0, 1));
        emit view.clicked(view.model()->index(0, OperatorTableModel::EmailAddressColumn));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QStringList opened;
        for (const QUrl& u : catcher.urls)
            opened << u.toString(QUrl::FullyEncoded);
        // Two equal URLs are expected, one from the trigger and one from the click on the address
        // column; a third would mean that the click on column 1 mailed too.
        QCOMPARE(opened, (url.isEmpty() ? QStringList() : QStringList{url, url}));
        if (!url.isEmpty()) {
            // Checked on the parsed URL as well, since the text comparison alone doesn't show how
            // QUrl splits the address.
            QVERIFY(catcher.urls.first().query().isEmpty());
            QVERIFY(catcher.urls.first().fragment().isEmpty());
        }
    }
};

OC_TEST_MAIN(TestOperatorActions)
#include "tst_OperatorActions.moc"
