#include "ConsoleRun.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace tst_random_run_cpp {

constexpr quint32 kDefaultSeed = 20261227;
constexpr int kDefaultSeconds = 100;
// How long an answer may take to reach the chat server and the transcript
// on a loaded machine.
constexpr int kDeliveryTimeout = 30000;
// After the chat server is back: the time the program has to find it, log
// in again and settle what became of the answers written meanwhile.
constexpr int kSettleMillis = 45000;
// After a main window logged in: the time it has to show its rooms.
constexpr int kRoomsShownMillis = 15000;
// Whether an answer written around an outage that was neither delivered nor
// kept (in its room's editor, or on the Events page once its chat closed)
// fails the run; when off, such an answer is only listed at the end.
constexpr bool kUndeliveredAnswersGoBackToTheEditor = true;

const QString kEditorClass = QStringLiteral("text_message_editor_gui_impl::TextEditor");
const QString kEnglish = QStringLiteral("English");

// What the operator does, each with its weight among the steps.
enum class Step
{
    VisitorCalls,
    VisitorWrites,
    AcceptCall,
    Answer,
    CannedResponse,
    SendFile,
    FileDialog,
    TriggerAction,
    MenuItem,
    ContextMenu,
    WindowButton,
    KitControl,
    TypeInField,
    ChangeValue,
    CloseWindow,
    Profiles,
    LogIn,
    Language,
    SecondStart,
    Outage,
};

struct WeightedStep
{
    Step step;
    int weight;
};

constexpr WeightedStep kSteps[] = {
    {Step::VisitorCalls, 5},
    {Step::VisitorWrites, 9},
    {Step::AcceptCall, 6},
    {Step::Answer, 12},
    {Step::CannedResponse, 3},
    {Step::SendFile, 3},
    {Step::FileDialog, 3},
    {Step::TriggerAction, 10},
    {Step::MenuItem, 6},
    {Step::ContextMenu, 4},
    {Step::WindowButton, 8},
    {Step::KitControl, 9},
    {Step::TypeInField, 4},
    {Step::ChangeValue, 5},
    {Step::CloseWindow, 5},
    {Step::Profiles, 4},
    {Step::LogIn, 2},
    {Step::Language, 1},
    {Step::SecondStart, 1},
    {Step::Outage, 2},
};

// Actions a random operator does not take: the crash simulations, Exit (the
// run ends with it), the live update's check (it reaches for the vendor's
// server), and the languages (a step of their own).
// A language's action: one of the group that switches the display language.
bool isLanguage(const QJsonObject &action)
{
    return action.value("group").toString().contains("DisplayLanguage");
}

bool isLeftOutByName(const QString &text)
{
    static const QStringList texts{"Exit",
                                   "Simulate Division by Zero",
                                   "Simulate Assert Failure",
                                   "Simulate Fatal Error",
                                   "Check for a new version",
                                   "Check for New Version"};
    return text.isEmpty() || texts.contains(text);
}

// A stable order for what the tree or the action list offers, so that the
// same seed takes the same choices: by text and class, never by id.
QString orderKey(const QJsonObject &node)
{
    return node.value("text").toString() + '\x1f' + node.value("class").toString() + '\x1f'
        + node.value("cppClass").toString() + '\x1f' + node.value("title").toString() + '\x1f'
        + node.value("toolTip").toString();
}

QList<QJsonObject> inStableOrder(QList<QJsonObject> nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const QJsonObject &a, const QJsonObject &b) { return orderKey(a) < orderKey(b); });
    return nodes;
}

bool isClass(const QJsonObject &node, const QString &className)
{
    return AutomationClient::inherits(node, className) || node.value("cppClass") == className;
}

bool isMainWindow(const QJsonObject &node)
{
    return node.contains("title") && AutomationClient::inherits(node, "MainWindow");
}

// A main window whose session is logged in, as its title tells.
bool isConnectedMainWindow(const QJsonObject &node)
{
    const QString title = node.value("title").toString();
    return isMainWindow(node) && (title.endsWith(" - Online") || title.endsWith(" - Away"));
}

bool isEnabled(const QJsonObject &node)
{
    return node.value("enabled").toBool();
}

QList<QJsonObject> within(const QList<QJsonObject> &roots, const AutomationClient::NodePredicate &predicate)
{
    QJsonArray nodes;
    for (const QJsonObject &root : roots)
        nodes.append(root);
    return inStableOrder(AutomationClient::findAll(nodes, predicate));
}

// The on/off switch of each profile the Profile Manager shows, by the
// profile's name (its row adds " - Closed" while it is off).
QList<QPair<QString, QJsonObject>> profileSwitches(const QJsonArray &tree)
{
    QList<QPair<QString, QJsonObject>> found;
    for (const QJsonObject &row : AutomationClient::findAll(tree, [](const QJsonObject &node) {
             return isClass(node, "profile_manager_impl::ProfileItemWidget") && node.value("visible").toBool();
         })) {
        const QJsonObject toggle =
            within({row}, [](const QJsonObject &node) { return isClass(node, "MCheckBox"); }).value(0);
        QString name =
            within({row}, [](const QJsonObject &node) { return isClass(node, "MLabel"); }).value(0).value("text").toString();
        if (name.endsWith(" - Closed"))
            name.chop(int(qstrlen(" - Closed")));
        if (!toggle.isEmpty())
            found.append({name, toggle});
    }
    return found;
}

// What visitors write: ordinary questions, long ones, links, emoji and
// markup that must show as typed.
QString visitorText(int kind, int number)
{
    const QString n = QString::number(number);
    switch (kind) {
    case 0:
        return "Message " + n + ": do you ship to Spain?";
    case 1: {
        QString text = "A long question " + n + ":";
        for (int i = 0; i < 150; ++i)
            text += QStringLiteral(" which one is better, the blue %1 or the red one?").arg(i);
        return text;
    }
    case 2:
        return "See https://shop.example/item?id=" + n
            + "&ref=chat and www.example.org/faq#" + n + ", or write to sales@example.com";
    case 3:
        return QStringLiteral("Thanks \U0001F600\U0001F44D\U0001F3FD %1 \u2764\uFE0F \U0001F1E9\U0001F1EA").arg(n);
    default:
        return "<b>bold " + n + "</b> &amp; <script>alert(" + n
            + ")</script> <a href=\"javascript:void(0)\">link</a> <img src=x onerror=alert(1)> *stars* _under_";
    }
}

} // namespace tst_random_run_cpp

// A random operator at work on the real program against the chat-server
// stand-in: visitors call and write, the operator accepts calls, types
// answers into the message editor and sends them, inserts canned
// responses, sends a file, opens and closes rooms, menus, dialogs and tool
// windows, presses the program's own controls, types into its fields,
// changes option values, keeps profiles and changes the display language,
// starts the program a second time, and now and then the chat server goes
// away for a while. An answer sent while connected must reach the chat
// server once and show once in the transcript; one written around an outage
// must reach it at most once. At the end Exit must end the program
// cleanly. The choices follow a seed (OC_RANDOM_RUN_SEED, by default a
// fixed one), for OC_RANDOM_RUN_SECONDS (100 by default): a failure names
// the seed, lists the actions taken and keeps the program's files and
// output in a folder under the build folder.
class tst_RandomRun : public QObject
{
    Q_OBJECT

public:
    // The run, with the start, the Exit and the failure's report, may take
    // longer than a test function's usual bound.
    static void initMain()
    {
        const int seconds = qEnvironmentVariableIntValue("OC_RANDOM_RUN_SECONDS");
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT",
                    QByteArray::number((qMax(seconds, tst_random_run_cpp::kDefaultSeconds) + 900) * 1000LL));
    }

private slots:
    void initTestCase();
    void randomOperatorEndsWithACleanExit();

