#include "ConsoleEndToEnd.h"

// Qt Test runs no chapter when a check in here fails. The program is only prepared here; the first
// chapter starts it.
void tst_ConsoleEndToEnd::initTestCase()
{
    QVERIFY2(!ConsoleProcess::programPath().isEmpty(), "OC_CONSOLE_PROGRAM names no program");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "no X server: run the test through xvfb-run");
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    // Short paths: the program's single-instance socket and the hook's live
    // in here, and a socket path has at most 107 bytes.
    m_dir = std::make_unique<QTemporaryDir>("/tmp/oc-e2e-XXXXXX");
    QVERIFY(m_dir->isValid());
    m_server = new ChatServerStandIn(this);
    QVERIFY(m_server->isListening());
    m_server->setAutoPingIntervalMillis(1000);
    // The session is built on the server, and both are children of the test object, so they
    // outlive the resets in cleanupTestCase().
    m_session = new ScriptedChatSession(m_server, this);
    m_session->setAccountName(kAccount);
    m_session->setExpectedPassword(kPassword);
    // Made last: a non-null m_console therefore means that m_session exists too, which dumpState()
    // relies on when cleanupTestCase() calls it.
    m_console = std::make_unique<ConsoleProcess>(m_dir->path() + "/home", m_server->baseUrl(),
                                                 sharedTestCertificates().caBundlePath());
}

void tst_ConsoleEndToEnd::cleanupTestCase()
{
    m_otherProgram.reset();
    m_hook.disconnect();
    // m_console is null when initTestCase() stopped early. A program still running is only
    // reported as a warning; it does not fail the test.
    if (m_console && m_console->isRunning())
        dumpState("the program still runs at the end of the test");
    m_console.reset();
}

// Runs before each chapter. Without the skip, one broken step would show up as a row of follow-up
// failures, each waiting out its full timeout.
void tst_ConsoleEndToEnd::init()
{
    if (m_storyBroken)
        QSKIP("an earlier chapter of the story failed");
}

void tst_ConsoleEndToEnd::cleanup()
{
    // A skipped chapter does not count as failed, so the flag is set by the chapter that really
    // broke and then stays set for the rest of the run.
    if (QTest::currentTestFailed())
        m_storyBroken = true;
}

// Writes what helps to explain a failure and changes no test result. The window texts and the
// hook's log need a live hook, so without one just the received commands and the last 6000
// characters of the program's output appear.
void tst_ConsoleEndToEnd::dumpState(const QString &why)
{
    qWarning().noquote() << "==" << why;
    if (m_hook.isConnected()) {
        // Nodes with a "title" are taken for the windows; the text of each is printed below its
        // class and title.
        for (const QJsonObject &window : AutomationClient::findAll(m_hook.tree(), [](const QJsonObject &node) {
                 return node.contains("title");
             })) {
            qWarning().noquote() << "window" << window.value("class").toString() << '"'
                                 << window.value("title").toString() << '"';
            qWarning().noquote() << AutomationClient::allText(window);
        }
        qWarning().noquote() << "hook log:" << m_hook.log().join(" | ");
    }
    qWarning().noquote() << "commands the stand-in received:" << m_session->commands().join(' ');
    if (m_console)
        qWarning().noquote() << "program output (last lines):\n"
                             << m_console->output().right(6000);
}

// Polls fresh snapshots of the widget tree until one holds a matching node and returns the first
// match. On a timeout, or when the program ends, it dumps the state and returns an empty object,
// so callers must check isEmpty() before they use the result.
QJsonObject tst_ConsoleEndToEnd::waitForNode(const AutomationClient::NodePredicate &predicate, const QString &what)
{
    QJsonObject found;
    const bool ok = QTest::qWaitFor(
        [&] {
            // True here means "stop waiting", not "found": a program that has ended will show
            // nothing more. found stays empty, and the check after the wait turns that into a
            // failure.
            if (!m_console->isRunning())
                return true;
            const QList<QJsonObject> nodes = AutomationClient::findAll(m_hook.tree(), predicate);
            if (!nodes.isEmpty())
                found = nodes.first();
            if (found.isEmpty())
                QTest::qWait(100);
            return !found.isEmpty();
        },
        kStateTimeout);
    if (!ok || found.isEmpty())
        dumpState("waited in vain for " + what);
    return found;
}

