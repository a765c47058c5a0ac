/*
 * Checks that each command tested has the right name, argument order and wire text, and that
 * transaction ids are handed out when the text is first made. The wire text is the name, the id
 * and then the arguments, parted by spaces. Since the counter outlives a single test, no absolute
 * id is expected: it is read back out of the text, and the rest is compared against it.
 */
#include "network_events/NetworkCommandFactory.h"

#include "OcTest.h"
#include <QTest>

// Lets Qt store a NetworkCommand in a test data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(NetworkCommand)

// The transaction counter is process-wide, so every test reads the id the
// first command takes and compares the rest relative to it.
class tst_NetworkCommand : public QObject
{
    Q_OBJECT

private slots:
    void idsFollowTheOrderOfTextCalls();
    void factories_data();
    void factories();

private:
    static qint64 transactionIdOf(const QString& networkString);
};

// Takes the second word of the text: "TYPING 6 5 1" gives 6. Text without a number there gives 0,
// which the check for at least 1 catches.
qint64 tst_NetworkCommand::transactionIdOf(const QString& networkString)
{
    return networkString.section(QLatin1Char(' '), 1, 1).toLongLong();
}

void tst_NetworkCommand::idsFollowTheOrderOfTextCalls()
{
    const NetworkCommand first = NetworkCommandFactory::createTypingCommand(5, true);
    const NetworkCommand second = NetworkCommandFactory::createOperatorLogoutCommand();
    // The texts are asked for in reverse order of creation, so the logout command gets the lower
    // id and the typing command, made first, gets the next one.
    const QString secondText = second.toNetworkString();
    const QString firstText = first.toNetworkString();
    const qint64 id = transactionIdOf(secondText);
    QVERIFY(id >= 1);
    QCOMPARE(secondText, QStringLiteral("OPLOGOUT %1").arg(id));
    QCOMPARE(firstText, QStringLiteral("TYPING %1 5 1").arg(id + 1));

    // Made once: asking again (also on a copy) consumes no id.
    QCOMPARE(first.toNetworkString(), firstText);
    // Copied after the original has made its text, so the copy must carry that text along and not
    // draw an id of its own.
    const NetworkCommand copy = first;
    QCOMPARE(copy.toNetworkString(), firstText);
    const NetworkCommand third = NetworkCommandFactory::createForceOperatorLogoutCommand();
    // The id is exactly two above the first, which shows that the repeated calls and the copy took
    // none.
    QCOMPARE(third.toNetworkString(), QStringLiteral("FORCE_OPLOGOUT %1").arg(id + 2));
}

void tst_NetworkCommand::factories_data()
{
    QTest::addColumn<NetworkCommand>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("argsString");
    QTest::newRow("message") << NetworkCommandFactory::createMessageCommand(7, 1700000000000, "hello world")
                             << "MESSAGE"
                             << "7 1700000000000 .11.hello world";
    // The empty text still fills its place as ".0.", so the command keeps three arguments.
    QTest::newRow("empty message") << NetworkCommandFactory::createMessageCommand(7, 1, "") << "MESSAGE"
                                   << "7 1 .0.";
    QTest::newRow("edit") << NetworkCommandFactory::createEditMessageCommand(7, 99, "new") << "EDIT_MESSAGE"
                          << "7 99 new";
    QTest::newRow("delete") << NetworkCommandFactory::createDeleteMessageCommand(7, 99) << "DELETE_MESSAGE"
                            << "7 99";
    // A negative visitor id goes out as plain text with its sign.
    QTest::newRow("popup") << NetworkCommandFactory::createPopupCommand(-3, 5, "hi") << "POPUP"
                           << "-3 5 hi";
    QTest::newRow("leave") << NetworkCommandFactory::createLeaveRoomCommand(7) << "LEAVEROOM"
                           << "7";
    QTest::newRow("join") << NetworkCommandFactory::createJoinChatCommand(7) << "JOIN_CHAT"
                          << "7";
    QTest::newRow("accept") << NetworkCommandFactory::createAcceptVisitorCallCommand(7) << "ACCEPTVISCALL"
                            << "7";
    QTest::newRow("invite") << NetworkCommandFactory::createInviteOperatorCommand(11, 7) << "INVOP"
                            << "11 7";
    QTest::newRow("typing off") << NetworkCommandFactory::createTypingCommand(7, false) << "TYPING"
                                << "7 0";
    QTest::newRow("translation") << NetworkCommandFactory::createChangeRoomTranslationSettingsCommand(7, "de", true)
                                 << "CHANGE_ROOM_TRANSLATION_SETTINGS"
                                 << "7 de 1";
    // The space would split the password into two arguments and shift the presence status; the
    // prefix for its 9 characters keeps it whole.
    QTest::newRow("login, password with space")
        << NetworkCommandFactory::createOperatorLoginCommand("acme", "anna", "pass word", 2) << "OPLOGIN"
        << "acme anna .9.pass word 2";
    QTest::newRow("presence") << NetworkCommandFactory::createPresenceCommand(3) << "PRESENCE"
                              << "3";
    QTest::newRow("monitoring") << NetworkCommandFactory::createVisitorMonitoringCommand(true) << "VISMON"
                                << "1";
    QTest::newRow("call operator") << NetworkCommandFactory::createCallOperatorCommand(11) << "CALLOP"
                                   << "11";
    // Commas do not call for a prefix, so this text goes out unchanged.
    QTest::newRow("ask sync") << NetworkCommandFactory::createAskSyncCommand("1,5,2,6") << "ASK_SYNC"
                              << "1,5,2,6";
    // The text is an args string of eight characters. Its own prefix stays untouched inside the
    // outer one, so the receiver can unpack it in a second step.
    QTest::newRow("sync") << NetworkCommandFactory::createSyncCommand("1 .3.2 5") << "SYNC"
                          << ".8.1 .3.2 5";
    QTest::newRow("logout") << NetworkCommandFactory::createOperatorLogoutCommand() << "OPLOGOUT"
                            << "";
}

void tst_NetworkCommand::factories()
{
    QFETCH(NetworkCommand, command);
    QFETCH(QString, name);
    QFETCH(QString, argsString);
    QCOMPARE(command.name(), name);
    QCOMPARE(command.args().toArgsString(), argsString);
    // The command was made with the data rows but gets its id here, so the expected text has to be
    // built from the id found in it.
    const QString text = command.toNetworkString();
    // Without arguments the text ends after the id, with no trailing space.
    const QString expected = QStringLiteral("%1 %2").arg(name).arg(transactionIdOf(text))
        + (argsString.isEmpty() ? QString() : QLatin1Char(' ') + argsString);
    QCOMPARE(text, expected);
}

OC_TEST_GUILESS_MAIN(tst_NetworkCommand)
#include "tst_NetworkCommand.moc"