private:
    // An answer the operator sent, by the tag that only it carries.
    struct Answer
    {
        QString tag;
        bool connected = false;
    };

    // The steps; each returns false when it failed the run.
    bool step(tst_random_run_cpp::Step step);
    bool answer(QJsonObject window, bool keepDraft);
    bool sendAndCheck(const QJsonObject &window, const QJsonObject &editor, const QString &tag);
    void cannedResponse();
    void sendFile();
    void fillFileDialog(const QJsonObject &dialog);
    void triggerAction();
    void chooseMenuItem();
    void openContextMenu();
    void pressWindowButton();
    void pressKitControl();
    void typeInField();
    void changeValue();
    void closeWindow();
    void keepProfiles();
    void changeLanguage(bool toEnglish, bool restartNow);
    void logIn();
    void lookAtActions();
    void secondStart();

    // Between the steps: the outage's end, what became of the answers
    // written around it, pages the program would have handed out.
    bool afterStep();
    // Notes when a main window logged in that was not before: one opened
    // anew for a new display language or profile name, or one that logged
    // in again. Its rooms and editors are made afresh.
    void lookAtLogins(const QJsonArray &tree);
    bool canLookForAnswersAtRisk();
    bool checkAnswersAtRisk();
    // The answers that reached the chat server once, or are back in an
    // editor or whole on the Events page of a window logged in. The rooms'
    // editors are looked at once for all of them.
    QStringList keptOf(const QStringList &tags);
    // The answers not found in the windows logged in are looked for in the
    // windows of the profiles switched off, one profile at a time.
    bool lookWithProfilesSwitchedOn();
    bool openProfileManager();
    bool showOnlyProfile(const QString &profileName);
    // The answers that show in an editor, each room opened in turn once.
    QStringList inAnEditor(const QStringList &tags);
    bool isOnTheEventsPage(const QString &tag);
    bool restartAfterEnd();
    bool finalChecks();

    // Whether the node is one the operator leaves alone: by name, or because
    // it handed a page to the desktop when it was taken before.
    bool isLeftOut(const QJsonObject &node) const;
    void took(const QString &what, const QString &choice);
    void note(const QString &what);
    QString failure(const QString &why);
    int messageCount(const QString &tag);
    int transcriptCount(const QString &windowId, const QString &tag);
    void scrollTranscriptsDown(const QString &windowId);
    // For a failure's message: the MESSAGE command that carried the tag, and
    // the last texts the window's transcript shows with their room tabs.
    QString sentCommand(const QString &tag);
    QStringList transcriptTexts(const QString &windowId);
    // The id of the window's room tab of the room the answer went to; empty
    // when it has none.
    QString roomTabOf(const QString &windowId, const QString &tag);
    QString editorText(const QString &editorId, bool *exists = nullptr);
    // Whether the program shows its English texts, which most steps look for.
    bool isEnglish() const { return m_english; }
    bool isSettled() const;
    int openedUrlCount();

    template <typename T>
    const T &pick(const QList<T> &list)
    {
        return list.at(int(m_random.bounded(quint32(list.size()))));
    }
    tst_random_run_cpp::Step pickStep();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ConsoleRun> m_run;
    quint32 m_seed = tst_random_run_cpp::kDefaultSeed;
    QRandomGenerator m_random;
    QStringList m_log;
    QMap<QString, int> m_counts;
    QList<ScriptedChatSession::Visitor> m_visitors;
    QJsonArray m_tree;
    QString m_smallFile;
    QJsonArray m_actions;
    bool m_english = true;
    bool m_choosingAnotherFirst = false;
    // The actions left out by name, remembered while their names were English.
    QSet<QString> m_leftOutIds;
    // The texts of actions, items and buttons that handed a page to the
    // desktop, and the one chosen last.
    QSet<QString> m_handsPagesOut;
    QString m_lastChoice;
    int m_openedUrls = 0;
    QElapsedTimer m_clock;
    qint64 m_outageEnds = 0;
    qint64 m_serverBackAt = -1;
    // When the program last logged in or out, or started.
    qint64 m_loginAt = -1;
    // The main windows logged in at the last look, and when the last of
    // them was seen logged in first.
    QSet<QString> m_loggedInWindows;
    qint64 m_windowLoggedInAt = -1;
    QList<Answer> m_answers;
    QStringList m_answersAtRisk;
    // Answers at risk found nowhere when looked for: a window that went with
    // its profile switched off (or its Close) left them with the profile,
    // for the profile's next window. They are looked for again at the end.
    QStringList m_answersNotFound;
    QStringList m_answersFoundWithTheirProfile;
    QStringList m_answersLost;
    // Answers that reached the chat server but showed in no transcript, in
    // a room of a call not accepted yet or with translation switched.
    QStringList m_answersNotShown;
    bool m_translationSwitched = false;
    int m_nextTag = 0;
};

void tst_RandomRun::initTestCase()
{
    QVERIFY2(!ConsoleProcess::programPath().isEmpty(), "OC_CONSOLE_PROGRAM names no program");
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    m_dir = std::make_unique<QTemporaryDir>("/tmp/oc-random-XXXXXX");
    QVERIFY(m_dir->isValid());
    // The file the operator sends: small and regular.
    m_smallFile = m_dir->filePath("price-list.txt");
    QFile file(m_smallFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("Prices\nblue: 49 EUR\nred: 45 EUR\n") > 0);
}

void tst_RandomRun::note(const QString &what)
{
    m_log.append(QStringLiteral("%1. [%2 s] %3").arg(m_log.size() + 1).arg(m_clock.elapsed() / 1000).arg(what));
}

void tst_RandomRun::took(const QString &what, const QString &choice)
{
    m_lastChoice = choice;
    if (choice.contains("Automatic Translation"))
        m_translationSwitched = true;
    // A login or logout changes the connection as an outage does.
    if (choice.contains("Login") || choice.contains("Logout") || choice.contains("Log in") || choice.contains("Log out"))
        m_loginAt = m_clock.elapsed();
    note(what);
}

bool tst_RandomRun::isLeftOut(const QJsonObject &node) const
{
    const QString text = node.value("text").toString();
    return tst_random_run_cpp::isLeftOutByName(text) || m_handsPagesOut.contains(text)
        || m_leftOutIds.contains(node.value("id").toString());
}

QString tst_RandomRun::failure(const QString &why)
{
    // Line by line: a test's failure message is cut short.
    const QString repeat = QStringLiteral("%1 (seed %2; OC_RANDOM_RUN_SEED=%2 repeats the run)").arg(why).arg(m_seed);
    qWarning().noquote() << repeat;
    qWarning().noquote() << "actions taken:";
    for (const QString &line : std::as_const(m_log))
        qWarning().noquote() << line;
    const QString details = m_run->faultReport() + '\n' + m_run->state();
    for (const QString &line : details.split('\n'))
        qWarning().noquote() << line;
    const QString kept = m_run->keepForStudy(QStringLiteral("seed-%1").arg(m_seed),
                                             {{"failure.txt", repeat + '\n' + details + '\n'},
                                              {"actions.txt", m_log.join('\n') + '\n'}});
    qWarning().noquote() << (kept.isEmpty() ? QStringLiteral("the run's files could not be kept")
                                            : "the run's files are kept in " + kept);
    return repeat + (kept.isEmpty() ? QString() : "; kept in " + kept);
}

int tst_RandomRun::messageCount(const QString &tag)
{
    const QStringList commands = m_run->session()->commands();
    return int(std::count_if(commands.cbegin(), commands.cend(), [&](const QString &command) {
        return command.startsWith("MESSAGE(") && command.contains(tag);
    }));
}

int tst_RandomRun::transcriptCount(const QString &windowId, const QString &tag)
{
    const QList<QJsonObject> shown = AutomationClient::findAll(m_run->hook().tree(), [&](const QJsonObject &node) {
        return node.value("id") == windowId;
    });
    return int(tst_random_run_cpp::within(shown, [&](const QJsonObject &node) {
                   return node.value("cppClass") == "text_message_pane_impl::TextMessageContentWidget"
                       && node.value("text").toString().contains(tag);
               }).size());
}

QString tst_RandomRun::sentCommand(const QString &tag)
{
    const QStringList commands = m_run->session()->commands();
    return commands.filter(QRegularExpression("^MESSAGE\\(.*" + QRegularExpression::escape(tag))).join(" / ").left(300);
}

QStringList tst_RandomRun::transcriptTexts(const QString &windowId)
{
    using namespace tst_random_run_cpp;
    const QList<QJsonObject> windows = AutomationClient::findAll(
        m_run->hook().tree(), [&](const QJsonObject &node) { return node.value("id") == windowId; });
    QStringList texts;
    QJsonArray roots;
    for (const QJsonObject &window : windows)
        roots.append(window);
    for (const QJsonObject &node : AutomationClient::findAll(roots, [](const QJsonObject &each) {
             return each.value("cppClass") == "text_message_pane_impl::TextMessageContentWidget"
                 || isClass(each, "room_tab_pane_impl::RoomTab");
         }))
        texts.append((isClass(node, "room_tab_pane_impl::RoomTab") ? "tab: " : "") + node.value("text").toString().left(60)
                     + AutomationClient::allText(node).left(isClass(node, "room_tab_pane_impl::RoomTab") ? 40 : 0));
    return texts.mid(qMax<qsizetype>(0, texts.size() - 30));
}