// Looks once, without waiting. Two main windows give an empty object just as none does, so a check
// for a non-empty result also proves that there is exactly one.
QJsonObject tst_ConsoleEndToEnd::mainWindow()
{
    const QList<QJsonObject> windows = AutomationClient::findAll(m_hook.tree(), isMainWindow);
    return windows.size() == 1 ? windows.first() : QJsonObject();
}

// The title must match as a whole: "Offline" does not match a title that has an operator and
// account in front of it.
QJsonObject tst_ConsoleEndToEnd::waitForMainWindowTitle(const QString &title)
{
    return waitForNode([&](const QJsonObject &node) { return isMainWindow(node) && node.value("title") == title; },
                       "the main window titled \"" + title + "\"");
}

// Takes the first action whose text is exactly the given one, from a fresh list. An absent action
// gives an empty object, whose "enabled" reads as false.
QJsonObject tst_ConsoleEndToEnd::actionWithText(const QString &text)
{
    for (const QJsonValue &action : m_hook.actions()) {
        if (action.toObject().value("text").toString() == text)
            return action.toObject();
    }
    return QJsonObject();
}

// Waits until one reading of the first status bar contains all the texts together; texts that
// appear one after the other, but not at the same time, do not pass.
bool tst_ConsoleEndToEnd::statusBarShows(const QStringList &texts)
{
    // Kept outside the wait so that the warning can print the last reading after a timeout.
    QString shown;
    const bool ok = QTest::qWaitFor(
        [&] {
            const QList<QJsonObject> bars = AutomationClient::findAll(
                m_hook.tree(), [](const QJsonObject &node) { return isClass(node, "StatusBar"); });
            shown = bars.isEmpty() ? QString() : AutomationClient::allText(bars.first());
            for (const QString &text : texts) {
                if (!shown.contains(text)) {
                    QTest::qWait(100);
                    return false;
                }
            }
            return true;
        },
        kStateTimeout);
    if (!ok)
        qWarning().noquote() << "The status bar shows:" << shown;
    return ok;
}

// Like statusBarShows(), but for the tool tip of the first tray icon, and it also demands that
// this icon is visible and the only one.
bool tst_ConsoleEndToEnd::trayToolTipShows(const QStringList &texts)
{
    QString shown;
    const bool ok = QTest::qWaitFor(
        [&] {
            const QJsonArray icons = m_hook.trayIcons();
            shown = icons.isEmpty() ? QString() : icons.first().toObject().value("toolTip").toString();
            for (const QString &text : texts) {
                if (!shown.contains(text)) {
                    QTest::qWait(100);
                    return false;
                }
            }
            // Checked after the texts, in the same reading: a second icon, or a hidden one with
            // the right tool tip, keeps the wait going.
            return icons.size() == 1 && icons.first().toObject().value("visible").toBool();
        },
        kStateTimeout);
    if (!ok)
        qWarning().noquote() << "The tray icons:" << QJsonDocument(m_hook.trayIcons()).toJson();
    return ok;
}

// The name may stand anywhere in the tab's text, so "Ann" would also find the tab of "Anna". With
// several matches the first in the tree is returned.
QJsonObject tst_ConsoleEndToEnd::waitForRoomTab(const QString &name)
{
    return waitForNode(
        [&](const QJsonObject &node) {
            return isClass(node, "room_tab_pane_impl::RoomTab") && AutomationClient::allText(node).contains(name);
        },
        "the room tab of " + name);
}

// The message texts of the main window in tree order, read once. Callers that expect a new message
// have to poll, and the order is what the comparison of positions in the answer chapter rests on.
QStringList tst_ConsoleEndToEnd::transcript()
{
    QStringList texts;
    for (const QJsonObject &message : AutomationClient::findAll({mainWindow()}, isTranscriptMessage))
        texts.append(message.value("text").toString());
    return texts;
}

