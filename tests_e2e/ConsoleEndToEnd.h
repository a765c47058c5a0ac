#pragma once

#include "AutomationClient.h"
#include "ConsoleProcess.h"
#include "Screenshots.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tst_console_end_to_end {

inline const QString kAccount = QStringLiteral("acme");
inline const QString kOperator = QStringLiteral("john");
inline const QString kPassword = QStringLiteral("s3cret pass");
// Bounds for states the program reaches by itself; a loaded machine may take long.
inline constexpr int kStateTimeout = 60000;

inline bool isMainWindow(const QJsonObject &node)
{
    return node.contains("title") && AutomationClient::inherits(node, "MainWindow");
}

inline bool isClass(const QJsonObject &node, const QString &className)
{
    return AutomationClient::inherits(node, className);
}

// The login dialog: the tool widget (docked in the main window or undocked)
// that holds the login form.
inline bool isLoginDialog(const QJsonObject &node)
{
    return isClass(node, "ToolWidget") && AutomationClient::allText(node).contains("Operator Password:");
}

// Another program's window on the same screen, where the operator works
// while the console waits in the background.
class OtherProgramWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), QColor(0xe8, 0xe8, 0xe0));
        painter.drawText(QRect(QPoint(), size()), Qt::AlignCenter, QStringLiteral("Another program"));
    }
};

inline bool isButton(const QJsonObject &node, const QString &text)
{
    return isClass(node, "QAbstractButton") && node.value("text") == text;
}

// The buttons with that text within node.
inline QList<QJsonObject> buttonsIn(const QJsonObject &node, const QString &text)
{
    return AutomationClient::findAll({node}, [&](const QJsonObject &child) { return isButton(child, text); });
}

// The corner notification of a call: a window of its own.
inline bool isCallNotification(const QJsonObject &node)
{
    return node.value("title") == "Incoming Call" && isClass(node, "corner_notifications_impl::NotificationWidget");
}

// The body of one message in the open room's transcript.
inline bool isTranscriptMessage(const QJsonObject &node)
{
    return node.value("cppClass") == "text_message_pane_impl::TextMessageContentWidget";
}

} // namespace tst_console_end_to_end

using namespace tst_console_end_to_end;