void tst_RandomRun::scrollTranscriptsDown(const QString &windowId)
{
    using namespace tst_random_run_cpp;
    const QList<QJsonObject> windows = AutomationClient::findAll(
        m_run->hook().tree(), [&](const QJsonObject &node) { return node.value("id") == windowId; });
    const QList<QJsonObject> areas = within(
        windows, [](const QJsonObject &node) { return isClass(node, "text_message_pane_impl::TextMessageWidgetsScrollArea"); });
    for (const QJsonObject &bar : within(areas, [](const QJsonObject &node) {
             return AutomationClient::inherits(node, "QScrollBar") && node.value("height").toInt() > node.value("width").toInt();
         }))
        m_run->hook().act("setValue", bar, {{"value", 1e9}});
}

QString tst_RandomRun::roomTabOf(const QString &windowId, const QString &tag)
{
    using namespace tst_random_run_cpp;
    // "MESSAGE(<room>,...)"
    const QStringList commands = m_run->session()->commands();
    const auto sent = std::find_if(commands.cbegin(), commands.cend(), [&](const QString &command) {
        return command.startsWith("MESSAGE(") && command.contains(tag);
    });
    if (sent == commands.cend())
        return QString();
    const qint64 roomId = sent->mid(8).section(',', 0, 0).toLongLong();
    const auto visitor = std::find_if(m_visitors.cbegin(), m_visitors.cend(),
                                      [&](const ScriptedChatSession::Visitor &each) { return each.roomId == roomId; });
    if (visitor == m_visitors.cend())
        return QString();
    const QList<QJsonObject> windows = AutomationClient::findAll(
        m_run->hook().tree(), [&](const QJsonObject &node) { return node.value("id") == windowId; });
    return within(windows, [&](const QJsonObject &node) {
               return isClass(node, "room_tab_pane_impl::RoomTab")
                   && AutomationClient::allText(node).split('\n').contains(visitor->nickName);
           })
        .value(0)
        .value("id")
        .toString();
}

QString tst_RandomRun::editorText(const QString &editorId, bool *exists)
{
    const QJsonArray editors = m_run->hook().request({{"cmd", "find"}, {"class", "QTextEdit"}}).value("widgets").toArray();
    for (const QJsonValue &editor : editors) {
        if (editor.toObject().value("id") == editorId) {
            if (exists)
                *exists = true;
            return editor.toObject().value("text").toString();
        }
    }
    if (exists)
        *exists = false;
    return QString();
}

bool tst_RandomRun::isSettled() const
{
    using namespace tst_random_run_cpp;
    return !m_run->isChatServerAway() && (m_serverBackAt < 0 || m_clock.elapsed() - m_serverBackAt > kSettleMillis)
        && (m_loginAt < 0 || m_clock.elapsed() - m_loginAt > kSettleMillis);
}

int tst_RandomRun::openedUrlCount()
{
    return m_run->hook().request({{"cmd", "openedUrls"}}).value("count").toInt(m_openedUrls);
}

tst_random_run_cpp::Step tst_RandomRun::pickStep()
{
    using namespace tst_random_run_cpp;
    // Back to English soon: most steps look for English texts.
    if (!isEnglish() && m_random.bounded(6) == 0)
        return Step::Language;
    int total = 0;
    for (const WeightedStep &each : kSteps)
        total += each.weight;
    int chosen = int(m_random.bounded(total));
    for (const WeightedStep &each : kSteps) {
        if (chosen < each.weight)
            return each.step;
        chosen -= each.weight;
    }
    return Step::TriggerAction;
}

bool tst_RandomRun::step(tst_random_run_cpp::Step which)
{
    using namespace tst_random_run_cpp;
    m_tree = m_run->hook().tree();
    lookAtLogins(m_tree);
    lookAtActions();
    m_lastChoice.clear();
    switch (which) {
    case Step::VisitorCalls: {
        // A visitor calls; every visitor has a room of her own.
        ScriptedChatSession::Visitor visitor;
        const int n = int(m_visitors.size());
        visitor.roomId = 100 + n;
        visitor.visitorId = 500 + n;
        visitor.sessionId = QString::number(300 + n);
        visitor.nickName = QStringLiteral("Visitor%1").arg(n);
        m_visitors.append(visitor);
        note("visitor " + visitor.nickName + " calls");
        m_run->session()->visitorCalls(visitor);
        break;
    }
    case Step::VisitorWrites: {
        if (m_visitors.isEmpty() || m_run->isChatServerAway())
            break;
        const ScriptedChatSession::Visitor &visitor = pick(m_visitors);
        const int kind = int(m_random.bounded(5));
        static const char *const kinds[] = {"a question", "a long question", "links", "emoji", "markup"};
        note(QStringLiteral("visitor %1 writes %2").arg(visitor.nickName, kinds[kind]));
        m_run->session()->visitorWrites(visitor, visitorText(kind, int(m_log.size())));
        break;
    }
    case Step::AcceptCall: {
        const QList<QJsonObject> buttons = inStableOrder(AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
            return AutomationClient::inherits(node, "QAbstractButton") && node.value("text") == "Accept Call"
                && isEnabled(node);
        }));
        if (buttons.isEmpty())
            break;
        took("click Accept Call", "Accept Call");
        m_run->hook().act("click", pick(buttons));
        break;
    }
    case Step::Answer:
        return answer(QJsonObject(), false);
    case Step::CannedResponse:
        cannedResponse();
        break;
    case Step::SendFile:
        sendFile();
        break;
    case Step::FileDialog: {
        const QList<QJsonObject> dialogs = inStableOrder(AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
            return node.contains("title") && AutomationClient::inherits(node, "QFileDialog");
        }));
        if (!dialogs.isEmpty())
            fillFileDialog(pick(dialogs));
        break;
    }
    case Step::TriggerAction:
        triggerAction();
        break;
    case Step::MenuItem:
        chooseMenuItem();
        break;
    case Step::ContextMenu:
        openContextMenu();
        break;
    case Step::WindowButton:
        pressWindowButton();
        break;
    case Step::KitControl:
        pressKitControl();
        break;
    case Step::TypeInField:
        typeInField();
        break;
    case Step::ChangeValue:
        changeValue();
        break;
    case Step::CloseWindow:
        closeWindow();
        break;
    case Step::Profiles:
        keepProfiles();
        break;
    case Step::LogIn:
        logIn();
        break;
    case Step::Language:
        changeLanguage(!isEnglish() && m_random.bounded(4) != 0, m_random.bounded(4) != 0);
        break;
    case Step::SecondStart:
        secondStart();
        break;
    case Step::Outage: {
        if (m_run->isChatServerAway() || !isSettled())
            break;
        const int seconds = 1 + int(m_random.bounded(30));
        note(QStringLiteral("the chat server goes away for %1 s").arg(seconds));
        ++m_counts["outages"];
        m_run->takeChatServerAway();
        m_outageEnds = m_clock.elapsed() + seconds * 1000LL;
        break;
    }
    }
    return true;
}

bool tst_RandomRun::answer(QJsonObject window, bool keepDraft)
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    if (!isEnglish())
        return true;
    if (window.isEmpty()) {
        const QList<QJsonObject> windows = inStableOrder(AutomationClient::findAll(m_tree, isConnectedMainWindow));
        if (windows.isEmpty())
            return true;
        window = pick(windows);
    }
    const QList<QJsonObject> editors =
        within({window}, [](const QJsonObject &node) { return node.value("cppClass") == kEditorClass && isEnabled(node); });
    if (editors.isEmpty())
        return true;
    const QJsonObject editor = pick(editors);
    const QString editorId = editor.value("id").toString();
    // A draft that may be an answer the program gave back stays; otherwise
    // the operator starts afresh now and then. One the program gave back as
    // one that "may not have reached the chat server" but did reach it is
    // not sent again: the operator sees it in the transcript.
    // It stays while it holds one still to be looked for too.
    static const QRegularExpression tagPattern(QStringLiteral("r\\d+x"));
    bool holdsDelivered = false;
    bool holdsAtRisk = false;
    for (auto match = tagPattern.globalMatch(editorText(editorId)); match.hasNext();) {
        const QString held = match.next().captured();
        holdsDelivered = holdsDelivered || messageCount(held) > 0;
        holdsAtRisk = holdsAtRisk || m_answersAtRisk.contains(held) || m_answersNotFound.contains(held);
    }
    if (holdsDelivered && holdsAtRisk)
        return true;
    keepDraft = !holdsDelivered
        && (keepDraft || !m_answersAtRisk.isEmpty() || !m_answersNotFound.isEmpty() || m_random.bounded(3) == 0);
    const QString tag = QStringLiteral("r%1x").arg(++m_nextTag);
    static const QStringList endings{" thank you", ", see https://shop.example/p", " tr\u00e8s bien, \u00e7a va",
                                     " <b>not bold</b> & co", ""};
    const QString text = "Answer " + tag + pick(endings);
    if (!keepDraft)
        hook.act("key", editor, {{"key", "A"}, {"modifiers", QJsonArray{"ctrl"}}});
    hook.act("type", editor, {{"text", text}});
    if (!QTest::qWaitFor([&] { return editorText(editorId).endsWith(text); }, 10000)) {
        note("the operator types \"" + text + "\", the editor does not show it");
        return true;
    }
    return sendAndCheck(window, editor, tag);
}