// A failed QVERIFY returns from this helper alone. The calling chapter is then marked as failed
// but still runs its remaining lines.
void tst_ConsoleEndToEnd::shoot(const QString &name)
{
    const QString path = Screenshots::pngPath("e2e-" + name);
    QVERIFY2(!path.isEmpty(), "no screenshot folder");
    QVERIFY2(m_hook.screenshot(path), qPrintable(m_hook.lastError()));
}

void tst_ConsoleEndToEnd::firstStartOpensOneWindowOnTheIntroPage()
{
    // Example: "/tmp/oc-e2e-" and six random characters make 18 bytes, and "/hook" brings the path
    // to 23, far below the limit of 107.
    const QString hookSocket = m_dir->path() + "/hook";
    QVERIFY(m_console->start(hookSocket));
    // The state is dumped before QFAIL because QFAIL leaves the function. With no hook connected,
    // the dump's useful part is the program's own output.
    if (!m_hook.connectTo(hookSocket, kStateTimeout, [this] { return m_console->isRunning(); })) {
        dumpState("no automation hook");
        QFAIL("the program did not start its automation hook");
    }

    // A new profile logs in by itself, finds no login data and asks for them.
    const QJsonObject dialog = waitForNode(
        isLoginDialog,
        "the login dialog a new profile opens");
    QVERIFY(!dialog.isEmpty());
    const QList<QJsonObject> cancel = AutomationClient::findAll(
        {dialog}, [](const QJsonObject &node) { return isClass(node, "QAbstractButton") && node.value("text") == "Cancel"; });
    QCOMPARE(cancel.size(), 1);
    QVERIFY(m_hook.act("click", cancel.first()));
    // The click is answered before the dialog need be gone, so its disappearance is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isLoginDialog).isEmpty(),
                             kStateTimeout);

    // No logins yet: the title is the presence alone.
    QVERIFY(!waitForMainWindowTitle("Offline").isEmpty());
    QVERIFY(!waitForNode([](const QJsonObject &node) { return isClass(node, "intro_page_impl::SteadyOfflinePage"); },
                         "the intro page's offline page")
                 .isEmpty());
    // The wait for the title above is content with the first matching window; this check rules out
    // a second one.
    QVERIFY2(!mainWindow().isEmpty(), "not exactly one main window");
    QVERIFY(statusBarShows({"Profile: default", "Status: Offline"}));
    QVERIFY(trayToolTipShows({"Status: Offline"}));
    // Cancelling the dialog must not have sent anything to the server. This also makes the login
    // the first command, as a later chapter expects.
    QCOMPARE(m_session->commands(), QStringList());
    shoot("01-intro-page");
}