// The console as a person uses it: the real program on a real X server
// (xvfb-run), pointed at the chat-server stand-in over TLS, with a home of its
// own. The program is driven through its own widgets by its automation hook;
// every test function is one chapter of the same story and relies on the ones
// before it. Screenshots of each chapter go to build/screenshots/e2e-*.png.
// While the operator works in another program, a window of the test's own
// on the same X server holds the keyboard focus.
class tst_ConsoleEndToEnd : public QObject
{
    Q_OBJECT

public:
    // The test shows a window of its own on the same X server as the program.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "xcb"); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // The chapters of the story, in the order they run. Each chapter's
    // functions live in a file of their own (Story*.cpp).
    void firstStartOpensOneWindowOnTheIntroPage();
    void loginDialogIsFilledIn();
    void consoleConnectsAndTheIntroPageFollowsToOnline();
    // A visitor browses the site.
    void visitorListShowsCountryBrowserAndReferrer();
    void visitorDetailsShowThePageHistory();
    void mapShowsTheVisitorWhereSheIs();
    void visitorCallAndMessageReachTheConsole();
    // Answering the call, one chapter per step.
    void callBlinksInItsTabAndACornerNotificationAppears();
    void operatorAcceptsTheCallWithTheTabsButton();
    void operatorAnswersWithEnterAndTheVisitorReplies();
    // The chat goes on: typing ends, the event stream is renewed, and the
    // visitor list knows where the visitor chats.
    void typingEndsWithTheVisitorsMessage();
    void openChatSurvivesTwoStreamRenewals();
    void visitorListShowsHerChatting();
    // An emoticon and a spelling correction.
    void operatorPicksAnEmoticonFromTheEmoticonList();
    void misspeltWordIsCorrectedThroughTheSuggestionAndSent();
    // A file sent to the room.
    void fileGoesThroughTheProgramsOwnDialogToTheRoom();
    // A second operator invited.
    void secondOperatorIsInvitedToTheRoom();
    // A canned response.
    void cannedResponseIsInsertedIntoTheEditorAndSent();
    // The visitor's address blocked.
    void operatorBlocksTheVisitorsAddressFromHerRoom();
    void blockedIpListShowsTheAddress();
    void presenceFollowsTheOperatorsChoice();
    void errorReportReachesTheService();
    // Options.
    void optionsOpenThroughTheirAction();
    void eachOptionChangeIsSeenApplied();
    void optionsGoBackToTheirDefaults();
    // Profiles.
    void newProfileOpensAMainWindowOfItsOwn();
    void renamedProfileReopensItsWindow();
    void profileSwitchClosesItsWindow();
    void deletedProfileLeavesTheList();
    // Every window in light and dark.
    void everyWindowInTheLightPalette();
    void everyWindowInTheDarkPalette();

private:
    // Every window the program opens here, in the palette now in force:
    // opened the way the program offers it, grabbed and closed again.
    void shootEveryWindow();
    void shootMainWindowViews();
    void shootOptionsPages();
    void shootProfileWindows();
    void shootToolWindows();
    // Opens the options, sets the palette and the diagnostic tools with
    // their pages' controls and keeps the choice with "Ok".
    void chooseInOptions(bool dark, bool diagnosticTools);
    // The window that holds node as build/screenshots/e2e-window-<name>-<palette>.png,
    // checked to be the window's size, not a single colour and in the palette
    // in force.
    bool grabWindow(const QJsonObject &node, const QString &name);
    // Asks node (a window or pane) to close and waits until nothing matches shown.
    bool closeAndWait(const QJsonObject &node, const AutomationClient::NodePredicate &shown, const QString &what);
    // The enabled action with this text (actions of other rooms may share it).
    QJsonObject enabledAction(const QString &text);
    bool m_darkPalette = false;

private slots:
    void logoutReturnsToOffline();
    void secondStartWakesTheFirst();
    // Live update: the last chapter, it ends the program.
    void closingTheWindowKeepsTheProgramRunning();
    void liveUpdateStartsTheInstallerAndTheProgramEnds();

private:
    // Polls the hook's tree until some node matches; returns the first match,
    // or an empty object after kStateTimeout (with the tree in the log).
    QJsonObject waitForNode(const AutomationClient::NodePredicate &predicate, const QString &what);
    QJsonObject mainWindow();
    QJsonObject waitForMainWindowTitle(const QString &title);
    // The first action with this text.
    QJsonObject actionWithText(const QString &text);
    // Waits until the status bar's texts hold every one of texts.
    bool statusBarShows(const QStringList &texts);
    // Waits until there is one visible tray icon whose tool tip holds every one of texts.
    bool trayToolTipShows(const QStringList &texts);
    // The tab of the room named name, once the room tab pane shows it.
    QJsonObject waitForRoomTab(const QString &name);
    // The texts of the messages the transcript shows, top to bottom.
    QStringList transcript();
    void shoot(const QString &name);
    // The open room's message editor: its text field, once the input pane shows it.
    QJsonObject messageEditorField();
    // Waits until the editor's field shows exactly text.
    bool messageEditorShows(const QJsonObject &field, const QString &text);
    // The operator's messages the stand-in received, "MESSAGE(room,…,text)", in order.
    QStringList sentMessages() const;
    void dumpState(const QString &why);
    // Opens the context menu of the visitor's room tab and waits until it
    // lists item, enabled or not as asked; returns the menu's node.
    QJsonObject openRoomMenuOffering(const QString &item, bool enabled = true);
    // Opens the room tab's menu and chooses the enabled item. A menu without
    // it (opened before the state that enables it arrived), or gone before
    // the choice reached it (its tab made anew), is closed and opened again.
    bool chooseRoomMenuItem(const QString &item);
    // Waits until the open menu lists item, enabled or not as asked.
    QJsonObject waitForMenuItem(const QString &menuId, const QString &item, bool enabled);
    // Whether node is a menu (the one of menuId, when given) that lists item,
    // enabled or not as asked.
    static bool offersMenuItem(const QJsonObject &node, const QString &menuId, const QString &item, bool enabled);

    // Profiles: the main window of the profile named name; cancelling the
    // login dialog a new profile's window opens; typing a name into the
    // create or rename form and pressing its button; an item of a profile
    // row's menu.
    QJsonObject waitForProfileWindow(const QString &name);
    void dismissNewProfilesLogin();
    void submitProfileNameForm(const QString &formClass, const QString &name, const QString &buttonText);
    void chooseFromProfileMenu(const QString &name, const QString &item);

    std::unique_ptr<QTemporaryDir> m_dir;
    ChatServerStandIn *m_server = nullptr;
    ScriptedChatSession *m_session = nullptr;
    std::unique_ptr<ConsoleProcess> m_console;
    AutomationClient m_hook;
    ScriptedChatSession::Visitor m_visitor;
    // Holds the keyboard focus while the operator works elsewhere.
    std::unique_ptr<OtherProgramWindow> m_otherProgram;
    // A chapter failed: the later ones, which build on it, are skipped.
    bool m_storyBroken = false;
    // Where the hook's log stood when Login was pressed.
    qsizetype m_logAtLogin = 0;
};