bool tst_RandomRun::sendAndCheck(const QJsonObject &window, const QJsonObject &editor, const QString &tag)
{
    using namespace tst_random_run_cpp;
    const QString editorId = editor.value("id").toString();
    const bool connected = isSettled() && isConnectedMainWindow(window);
    note(QStringLiteral("the operator presses Return on the answer %1 (%2)")
             .arg(tag, connected ? "connected" : "around an outage"));
    m_run->hook().act("key", editor, {{"key", "Return"}});
    // Taken: the editor is emptied of it (or gone with its room).
    const bool taken = QTest::qWaitFor(
        [&] {
            bool exists = false;
            const QString text = editorText(editorId, &exists);
            return !exists || !text.contains(tag);
        },
        10000);
    if (!taken) {
        note("the answer " + tag + " stays in the editor");
        return true;
    }
    ++m_counts["answers"];
    m_answers.append({tag, connected});
    if (!connected) {
        m_answersAtRisk.append(tag);
        return true;
    }
    if (!QTest::qWaitFor([&] { return messageCount(tag) > 0; }, kDeliveryTimeout)) {
        // The connection may have gone meanwhile (an option changed, say):
        // then it is judged as one written around an outage.
        if (!AutomationClient::findAll(m_run->hook().tree(), [&](const QJsonObject &node) {
                 return node.value("id") == window.value("id") && isConnectedMainWindow(node);
             }).isEmpty()) {
            QTest::qFail(qPrintable(failure("the answer " + tag + " sent while connected did not reach the chat server")),
                         __FILE__, __LINE__);
            return false;
        }
        m_answers.last().connected = false;
        m_answersAtRisk.append(tag);
        note("the connection went while the answer " + tag + " was on its way");
        return true;
    }
    const QString windowId = window.value("id").toString();
    // The list holds widgets only for the messages near its viewport: the
    // operator may have scrolled up, the newest is at the bottom.
    const auto seen = [&] {
        scrollTranscriptsDown(windowId);
        return transcriptCount(windowId, tag) > 0;
    };
    if (!QTest::qWaitFor(seen, kDeliveryTimeout)) {
        // Another room may show by now: the answer's own is opened, when
        // it is still there.
        const QString tab = roomTabOf(windowId, tag);
        if (tab.isEmpty()) {
            note("the room of the answer " + tag + " is gone");
            return true;
        }
        note("open the room of the answer " + tag);
        m_run->hook().act("click", QJsonObject{{"id", tab}});
        if (!QTest::qWaitFor(seen, 10000)) {
            // Two cases the stand-in does not play as the service would: a
            // room whose call is not accepted yet, and automatic translation
            // switched on (it translates nothing). Such an answer is listed
            // at the end.
            const QString tabText = AutomationClient::allText(
                AutomationClient::findAll(m_run->hook().tree(), [&](const QJsonObject &node) {
                    return node.value("id") == tab;
                }).value(0));
            if (tabText.contains("Accept Call") || m_translationSwitched) {
                note("the answer " + tag + " reached the chat server but does not show in its room"
                     + (tabText.contains("Accept Call") ? " (a call not accepted yet)" : " (translation switched)"));
                m_answersNotShown.append(tag);
                return true;
            }
            QTest::qFail(qPrintable(failure("the answer " + tag + " does not show in its room's transcript ("
                                            + sentCommand(tag) + "; the transcript shows: "
                                            + transcriptTexts(windowId).join(" | ") + ")")),
                         __FILE__, __LINE__);
            return false;
        }
    }
    if (transcriptCount(windowId, tag) > 1) {
        QTest::qFail(qPrintable(failure("the answer " + tag + " shows more than once in the transcript")), __FILE__,
                     __LINE__);
        return false;
    }
    if (messageCount(tag) != 1) {
        QTest::qFail(qPrintable(failure("the answer " + tag + " reached the chat server more than once")), __FILE__,
                     __LINE__);
        return false;
    }
    return true;
}

void tst_RandomRun::cannedResponse()
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    if (!isEnglish())
        return;
    const QList<QJsonObject> windows = inStableOrder(AutomationClient::findAll(m_tree, isConnectedMainWindow));
    if (windows.isEmpty())
        return;
    const QJsonObject window = pick(windows);
    const QJsonObject view = within({window}, [](const QJsonObject &node) { return isClass(node, "CannedResponsesView"); })
                                 .value(0);
    const QJsonObject tree = within({view}, [](const QJsonObject &node) { return isClass(node, "QTreeWidget"); }).value(0);
    if (tree.isEmpty())
        return;
    const QJsonArray rows = hook.request({{"cmd", "rows"}, {"id", tree.value("id")}}).value("rows").toArray();
    // The responses are the rows no other row lies under.
    QList<QJsonObject> leaves;
    for (const QJsonValue &row : rows) {
        const QVariantList path = row.toObject().value("path").toArray().toVariantList();
        const bool hasChild = std::any_of(rows.begin(), rows.end(), [&](const QJsonValue &other) {
            const QVariantList otherPath = other.toObject().value("path").toArray().toVariantList();
            return otherPath.size() > path.size() && otherPath.mid(0, path.size()) == path;
        });
        if (!hasChild && path.size() > 1)
            leaves.append(row.toObject());
    }
    if (leaves.isEmpty())
        return;
    const QJsonObject row = pick(leaves);
    note("the operator opens the canned response \"" + row.value("texts").toArray().at(0).toString() + "\"");
    hook.act("clickRow", tree, {{"path", row.value("path")}});
    QJsonObject insert;
    (void)QTest::qWaitFor(
        [&] {
            const QList<QJsonObject> views = AutomationClient::findAll(
                hook.tree(), [&](const QJsonObject &node) { return node.value("id") == view.value("id"); });
            insert = within(views, [](const QJsonObject &node) {
                         return AutomationClient::inherits(node, "QAbstractButton") && node.value("text") == "Insert"
                             && isEnabled(node);
                     }).value(0);
            return !insert.isEmpty();
        },
        5000);
    if (insert.isEmpty())
        return;
    took("click Insert", "Insert");
    hook.act("click", insert);
    QTest::qWait(300);
    // The operator adds a word of their own and sends it, now and then.
    if (m_random.bounded(2) == 0) {
        m_tree = hook.tree();
        const QJsonObject same = AutomationClient::findAll(m_tree, [&](const QJsonObject &node) {
                                     return node.value("id") == window.value("id");
                                 }).value(0);
        if (!same.isEmpty())
            (void)answer(same, true);
    }
}

void tst_RandomRun::sendFile()
{
    AutomationClient &hook = m_run->hook();
    if (!isEnglish())
        return;
    QList<QJsonObject> actions;
    for (const QJsonValue &value : std::as_const(m_actions)) {
        const QJsonObject action = value.toObject();
        if (action.value("text") == "Send file" && tst_random_run_cpp::isEnabled(action))
            actions.append(action);
    }
    if (actions.isEmpty())
        return;
    took("trigger \"Send file\"", "Send file");
    hook.act("trigger", actions.first());
    const QJsonObject dialog = m_run->waitForNode(
        [](const QJsonObject &node) { return node.contains("title") && AutomationClient::inherits(node, "QFileDialog"); },
        10000);
    if (!dialog.isEmpty())
        fillFileDialog(dialog);
}