// Fills in the dialog field by field and ends with the click on Login; the next chapter checks
// what follows from it.
void tst_ConsoleEndToEnd::loginDialogIsFilledIn()
{
    // The intro page's own login button, as a new user would press it.
    const QJsonObject loginButton = waitForNode(
        [](const QJsonObject &node) {
            return isClass(node, "intro_page_impl::SteadyOfflinePage")
                && !AutomationClient::findAll({node}, [](const QJsonObject &child) {
                        return isClass(child, "QAbstractButton") && child.value("text") == "Login";
                    }).isEmpty();
        },
        "the intro page's login button");
    QVERIFY(!loginButton.isEmpty());
    QVERIFY(m_hook.act("click", AutomationClient::findAll({loginButton}, [](const QJsonObject &child) {
                                    return isClass(child, "QAbstractButton") && child.value("text") == "Login";
                                }).first()));

    const QJsonObject dialog = waitForNode(
        isLoginDialog,
        "the login dialog");
    QVERIFY(!dialog.isEmpty());
    QVERIFY(AutomationClient::allText(dialog).contains("Account Name:\nOperator Login:"));
    const QList<QJsonObject> fields =
        AutomationClient::findAll({dialog}, [](const QJsonObject &node) { return isClass(node, "MTextField"); });
    // The fields are addressed by their position in the tree: account, operator, password. The
    // count must be right before at(0) to at(2) are used, and a field added to the dialog shows up
    // here.
    QCOMPARE(fields.size(), 3);
    QVERIFY(m_hook.act("type", fields.at(0), {{"text", kAccount}}));
    QVERIFY(m_hook.act("type", fields.at(1), {{"text", kOperator}}));
    QVERIFY(m_hook.act("type", fields.at(2), {{"text", kPassword}}));

    // Complete data enable the dialog's Login button.
    auto dialogLoginButton = [](const QJsonObject &dialogNode) {
        const QList<QJsonObject> buttons = AutomationClient::findAll({dialogNode}, [](const QJsonObject &node) {
            return isClass(node, "QAbstractButton") && node.value("text") == "Login";
        });
        return buttons.size() == 1 ? buttons.first() : QJsonObject();
    };
    QVERIFY(!dialogLoginButton(dialog).isEmpty());
    // The dialog found earlier is a snapshot from before the typing, in which the button keeps its
    // old state. A fresh one is needed to see the button enabled and to read the fields back.
    const QJsonObject filled = waitForNode(
        [&](const QJsonObject &node) {
            return isLoginDialog(node) && dialogLoginButton(node).value("enabled").toBool();
        },
        "an enabled Login button");
    QVERIFY(!filled.isEmpty());
    const QJsonObject login = dialogLoginButton(filled);
    const QList<QJsonObject> typed =
        AutomationClient::findAll({filled}, [](const QJsonObject &node) { return isClass(node, "MTextField"); });
    QCOMPARE(typed.value(0).value("text").toString(), kAccount);
    QCOMPARE(typed.value(1).value("text").toString(), kOperator);
    // The password is never shown while "Show password" is off.
    QCOMPARE(typed.value(2).value("text").toString(), QString());
    shoot("02-login-dialog");
    // Marks the log's length just before the click, so that the next chapter can cut off what was
    // logged earlier, such as the first "Offline" title. Taken after the click, it could miss the
    // first steps of the login.
    m_logAtLogin = m_hook.log().size();
    QVERIFY(m_hook.act("click", login));
}

void tst_ConsoleEndToEnd::consoleConnectsAndTheIntroPageFollowsToOnline()
{
    // The title follows the saved logins and the presence to Online.
    QVERIFY(!waitForMainWindowTitle(kOperator + " - " + kAccount + " - Online").isEmpty());
    // On the way the title named each state, and the intro page showed the
    // connecting page before the online page.
    const QStringList log = m_hook.log().mid(m_logAtLogin);
    const QString titlePrefix = "title main_window_impl::MainWindowImpl \"" + kOperator + " - " + kAccount + " - ";
    // Example: a log line made of the prefix followed by Offline and a closing quote loses the
    // prefix through mid() and the quote through chopped(1), which leaves "Offline".
    QStringList titles;
    for (const QString &line : log) {
        if (line.startsWith(titlePrefix))
            titles.append(line.mid(titlePrefix.size()).chopped(1));
    }
    QCOMPARE(titles.value(0), QString("Offline")); // the saved logins, before connecting
    // A smooth login gives Offline, Connecting, Authenticating, Online, thus positions 0, 1, 2, 3.
    // A missing state has position -1 and breaks the chain of comparisons below, wherever it is
    // missing.
    const qsizetype connecting = titles.indexOf("Connecting");
    const qsizetype authenticating = titles.indexOf("Authenticating");
    QVERIFY2(0 < connecting && connecting < authenticating && authenticating < titles.indexOf("Online"),
             qPrintable(titles.join(" | ")));
    // The last "Offline" is also the first entry, so the console did not fall back to offline on
    // its way.
    QCOMPARE(titles.lastIndexOf("Offline"), 0);
    // Without the test for >= 0, a connecting page that was not shown would give -1 and pass as
    // "before the online page".
    const qsizetype connectingPage = log.indexOf("shown intro_page_impl::ConnectingPage");
    QVERIFY2(connectingPage >= 0 && connectingPage < log.indexOf("shown intro_page_impl::OnlinePage"),
             qPrintable(log.join(" | ")));
    // Commands are recorded as a name with its arguments in brackets, with asterisks in the
    // password's place. value(0) gives an empty string when nothing arrived, so the comparison
    // fails instead of reading past the end.
    QCOMPARE(m_session->commands().value(0), "OPLOGIN(" + kAccount + "," + kOperator + ",***)");
    QVERIFY(m_session->isLoggedIn());
    QVERIFY(!waitForNode([](const QJsonObject &node) { return isClass(node, "intro_page_impl::OnlinePage"); },
                         "the intro page's online page")
                 .isEmpty());
    // The login dialog has closed.
    QVERIFY(AutomationClient::findAll(m_hook.tree(), isLoginDialog).isEmpty());
    QVERIFY(statusBarShows({"Status: Online", "Online Operators: 2", "My Chats: 0"}));
    QVERIFY(trayToolTipShows({kAccount, kOperator, "Status: Online"}));
    // The whole session ran over TLS: nothing reached the plain listener.
    QCOMPARE(m_server->plainHttpRequests().size(), 0);
    shoot("03-online");
}