void tst_RandomRun::fillFileDialog(const QJsonObject &dialog)
{
    AutomationClient &hook = m_run->hook();
    const QJsonObject field = AutomationClient::findAll({dialog}, [](const QJsonObject &node) {
                                  return AutomationClient::inherits(node, "QLineEdit")
                                      && node.value("objectName") == "fileNameEdit";
                              }).value(0);
    if (field.isEmpty() || m_random.bounded(5) == 0) {
        note("Escape in the file dialog \"" + dialog.value("title").toString() + "\"");
        hook.act("key", dialog, {{"key", "Escape"}});
        return;
    }
    note("the operator types the small file's path into \"" + dialog.value("title").toString()
         + "\" and presses Return");
    ++m_counts["files"];
    hook.act("type", field, {{"text", m_smallFile}});
    (void)QTest::qWaitFor(
        [&] {
            const QJsonArray fields =
                hook.request({{"cmd", "find"}, {"class", "QLineEdit"}}).value("widgets").toArray();
            return std::any_of(fields.begin(), fields.end(), [&](const QJsonValue &each) {
                return each.toObject().value("id") == field.value("id") && each.toObject().value("text") == m_smallFile;
            });
        },
        5000);
    hook.act("key", field, {{"key", "Return"}});
}

void tst_RandomRun::triggerAction()
{
    QList<QJsonObject> actions;
    for (const QJsonValue &value : std::as_const(m_actions)) {
        const QJsonObject action = value.toObject();
        if (tst_random_run_cpp::isEnabled(action) && action.value("visible").toBool() && !isLeftOut(action)
            && !tst_random_run_cpp::isLanguage(action))
            actions.append(action);
    }
    if (actions.isEmpty())
        return;
    const QJsonObject action = pick(tst_random_run_cpp::inStableOrder(actions));
    took("trigger \"" + action.value("text").toString() + "\"", action.value("text").toString());
    m_run->hook().act("trigger", action);
}

void tst_RandomRun::chooseMenuItem()
{
    using namespace tst_random_run_cpp;
    const QList<QJsonObject> menus = inStableOrder(
        AutomationClient::findAll(m_tree, [](const QJsonObject &node) { return AutomationClient::inherits(node, "QMenu"); }));
    if (menus.isEmpty())
        return;
    const QJsonObject menu = pick(menus);
    QList<QJsonObject> items;
    for (const QJsonValue &item : menu.value("items").toArray()) {
        if (isEnabled(item.toObject()) && !isLeftOut(item.toObject()))
            items.append(item.toObject());
    }
    if (items.isEmpty() || m_random.bounded(4) == 0) {
        note("Escape in a menu");
        m_run->hook().act("key", menu, {{"key", "Escape"}});
        return;
    }
    const QString text = pick(inStableOrder(items)).value("text").toString();
    took("choose \"" + text + "\" in a menu", text);
    m_run->hook().act("chooseMenuItem", menu, {{"text", text}});
}

void tst_RandomRun::openContextMenu()
{
    using namespace tst_random_run_cpp;
    static const QStringList classes{"room_tab_pane_impl::RoomTab", "profile_manager_impl::ProfileItemWidget",
                                     "text_message_pane_impl::TextMessageContentWidget", kEditorClass,
                                     "QAbstractItemView"};
    const QList<QJsonObject> nodes = inStableOrder(AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
        return isEnabled(node) && std::any_of(classes.begin(), classes.end(), [&](const QString &name) {
                   return isClass(node, name);
               });
    }));
    if (nodes.isEmpty())
        return;
    const QJsonObject node = pick(nodes);
    note("open the context menu of a " + node.value("cppClass").toString());
    m_run->hook().act("contextMenu", node);
}

void tst_RandomRun::pressWindowButton()
{
    using namespace tst_random_run_cpp;
    // A button of a window other than the main window: dialogs, boxes,
    // undocked tool windows, pop-ups.
    const QList<QJsonObject> others = AutomationClient::findAll(
        m_tree, [](const QJsonObject &node) { return node.contains("title") && !isMainWindow(node); });
    const QList<QJsonObject> buttons = within(others, [this](const QJsonObject &node) {
        return (AutomationClient::inherits(node, "QAbstractButton") || isClass(node, "ActionWidget")) && isEnabled(node)
            && !isLeftOut(node);
    });
    if (buttons.isEmpty())
        return;
    const QJsonObject button = pick(buttons);
    const QString text = AutomationClient::allText(button);
    took("click \"" + text + "\" (" + button.value("cppClass").toString() + ", tip \""
             + button.value("toolTip").toString() + "\")",
         text);
    m_run->hook().act("click", button);
}

void tst_RandomRun::pressKitControl()
{
    using namespace tst_random_run_cpp;
    // The program's own controls anywhere, the main window's included: its
    // buttons (tool bars, tool windows' Undock and Close), its menus' rows,
    // its switches, room tabs and tabs.
    const QList<QJsonObject> controls = inStableOrder(AutomationClient::findAll(m_tree, [this](const QJsonObject &node) {
        return isEnabled(node) && !isLeftOut(node)
            && (isClass(node, "MButton") || isClass(node, "ActionWidget") || isClass(node, "MCheckBox")
                || isClass(node, "QToolButton") || isClass(node, "room_tab_pane_impl::RoomTab"));
    }));
    const QList<QJsonObject> tabBars = inStableOrder(AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
        return isEnabled(node) && AutomationClient::inherits(node, "QTabBar") && !node.value("entries").toArray().isEmpty();
    }));
    if (!tabBars.isEmpty() && (controls.isEmpty() || m_random.bounded(5) == 0)) {
        const QJsonObject bar = pick(tabBars);
        const QJsonArray entries = bar.value("entries").toArray();
        const QString text = entries.at(int(m_random.bounded(quint32(entries.size())))).toString();
        took("choose the tab \"" + text + "\"", text);
        m_run->hook().act("choose", bar, {{"text", text}});
        return;
    }
    if (controls.isEmpty())
        return;
    const QJsonObject control = pick(controls);
    const QString text = AutomationClient::allText(control);
    // A side bar header switch other than the canned responses' one turns
    // the room's automatic translation on or off (its name may be another
    // language's).
    if (control.value("cppClass") == "side_bar_impl::HeaderSwitch" && !text.contains("Canned responses"))
        m_translationSwitched = true;
    took("press \"" + text.left(80) + "\" (" + control.value("cppClass").toString() + ", tip \""
             + control.value("toolTip").toString() + "\")",
         text);
    m_run->hook().act("click", control);
}

void tst_RandomRun::typeInField()
{
    using namespace tst_random_run_cpp;
    const QList<QJsonObject> fields = inStableOrder(AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
        return isEnabled(node)
            && ((AutomationClient::inherits(node, "QLineEdit") && node.value("objectName") != "qt_spinbox_lineedit")
                || isClass(node, "MTextField"));
    }));
    if (fields.isEmpty())
        return;
    const QJsonObject field = pick(fields);
    const QStringList texts{QStringLiteral("Desk %1").arg(m_log.size()),
                            QString(),
                            QString(300, 'w'),
                            QStringLiteral("Zo\u00eb's desk"),
                            m_smallFile,
                            "127.0.0.1",
                            "8080",
                            "a/b\\c:*?"};
    const QString text = pick(texts);
    note("type \"" + text.left(40) + "\" into a " + field.value("cppClass").toString());
    m_run->hook().act("type", field, {{"text", text}});
    if (m_random.bounded(3) == 0) {
        QTest::qWait(100);
        note("Return in the field");
        m_run->hook().act("key", field, {{"key", "Return"}});
    }
}

void tst_RandomRun::changeValue()
{
    using namespace tst_random_run_cpp;
    const auto isValue = [](const QJsonObject &node) {
        return isEnabled(node)
            && (AutomationClient::inherits(node, "QAbstractSpinBox") || AutomationClient::inherits(node, "QAbstractSlider")
                || AutomationClient::inherits(node, "QComboBox") || isClass(node, "MCheckBox")
                || AutomationClient::inherits(node, "QCheckBox") || AutomationClient::inherits(node, "QRadioButton"));
    };
    // The options first, where values are kept.
    QList<QJsonObject> controls = within(AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
                                             return isClass(node, "OptionsWidget");
                                         }),
                                         isValue);
    if (controls.isEmpty() || m_random.bounded(4) == 0)
        controls = inStableOrder(AutomationClient::findAll(m_tree, isValue));
    if (controls.isEmpty())
        return;
    const QJsonObject control = pick(controls);
    AutomationClient &hook = m_run->hook();
    if (AutomationClient::inherits(control, "QComboBox")) {
        const QJsonArray entries = control.value("entries").toArray();
        if (entries.isEmpty())
            return;
        const QString text = entries.at(int(m_random.bounded(quint32(entries.size())))).toString();
        took("choose \"" + text + "\" in a combo box", text);
        hook.act("choose", control, {{"text", text}});
    } else if (AutomationClient::inherits(control, "QAbstractSpinBox")
               || AutomationClient::inherits(control, "QAbstractSlider")) {
        const int value = int(m_random.bounded(121));
        note(QStringLiteral("set a %1 to %2").arg(control.value("cppClass").toString()).arg(value));
        hook.act("setValue", control, {{"value", value}});
    } else {
        const QString text = AutomationClient::allText(control);
        // A side bar header switch other than the canned responses' one turns
        // the room's automatic translation on or off (its name may be another
        // language's).
        if (control.value("cppClass") == "side_bar_impl::HeaderSwitch" && !text.contains("Canned responses"))
            m_translationSwitched = true;
        if (isLeftOut(control) && !text.isEmpty())
            return;
        took("switch \"" + text.left(80) + "\"", text);
        hook.act("click", control);
    }
}

void tst_RandomRun::closeWindow()
{
    using namespace tst_random_run_cpp;
    const QList<QJsonObject> others = inStableOrder(AutomationClient::findAll(
        m_tree, [](const QJsonObject &node) { return node.contains("title") && !isMainWindow(node); }));
    if (others.isEmpty())
        return;
    const QJsonObject window = pick(others);
    const bool escape = m_random.bounded(2) == 0;
    note(QString(escape ? "Escape in" : "close") + " window \"" + window.value("title").toString() + "\" ("
         + window.value("cppClass").toString() + ")");
    m_run->hook().act(escape ? "key" : "close", window, escape ? QJsonObject{{"key", "Escape"}} : QJsonObject());
}

void tst_RandomRun::keepProfiles()
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    ++m_counts["profile steps"];
    const auto ofClass = [this](const QString &name) {
        return inStableOrder(
            AutomationClient::findAll(m_tree, [&](const QJsonObject &node) { return isClass(node, name); }));
    };
    // A name form open: a name typed, and Create or Rename pressed.
    const QList<QJsonObject> forms = ofClass("profile_manager_impl::CreateProfileDialog")
        + ofClass("profile_manager_impl::RenameProfileDialog");
    if (!forms.isEmpty()) {
        const QJsonObject form = pick(forms);
        const QJsonObject field =
            within({form}, [](const QJsonObject &node) { return isClass(node, "profile_manager_impl::ProfileNameField"); })
                .value(0);
        static const QStringList names{"Night Desk", "Weekend Desk", "Desk \u00e9t\u00e9", "default", "x", ""};
        const QString name = pick(names);
        note("the operator names the profile \"" + name + "\"");
        hook.act("type", field, {{"text", name}});
        QTest::qWait(200);
        const QList<QJsonObject> buttons =
            within({form}, [](const QJsonObject &node) { return isClass(node, "MButton") && isEnabled(node); });
        if (!buttons.isEmpty()) {
            const QJsonObject button = pick(buttons);
            took("press \"" + button.value("text").toString() + "\" in the profile form", button.value("text").toString());
            hook.act("click", button);
        }
        return;
    }
    // A profile's menu or the delete confirmation open: one of its rows.
    const QList<QJsonObject> menus = ofClass("profile_manager_impl::ProfileItemContextMenu")
        + ofClass("profile_manager_impl::DeleteProfileConfirmationBox");
    if (!menus.isEmpty()) {
        const QList<QJsonObject> rows =
            within({pick(menus)}, [](const QJsonObject &node) { return isClass(node, "ActionWidget") && isEnabled(node); });
        if (rows.isEmpty())
            return;
        const QJsonObject row = pick(rows);
        const QString text = AutomationClient::allText(row);
        took("choose \"" + text + "\" for a profile", text);
        hook.act("click", row);
        return;
    }
    const QList<QJsonObject> windows = ofClass("profile_manager_impl::ProfilesDialog");
    if (windows.isEmpty()) {
        if (!isEnglish())
            return;
        for (const QJsonValue &value : std::as_const(m_actions)) {
            const QJsonObject action = value.toObject();
            if (action.value("text") == "Profile Manager" && isEnabled(action)) {
                took("trigger \"Profile Manager\"", "Profile Manager");
                hook.act("trigger", action);
                return;
            }
        }
        return;
    }
    const QList<QJsonObject> rows = within({windows.first()}, [](const QJsonObject &node) {
        return isClass(node, "profile_manager_impl::ProfileItemWidget");
    });
    const QList<QJsonObject> creates = within({windows.first()}, [](const QJsonObject &node) {
        return isClass(node, "MButton") && node.value("text") == "Create a New Profile" && isEnabled(node);
    });
    switch (m_random.bounded(3)) {
    case 0:
        if (!creates.isEmpty()) {
            took("press \"Create a New Profile\"", "Create a New Profile");
            hook.act("click", creates.first());
        }
        break;
    case 1:
        if (!rows.isEmpty()) {
            note("open a profile's menu");
            hook.act("contextMenu", pick(rows));
        }
        break;
    default: {
        const QList<QJsonObject> switches =
            within(rows, [](const QJsonObject &node) { return isClass(node, "MCheckBox") && isEnabled(node); });
        if (!switches.isEmpty()) {
            note("switch a profile on or off");
            hook.act("click", pick(switches));
        }
        break;
    }
    }
}

void tst_RandomRun::lookAtActions()
{
    using namespace tst_random_run_cpp;
    m_actions = m_run->hook().actions();
    m_english = std::any_of(m_actions.begin(), m_actions.end(),
                            [](const QJsonValue &action) { return action.toObject().value("text") == "Exit"; });
    if (!m_english)
        return;
    for (const QJsonValue &value : std::as_const(m_actions)) {
        if (isLeftOutByName(value.toObject().value("text").toString()))
            m_leftOutIds.insert(value.toObject().value("id").toString());
    }
}

void tst_RandomRun::changeLanguage(bool toEnglish, bool restartNow)
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    QList<QJsonObject> languages;
    for (const QJsonValue &value : std::as_const(m_actions)) {
        const QJsonObject action = value.toObject();
        const bool english = action.value("text") == kEnglish;
        if (isLanguage(action) && isEnabled(action) && !action.value("checked").toBool()
            && (toEnglish ? english : !english))
            languages.append(action);
    }
    if (languages.isEmpty()) {
        // English is stored already but another language shows: the
        // operator picks another one and English again to see it now.
        if (toEnglish && !isEnglish() && restartNow && !m_choosingAnotherFirst) {
            m_choosingAnotherFirst = true;
            changeLanguage(false, false);
            lookAtActions();
            changeLanguage(true, true);
            m_choosingAnotherFirst = false;
        }
        return;
    }
    const QJsonObject language = pick(inStableOrder(languages));
    // The program asks over the active window, and only when there is one.
    const QList<QJsonObject> windows = inStableOrder(AutomationClient::findAll(m_tree, isMainWindow));
    if (!windows.isEmpty()) {
        hook.act("activate", pick(windows));
        QTest::qWait(300);
    }
    ++m_counts["language changes"];
    took("the display language becomes \"" + language.value("text").toString() + "\"", language.value("text").toString());
    hook.act("trigger", language);
    // The program asks whether to show the new language now.
    const QJsonObject box = m_run->waitForNode(
        [](const QJsonObject &node) {
            return node.value("cppClass") == "operator_console_app_impl::RestartForNewDisplayLanguageDialog";
        },
        5000);
    const QList<QJsonObject> buttons = AutomationClient::findAll(
        {box}, [](const QJsonObject &node) { return isClass(node, "MButton") && isEnabled(node); });
    if (buttons.isEmpty())
        return;
    // Its first button shows the language now, the second later.
    const QJsonObject button = restartNow ? buttons.first() : buttons.last();
    took("press \"" + button.value("text").toString() + "\"", button.value("text").toString());
    hook.act("click", button);
}

void tst_RandomRun::logIn()
{
    using namespace tst_random_run_cpp;
    // With the right login data, in a program of one profile's window (a
    // second window's login would take the session from the first).
    if (!isEnglish() || m_run->isChatServerAway()
        || AutomationClient::findAll(m_tree, isMainWindow).size() != 1
        || AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
               return AutomationClient::inherits(node, "ToolWidget")
                   && AutomationClient::allText(node).contains("Operator Password:");
           }).isEmpty())
        return;
    ++m_counts["logins"];
    m_loginAt = m_clock.elapsed();
    note("the operator logs in");
    if (!m_run->logIn())
        note("the login did not end Online");
}