void tst_ConsoleEndToEnd::visitorCallAndMessageReachTheConsole()
{
    // The operator works in another program: the console is in the background.
    m_otherProgram = std::make_unique<OtherProgramWindow>();
    m_otherProgram->setTitle(QStringLiteral("Another program"));
    m_otherProgram->setGeometry(10, 700, 260, 260);
    m_otherProgram->show();
    m_otherProgram->requestActivate();
    // The call must not arrive before the console has lost the focus. An empty window has to be
    // ruled out first, because its missing "active" would read as false and pass for a console in
    // the background.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QJsonObject window = mainWindow();
            if (window.isEmpty() || window.value("active").toBool()) {
                QTest::qWait(100);
                return false;
            }
            return true;
        },
        kStateTimeout));

    // The visitor, on the site since the chapter before, asks for a chat.
    m_session->visitorCalls(m_visitor);
    // The returned frame number is kept to recognise the console's acknowledgement of exactly this
    // message further down.
    const qint64 messageFrame = m_session->visitorWrites(m_visitor, "Hello! Is anyone there?");
    // A room exists: the workspace gives the intro page up for the room views.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QJsonObject window = mainWindow();
            const bool introShown = !AutomationClient::findAll({window}, [](const QJsonObject &node) {
                                         return isClass(node, "intro_page_impl::OnlinePage");
                                     }).isEmpty();
            if (introShown)
                QTest::qWait(100);
            return !window.isEmpty() && !introShown;
        },
        kStateTimeout));
    // The waiting call is one of the operator's chats.
    QVERIFY(statusBarShows({"My Chats: 1", "Status: Online"}));
    // The console took the visitor's message: it acknowledged its frame.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->frameAcks().contains(messageFrame), kStateTimeout);
    shoot("04-visitor-call");
}

void tst_ConsoleEndToEnd::callBlinksInItsTabAndACornerNotificationAppears()
{
    // The waiting call's tab offers to accept it, with a button that blinks.
    const QJsonObject tab = waitForRoomTab(m_visitor.nickName);
    QVERIFY(!tab.isEmpty());
    const QList<QJsonObject> accept = buttonsIn(tab, "Accept Call");
    QCOMPARE(accept.size(), 1);
    QVERIFY(accept.first().value("enabled").toBool());
    // The button's background alternates between two colours: seen one, the
    // other and the first again.
    QStringList phases;
    // A colour is noted only when it differs from the last one noted: readings A, A, B, B, A give
    // the phases A, B, A, and the third entry ends the wait. A button that does not blink stays at
    // one entry and times out.
    const bool blinks = QTest::qWaitFor(
        [&] {
            const QJsonObject answer = m_hook.request({{"cmd", "colors"}, {"id", accept.first().value("id")}});
            const QString color = answer.value("commonest").toString();
            if (!color.isEmpty() && (phases.isEmpty() || phases.last() != color))
                phases.append(color);
            if (phases.size() >= 3)
                return true;
            QTest::qWait(50);
            return false;
        },
        kStateTimeout);
    QVERIFY2(blinks, qPrintable("the accept button's colours: " + phases.join(' ') + " " + m_hook.lastError()));
    // The third phase must be the first colour again. A button fading through a row of different
    // colours would also collect three entries, but fail here.
    QCOMPARE(phases.at(2), phases.at(0));
    QVERIFY(phases.at(1) != phases.at(0));

    // The call also raised a notification in the screen's corner, naming the
    // visitor and offering to accept or deny.
    const QJsonObject notification = waitForNode(isCallNotification, "the call's corner notification");
    QVERIFY(!notification.isEmpty());
    QVERIFY2(AutomationClient::allText(notification).contains("Visitor " + m_visitor.nickName + " is calling..."),
             qPrintable(AutomationClient::allText(notification)));
    QCOMPARE(buttonsIn(notification, "Accept").size(), 1);
    QCOMPARE(buttonsIn(notification, "Deny").size(), 1);
    // The list is searched for a whole line, so class and title must both be exact. It confirms
    // that the notification came up as a window of its own with this title.
    QVERIFY(m_hook.log().contains("shown corner_notifications_impl::NotificationWidget \"Incoming Call\""));
    shoot("04c-call-blinking-with-notification");
}

void tst_ConsoleEndToEnd::operatorAcceptsTheCallWithTheTabsButton()
{
    // The operator leaves the other program for the console.
    m_otherProgram.reset();
    const QList<QJsonObject> accept = buttonsIn(waitForRoomTab(m_visitor.nickName), "Accept Call");
    QCOMPARE(accept.size(), 1);
    QVERIFY(m_hook.act("click", accept.first()));

    // The stand-in received the acceptance of this room's call.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->hasCommand("ACCEPTVISCALL"), kStateTimeout);
    // A single click must lead to a single acceptance; the filter leaves the other commands out of
    // the count.
    const QStringList acceptances = m_session->commands().filter(QRegularExpression("^ACCEPTVISCALL\\("));
    QCOMPARE(acceptances.size(), 1);
    // Example with room 17: from "ACCEPTVISCALL(17,5)", section('(', 1) leaves "17,5)", chopped(1)
    // "17,5", and the first comma section "17".
    QCOMPARE(acceptances.first().section('(', 1).chopped(1).section(',', 0, 0), QString::number(m_visitor.roomId));

    // The server made the room a regular chat: the tab's button goes, and so
    // does the call's notification.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Both conditions are judged on one snapshot, so the button and the notification must
            // be gone at the same moment.
            const QJsonArray tree = m_hook.tree();
            const QList<QJsonObject> tabs = AutomationClient::findAll(tree, [&](const QJsonObject &node) {
                return isClass(node, "room_tab_pane_impl::RoomTab")
                    && AutomationClient::allText(node).contains(m_visitor.nickName);
            });
            const bool settled = tabs.size() == 1 && buttonsIn(tabs.first(), "Accept Call").isEmpty()
                && AutomationClient::findAll(tree, isCallNotification).isEmpty();
            if (!settled)
                QTest::qWait(100);
            return settled;
        },
        kStateTimeout));
    // The visitor's first message is in the open room's transcript.
    QTRY_VERIFY_WITH_TIMEOUT(transcript().contains("Hello! Is anyone there?"), kStateTimeout);
    shoot("04d-call-accepted");
}