void tst_RandomRun::secondStart()
{
    // The program is started a second time: the first tells so.
    note("second start");
    ++m_counts["second starts"];
    ConsoleProcess second(m_run->home(), m_run->server()->baseUrl(), sharedTestCertificates().caBundlePath());
    if (second.start(QString()) && !second.waitForEnd(ConsoleRun::kStateTimeout))
        note("the second start did not end");
}

bool tst_RandomRun::afterStep()
{
    // A page handed to the desktop: what was chosen is left alone from now on.
    const int opened = openedUrlCount();
    if (opened > m_openedUrls) {
        m_openedUrls = opened;
        if (!m_lastChoice.isEmpty() && !m_handsPagesOut.contains(m_lastChoice)) {
            m_handsPagesOut.insert(m_lastChoice);
            note("\"" + m_lastChoice + "\" hands a page to the desktop: left out from now on");
        }
    }
    if (m_run->isChatServerAway() && m_clock.elapsed() >= m_outageEnds) {
        if (!m_run->bringChatServerBack()) {
            QTest::qFail(qPrintable(failure("the chat server could not listen again")), __FILE__, __LINE__);
            return false;
        }
        m_serverBackAt = m_clock.elapsed();
        note("the chat server is back");
    }
    if (!m_answersAtRisk.isEmpty() && canLookForAnswersAtRisk())
        return checkAnswersAtRisk();
    return true;
}

bool tst_RandomRun::canLookForAnswersAtRisk()
{
    using namespace tst_random_run_cpp;
    if (!isSettled())
        return false;
    // The answers are looked for in a window logged in long enough to show
    // its rooms: while offline, no room (nor its editor) is there, and the
    // texts wait for the next login; a window opened anew takes them over
    // from the one it replaces once it has its rooms.
    const QJsonArray tree = m_run->hook().tree();
    lookAtLogins(tree);
    return !AutomationClient::findAll(tree, isConnectedMainWindow).isEmpty()
        && m_clock.elapsed() - m_windowLoggedInAt >= kRoomsShownMillis;
}

void tst_RandomRun::lookAtLogins(const QJsonArray &tree)
{
    using namespace tst_random_run_cpp;
    QSet<QString> loggedIn;
    for (const QJsonObject &window : AutomationClient::findAll(tree, isConnectedMainWindow))
        loggedIn.insert(window.value("id").toString());
    if (!(loggedIn - m_loggedInWindows).isEmpty())
        m_windowLoggedInAt = m_clock.elapsed();
    m_loggedInWindows = loggedIn;
}

bool tst_RandomRun::checkAnswersAtRisk()
{
    using namespace tst_random_run_cpp;
    const QStringList atRisk = m_answersAtRisk;
    m_answersAtRisk.clear();
    for (const QString &tag : atRisk) {
        const int count = messageCount(tag);
        if (count > 1) {
            QTest::qFail(qPrintable(failure("the answer " + tag + " written around an outage reached the chat server "
                                            + QString::number(count) + " times")),
                         __FILE__, __LINE__);
            return false;
        }
    }
    const QStringList kept = keptOf(atRisk);
    for (const QString &tag : atRisk) {
        if (!kept.contains(tag)) {
            note("the answer " + tag + " is in no window logged in: looked for again at the end");
            m_answersNotFound.append(tag);
        }
    }
    return true;
}

QStringList tst_RandomRun::keptOf(const QStringList &tags)
{
    QStringList kept;
    QStringList rest;
    for (const QString &tag : tags)
        (messageCount(tag) == 1 ? kept : rest).append(tag);
    for (const QString &tag : inAnEditor(rest)) {
        note("the answer " + tag + " is back in its room's editor");
        kept.append(tag);
        rest.removeAll(tag);
    }
    // A room that closed meanwhile keeps the whole text on the Events page.
    for (const QString &tag : std::as_const(rest)) {
        if (isOnTheEventsPage(tag)) {
            note("the answer " + tag + " is kept whole on the Events page: its chat closed");
            kept.append(tag);
        }
    }
    return kept;
}

bool tst_RandomRun::lookWithProfilesSwitchedOn()
{
    using namespace tst_random_run_cpp;
    // Looked for again where they are now, the profiles as the run left them.
    const QStringList notFound = std::exchange(m_answersNotFound, {});
    const QStringList keptNow = keptOf(notFound);
    for (const QString &tag : notFound) {
        if (!keptNow.contains(tag))
            m_answersNotFound.append(tag);
    }
    // Then in the window of each profile switched off, alone: a second
    // window's login would take the session from the first.
    QStringList lookedIn;
    bool opened = false;
    while (!m_answersNotFound.isEmpty()) {
        QString offProfile;
        for (const auto &[name, toggle] : profileSwitches(m_run->hook().tree())) {
            if (!toggle.value("checked").toBool() && !lookedIn.contains(name)) {
                offProfile = name;
                break;
            }
        }
        if (offProfile.isEmpty() && !opened && lookedIn.isEmpty()) {
            opened = true;
            if (openProfileManager())
                continue;
        }
        if (offProfile.isEmpty()) {
            note("no other profile is switched off");
            break;
        }
        lookedIn.append(offProfile);
        note("look for " + m_answersNotFound.join(' ') + " in the window of the profile switched off: "
             + offProfile);
        if (!showOnlyProfile(offProfile))
            continue;
        const QStringList stillAtRisk = std::exchange(m_answersNotFound, {});
        const QStringList kept = keptOf(stillAtRisk);
        for (const QString &tag : stillAtRisk) {
            if (kept.contains(tag))
                m_answersFoundWithTheirProfile.append(tag);
            else
                m_answersNotFound.append(tag);
        }
    }
    if (m_answersNotFound.isEmpty())
        return true;
    if (kUndeliveredAnswersGoBackToTheEditor) {
        QTest::qFail(qPrintable(failure("the answer " + m_answersNotFound.first()
                                        + " written around an outage was neither delivered nor given back")),
                     __FILE__, __LINE__);
        return false;
    }
    for (const QString &tag : std::as_const(m_answersNotFound))
        note("the answer " + tag + " was neither delivered nor given back to its editor");
    m_answersLost.append(std::exchange(m_answersNotFound, {}));
    return true;
}

bool tst_RandomRun::openProfileManager()
{
    using namespace tst_random_run_cpp;
    lookAtActions();
    for (const QJsonValue &value : std::as_const(m_actions)) {
        const QJsonObject action = value.toObject();
        if (action.value("text") == "Profile Manager" && isEnabled(action)) {
            note("trigger \"Profile Manager\"");
            m_run->hook().act("trigger", action);
            return !m_run->waitForNode([](const QJsonObject &node) {
                             return isClass(node, "profile_manager_impl::ProfileItemWidget")
                                 && node.value("visible").toBool();
                         })
                        .isEmpty();
        }
    }
    return false;
}

bool tst_RandomRun::showOnlyProfile(const QString &profileName)
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    // Taken at once: the rows change as the profiles open and close.
    QJsonObject on;
    QList<QJsonObject> off;
    for (const auto &[name, toggle] : profileSwitches(hook.tree())) {
        if (name == profileName)
            on = toggle;
        else if (toggle.value("checked").toBool())
            off.append(toggle);
    }
    if (on.isEmpty())
        return false;
    // On first: with no window left the program would end.
    hook.act("click", on);
    for (const QJsonObject &toggle : std::as_const(off))
        hook.act("click", toggle);
    const auto oneWindow = [&] { return AutomationClient::findAll(hook.tree(), isMainWindow).size() == 1; };
    if (!QTest::qWaitFor(oneWindow, ConsoleRun::kStateTimeout)) {
        note("the other profiles' windows do not go");
        return false;
    }
    // It logs in by itself with a password remembered, or shows its login
    // dialog.
    (void)QTest::qWaitFor(
        [&] {
            m_tree = hook.tree();
            return !AutomationClient::findAll(m_tree, isConnectedMainWindow).isEmpty()
                || !AutomationClient::findAll(m_tree, [](const QJsonObject &node) {
                        return AutomationClient::inherits(node, "ToolWidget")
                            && AutomationClient::allText(node).contains("Operator Password:");
                    }).isEmpty();
        },
        ConsoleRun::kStateTimeout);
    logIn();
    if (m_run->waitForNode(isConnectedMainWindow).isEmpty()) {
        note("the profile's window does not log in");
        return false;
    }
    // Looked at once it had the time to show its rooms, as elsewhere.
    lookAtLogins(hook.tree());
    return QTest::qWaitFor([&] { return m_clock.elapsed() - m_windowLoggedInAt >= kRoomsShownMillis; },
                           kRoomsShownMillis + 1000);
}