// Follows one exchange both ways: typed text to the server and back into the transcript, then the
// visitor's reply into the transcript and its acknowledgement back to the server.
void tst_ConsoleEndToEnd::operatorAnswersWithEnterAndTheVisitorReplies()
{
    const QString answer = QStringLiteral("Hello Anna, how can I help you?");
    const QString reply = QStringLiteral("Fine, thanks! What does the blue one cost?");
    // The input pane's editor of the open room.
    auto isEditor = [](const QJsonObject &node) {
        return isClass(node, "TextMessageEditor")
            && !AutomationClient::findAll({node}, [](const QJsonObject &child) {
                    return isClass(child, "QTextEdit");
                }).isEmpty();
    };
    const QJsonObject editor = waitForNode(isEditor, "the input pane's editor");
    QVERIFY(!editor.isEmpty());
    const QJsonObject field =
        AutomationClient::findAll({editor}, [](const QJsonObject &node) { return isClass(node, "QTextEdit"); }).first();
    QVERIFY(m_hook.act("type", field, {{"text", answer}}));
    // Comparing the id as well ties the text to this one field; the same words in the transcript
    // do not count. It also lets an empty text be waited for, which many other widgets could show.
    auto editorHolds = [&](const QString &text) {
        const auto holds = [&](const QJsonObject &node) {
            return node.value("id") == field.value("id") && node.value("text") == text;
        };
        return !waitForNode(holds, "\"" + text + "\" in the editor").isEmpty();
    };
    // Return is pressed only after the whole answer has been seen in the field, so that no partial
    // text is sent.
    QVERIFY(editorHolds(answer));
    shoot("04e-answer-typed");
    QVERIFY(m_hook.act("key", field, {{"key", "Return"}}));

    // The stand-in received the answer for the room; the editor is empty again.
    QTRY_VERIFY_WITH_TIMEOUT(!m_session->commands().filter(QRegularExpression("^MESSAGE\\(")).isEmpty(),
                             kStateTimeout);
    const QStringList messages = m_session->commands().filter(QRegularExpression("^MESSAGE\\("));
    QCOMPARE(messages.size(), 1);
    // The answer itself contains a comma, so the command is not split at commas; its start is
    // compared for the room and its end for the complete text. What lies between them is left
    // unchecked.
    QVERIFY2(messages.first().startsWith("MESSAGE(" + QString::number(m_visitor.roomId) + ",")
                 && messages.first().endsWith("," + answer + ")"),
             qPrintable(messages.first()));
    QVERIFY(editorHolds(QString()));

    // The answer, as the server echoed it, and then the visitor's reply show in the transcript.
    QTRY_VERIFY_WITH_TIMEOUT(transcript().contains(answer), kStateTimeout);
    // Sent only once the answer shows in the transcript. This fixes the order of the two, which
    // the comparison of positions below depends on.
    const qint64 replyFrame = m_session->visitorWrites(m_visitor, reply);
    QTRY_VERIFY_WITH_TIMEOUT(transcript().contains(reply), kStateTimeout);
    const QStringList shown = transcript();
    QVERIFY2(shown.indexOf("Hello! Is anyone there?") < shown.indexOf(answer)
                 && shown.indexOf(answer) < shown.indexOf(reply),
             qPrintable(shown.join(" | ")));
    QTRY_VERIFY_WITH_TIMEOUT(m_server->frameAcks().contains(replyFrame), kStateTimeout);
    shoot("04f-visitor-replied");
}

void tst_ConsoleEndToEnd::presenceFollowsTheOperatorsChoice()
{
    // The console shows what the server confirmed, not what it asked for.
    QVERIFY(m_hook.act("trigger", actionWithText("Away")));
    QVERIFY(!waitForMainWindowTitle(kOperator + " - " + kAccount + " - Away").isEmpty());
    QCOMPARE(m_session->operatorPresence(), 3);
    QVERIFY(statusBarShows({"Status: Away"}));
    QVERIFY(trayToolTipShows({"Status: Away"}));
    shoot("04a-away");
    QVERIFY(m_hook.act("trigger", actionWithText("Online")));
    QVERIFY(!waitForMainWindowTitle(kOperator + " - " + kAccount + " - Online").isEmpty());
    QCOMPARE(m_session->operatorPresence(), 1);
    QVERIFY(statusBarShows({"Status: Online"}));
}

void tst_ConsoleEndToEnd::errorReportReachesTheService()
{
    auto isReportDialog = [](const QJsonObject &node) { return node.value("title") == "Error Report"; };
    auto button = [](const QJsonObject &dialog, const QString &text) {
        const QList<QJsonObject> buttons = AutomationClient::findAll({dialog}, [&](const QJsonObject &node) {
            return isClass(node, "QAbstractButton") && node.value("text") == text;
        });
        return buttons.isEmpty() ? QJsonObject() : buttons.first();
    };
    QVERIFY(m_hook.act("trigger", actionWithText("Send Error Report to Quorvane")));
    const QJsonObject form = waitForNode(isReportDialog, "the error report dialog");
    QVERIFY(!button(form, "Submit information").isEmpty());
    QVERIFY(m_hook.act("click", button(form, "Submit information")));
    // The result appears in a dialog with the same title, so the new text tells the two states
    // apart. The Ok button is later taken from this snapshot, because the one in form dates from
    // before the sending.
    const QJsonObject sent = waitForNode(
        [&](const QJsonObject &node) {
            return isReportDialog(node) && AutomationClient::allText(node).contains("Your error report has been sent");
        },
        "the report's result page");
    QVERIFY(!sent.isEmpty());
    QCOMPARE(m_server->errorReportRequests().size(), 1);
    const QList<QPair<QString, QString>> items = m_server->errorReportRequests().first().formItems();
    // value() gives an empty pair when an item is missing, so a short form fails the comparison
    // instead of reading out of range.
    QCOMPARE(items.value(0).first, QString("additional-info"));
    QCOMPARE(items.value(1).first, QString("windows-console-log"));
    QVERIFY(items.value(1).second.startsWith("Account Name: " + kAccount));
    shoot("04b-error-report-sent");
    QVERIFY(m_hook.act("click", button(sent, "Ok")));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isReportDialog).isEmpty(), kStateTimeout);
}

void tst_ConsoleEndToEnd::logoutReturnsToOffline()
{
    // The login/logout action of the window's core actions, as the menus and the tray offer it.
    const QJsonObject logout = actionWithText("Logout");
    // Catches a missing action as well as a disabled one, since the empty object of a failed
    // search has no "enabled".
    QVERIFY(logout.value("enabled").toBool());
    QVERIFY(m_hook.act("trigger", logout));
    QVERIFY(!waitForMainWindowTitle(kOperator + " - " + kAccount + " - Offline").isEmpty());
    // The window's title and the server's record change independently of each other, so the
    // command and the closing of the streams are waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->hasCommand("OPLOGOUT"), kStateTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->openStreamCount(), 0, kStateTimeout);
    QVERIFY(statusBarShows({"Status: Offline"}));
    QVERIFY(trayToolTipShows({kAccount, kOperator, "Status: Offline"}));
    shoot("05-logged-out");
}

// The second process gets the same home folder as the first, which is how it meets the running
// instance. It must end by itself with exit code 0, while the first one tells the user.
void tst_ConsoleEndToEnd::secondStartWakesTheFirst()
{
    ConsoleProcess second(m_dir->path() + "/home", m_server->baseUrl(), sharedTestCertificates().caBundlePath());
    QVERIFY(second.start(QString()));
    QVERIFY2(second.waitForEnd(kStateTimeout), "the second start still runs");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The hook is still connected to the first process, so a box found here belongs to that one
    // and not to the second start.
    const QJsonObject box = waitForNode(
        [](const QJsonObject &node) {
            return node.value("title") == "Operator Console Already Running";
        },
        "the box of the first instance");
    QVERIFY(!box.isEmpty());
    QVERIFY(AutomationClient::allText(box).contains("You can't run more than one instance of Operator Console."));
    // Being woken must not make the first instance open another main window.
    QCOMPARE(AutomationClient::findAll(m_hook.tree(), isMainWindow).size(), 1);
    shoot("06-second-start");
    QVERIFY(m_hook.act("close", box));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), [](const QJsonObject &node) {
                                 return node.value("title") == "Operator Console Already Running";
                             }).isEmpty(),
                             kStateTimeout);
}

// The test opens a window of its own for the other program, so it needs an application with a GUI.
OC_TEST_GUI_MAIN(tst_ConsoleEndToEnd)