QStringList tst_RandomRun::inAnEditor(const QStringList &tags)
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    QStringList found;
    // Whether the editors on show hold another of the answers.
    const auto lookAtEditors = [&] {
        const qsizetype before = found.size();
        for (const QJsonObject &node : AutomationClient::findAll(
                 hook.tree(), [](const QJsonObject &node) { return node.value("cppClass") == kEditorClass; })) {
            const QString text = node.value("text").toString();
            for (const QString &tag : tags) {
                if (!found.contains(tag) && text.contains(tag))
                    found.append(tag);
            }
        }
        return found.size() > before;
    };
    if (tags.isEmpty())
        return found;
    lookAtEditors();
    // Only the open room's editor shows: the rooms are opened in turn.
    const QList<QJsonObject> tabs = inStableOrder(AutomationClient::findAll(
        hook.tree(), [](const QJsonObject &node) { return isClass(node, "room_tab_pane_impl::RoomTab"); }));
    for (const QJsonObject &tab : tabs) {
        if (found.size() == tags.size())
            break;
        hook.act("click", tab);
        // A room whose editor holds none of them is left after a second.
        const bool more = QTest::qWaitFor(lookAtEditors, 1000);
        Q_UNUSED(more);
    }
    return found;
}

bool tst_RandomRun::isOnTheEventsPage(const QString &tag)
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    // The left tool bar's buttons show the workspace's views in turn: the
    // chats first, the events last.
    const auto isBar = [](const QJsonObject &node) { return isClass(node, "left_tool_bar_impl::TabButtonsWidget"); };
    const auto isEventsTable = [](const QJsonObject &node) { return isClass(node, "event_list_view_impl::EventsTableView"); };
    for (const QJsonObject &window : inStableOrder(AutomationClient::findAll(hook.tree(), isConnectedMainWindow))) {
        const QJsonArray buttons = within({window}, isBar).value(0).value("children").toArray();
        if (buttons.size() < 2)
            continue;
        hook.act("click", buttons.last().toObject());
        QJsonObject table;
        const bool shown = QTest::qWaitFor(
            [&] {
                table = within(AutomationClient::findAll(hook.tree(), isConnectedMainWindow), isEventsTable).value(0);
                return !table.isEmpty();
            },
            5000);
        bool found = false;
        if (shown) {
            for (const QJsonValue &row : hook.request({{"cmd", "rows"}, {"id", table.value("id")}}).value("rows").toArray()) {
                for (const QJsonValue &text : row.toObject().value("texts").toArray())
                    found = found || text.toString().contains(tag);
            }
        }
        hook.act("click", buttons.first().toObject());
        if (found)
            return true;
    }
    return false;
}

bool tst_RandomRun::restartAfterEnd()
{
    using namespace tst_random_run_cpp;
    // Closing the last window (with no tray to stay in) ends the program:
    // that end must be clean too, and the run goes on with a new start.
    if (!m_run->endedCleanly()) {
        QTest::qFail(qPrintable(failure("the program ended during the run")), __FILE__, __LINE__);
        return false;
    }
    note("the program ended; start it again");
    m_loginAt = m_clock.elapsed();
    if (!m_run->start() || m_run->waitForNode(isMainWindow).isEmpty()) {
        QTest::qFail(qPrintable(failure("the program did not start again")), __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool tst_RandomRun::finalChecks()
{
    if (m_run->isChatServerAway()) {
        note("the chat server is back for the end");
        (void)m_run->bringChatServerBack();
    }
    // Every answer reached the chat server at most once.
    for (const Answer &each : std::as_const(m_answers)) {
        const int count = messageCount(each.tag);
        if (count > 1) {
            QTest::qFail(qPrintable(failure(QStringLiteral("the answer %1 reached the chat server %2 times")
                                                .arg(each.tag)
                                                .arg(count))),
                         __FILE__, __LINE__);
            return false;
        }
    }
    // Exit is found by its English name.
    for (int attempt = 0; attempt < 3; ++attempt) {
        lookAtActions();
        if (isEnglish())
            break;
        changeLanguage(true, true);
        (void)QTest::qWaitFor(
            [&] {
                lookAtActions();
                return isEnglish();
            },
            10000);
    }
    // The answers still at risk are looked for once a window had time to
    // log in and show its rooms.
    QElapsedTimer waited;
    waited.start();
    while ((!m_answersAtRisk.isEmpty() || !m_answersNotFound.isEmpty())
           && waited.elapsed() < tst_random_run_cpp::kSettleMillis * 2) {
        if (canLookForAnswersAtRisk()) {
            if (!checkAnswersAtRisk())
                return false;
            break;
        }
        // A window that shows its login dialog is logged in again.
        m_tree = m_run->hook().tree();
        logIn();
        QTest::qWait(500);
    }
    return lookWithProfilesSwitchedOn();
}

void tst_RandomRun::randomOperatorEndsWithACleanExit()
{
    using namespace tst_random_run_cpp;
    bool seedGiven = false;
    const quint32 seed = qEnvironmentVariable("OC_RANDOM_RUN_SEED").toUInt(&seedGiven);
    m_seed = seedGiven ? seed : kDefaultSeed;
    bool secondsGiven = false;
    const int seconds = qEnvironmentVariableIntValue("OC_RANDOM_RUN_SECONDS", &secondsGiven);
    const int runSeconds = secondsGiven && seconds > 0 ? seconds : kDefaultSeconds;
    m_random.seed(m_seed);
    qInfo("Random run: seed %u, %d s", m_seed, runSeconds);
    m_clock.start();

    m_run = std::make_unique<ConsoleRun>(m_dir->path());
    if (!m_run->start())
        QFAIL(qPrintable(failure("the program did not start its hook")));
    if (!m_run->logIn())
        QFAIL(qPrintable(failure("the login failed")));
    // The first login is the run's start, not one around an outage.
    for (const QJsonObject &window : AutomationClient::findAll(m_run->hook().tree(), isConnectedMainWindow))
        m_loggedInWindows.insert(window.value("id").toString());

    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < runSeconds * 1000LL) {
        if (!step(pickStep()))
            return;
        // A turn for the program and the stand-in between two steps.
        QTest::qWait(int(100 + m_random.bounded(300)));
        if (!m_run->faultReport().isEmpty())
            QFAIL(qPrintable(failure("a fault was reported")));
        if (!m_run->console().isRunning()) {
            if (!restartAfterEnd())
                return;
            continue;
        }
        if (!afterStep())
            return;
    }
    if (!finalChecks())
        return;
    note("trigger \"Exit\"");
    if (!m_run->exitByAction())
        QFAIL(qPrintable(failure("Exit did not end the program")));
    if (!m_run->endedCleanly())
        QFAIL(qPrintable(failure("the program did not end cleanly")));
    QStringList counts;
    for (auto count = m_counts.cbegin(); count != m_counts.cend(); ++count)
        counts.append(QStringLiteral("%1 %2").arg(count.value()).arg(count.key()));
    qInfo("Random run: %d actions; %s", int(m_log.size()), qPrintable(counts.join(", ")));
    if (!m_answersNotShown.isEmpty())
        qInfo("Random run: answers that reached the chat server but showed in no transcript (a call not accepted "
              "yet, or translation switched): %s",
              qPrintable(m_answersNotShown.join(' ')));
    if (!m_answersFoundWithTheirProfile.isEmpty())
        qInfo("Random run: answers written around an outage found in the window of their profile switched on again: %s",
              qPrintable(m_answersFoundWithTheirProfile.join(' ')));
    if (!m_answersLost.isEmpty())
        qInfo("Random run: answers written around an outage that were neither delivered nor given back: %s",
              qPrintable(m_answersLost.join(' ')));
    if (!m_answersAtRisk.isEmpty())
        qInfo("Random run: answers written around an outage not looked for, no window being logged in long enough "
              "before the end: %s",
              qPrintable(m_answersAtRisk.join(' ')));
}

OC_TEST_GUILESS_MAIN(tst_RandomRun)
#include "tst_RandomRun.moc"
