#include "ConsoleRun.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace tst_random_run_cpp {

constexpr quint32 kDefaultSeed = 20261227;
constexpr int kDefaultSeconds = 100;

// Actions a random operator does not take: the crash simulations, those
// that hand a page to the desktop's browser, Exit (the run ends with it),
// and a language change (the texts the run looks for would change).
bool isLeftOut(const QJsonObject &action)
{
    static const QStringList texts{"Exit",
                                   "Simulate Division by Zero",
                                   "Simulate Assert Failure",
                                   "Simulate Fatal Error",
                                   "Online User Manual",
                                   "Home Page",
                                   "FAQ",
                                   "Keyboard Shortcuts",
                                   "Prices",
                                   "Open link",
                                   "Open File Location",
                                   "Check for a new version",
                                   "Check for New Version"};
    // The languages are named in their own tongue and in English.
    static const QRegularExpression languageName(QStringLiteral("^(English|.+ - [A-Z][a-z]+)$"));
    const QString text = action.value("text").toString();
    return text.isEmpty() || texts.contains(text) || languageName.match(text).hasMatch();
}

// A stable order for what the tree or the action list offers, so that the
// same seed takes the same choices: by text and class, never by id.
QString orderKey(const QJsonObject &node)
{
    return node.value("text").toString() + '\x1f' + node.value("class").toString() + '\x1f'
        + node.value("title").toString() + '\x1f' + node.value("toolTip").toString();
}

QList<QJsonObject> inStableOrder(QList<QJsonObject> nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const QJsonObject &a, const QJsonObject &b) { return orderKey(a) < orderKey(b); });
    return nodes;
}

bool isMainWindow(const QJsonObject &node)
{
    return node.contains("title") && AutomationClient::inherits(node, "MainWindow");
}

} // namespace tst_random_run_cpp

// A random operator at work on the real program against the chat-server
// stand-in: visitors call and write, calls are accepted, actions of every
// menu are triggered, windows, menus and tool windows are opened and closed,
// buttons of open dialogs pressed, until the time is up; then Exit must end
// the program cleanly. The choices follow a seed (OC_RANDOM_RUN_SEED, by
// default a fixed one), for OC_RANDOM_RUN_SECONDS (100 by default): a
// failure names the seed and lists the actions taken.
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
    // One random step; false when the program is gone meanwhile.
    void step();
    void note(const QString &what);
    QString failure(const QString &why);

    template <typename T>
    const T &pick(const QList<T> &list)
    {
        return list.at(int(m_random.bounded(quint32(list.size()))));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ConsoleRun> m_run;
    quint32 m_seed = tst_random_run_cpp::kDefaultSeed;
    QRandomGenerator m_random;
    QStringList m_log;
    QList<ScriptedChatSession::Visitor> m_visitors;
};

void tst_RandomRun::initTestCase()
{
    QVERIFY2(!ConsoleProcess::programPath().isEmpty(), "OC_CONSOLE_PROGRAM names no program");
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    m_dir = std::make_unique<QTemporaryDir>("/tmp/oc-random-XXXXXX");
    QVERIFY(m_dir->isValid());
}

void tst_RandomRun::note(const QString &what)
{
    m_log.append(QString::number(m_log.size() + 1) + ". " + what);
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
    return repeat;
}

void tst_RandomRun::step()
{
    using namespace tst_random_run_cpp;
    AutomationClient &hook = m_run->hook();
    const QJsonArray tree = hook.tree();
    const QList<QJsonObject> others = inStableOrder(AutomationClient::findAll(tree, [](const QJsonObject &node) {
        return node.contains("title") && !isMainWindow(node);
    }));
    const QList<QJsonObject> menus = inStableOrder(
        AutomationClient::findAll(tree, [](const QJsonObject &node) { return AutomationClient::inherits(node, "QMenu"); }));

    switch (m_random.bounded(10)) {
    case 0: {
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
    case 1: {
        if (m_visitors.isEmpty())
            break;
        const ScriptedChatSession::Visitor &visitor = pick(m_visitors);
        note("visitor " + visitor.nickName + " writes");
        m_run->session()->visitorWrites(visitor, QStringLiteral("Message %1").arg(m_log.size()));
        break;
    }
    case 2: {
        const QList<QJsonObject> accept = inStableOrder(AutomationClient::findAll(tree, [](const QJsonObject &node) {
            return AutomationClient::inherits(node, "QAbstractButton") && node.value("text") == "Accept Call"
                && node.value("enabled").toBool();
        }));
        if (accept.isEmpty())
            break;
        note("click Accept Call");
        hook.act("click", pick(accept));
        break;
    }
    case 3:
    case 4: {
        QList<QJsonObject> actions;
        for (const QJsonValue &value : hook.actions()) {
            const QJsonObject action = value.toObject();
            if (action.value("enabled").toBool() && action.value("visible").toBool() && !isLeftOut(action))
                actions.append(action);
        }
        if (actions.isEmpty())
            break;
        const QJsonObject action = pick(inStableOrder(actions));
        note("trigger \"" + action.value("text").toString() + "\"");
        hook.act("trigger", action);
        break;
    }
    case 5: {
        if (menus.isEmpty())
            break;
        const QJsonObject menu = pick(menus);
        QList<QJsonObject> items;
        for (const QJsonValue &item : menu.value("items").toArray()) {
            if (item.toObject().value("enabled").toBool() && !isLeftOut(item.toObject()))
                items.append(item.toObject());
        }
        if (items.isEmpty() || m_random.bounded(4) == 0) {
            note("Escape in a menu");
            hook.act("key", menu, {{"key", "Escape"}});
            break;
        }
        const QString text = pick(inStableOrder(items)).value("text").toString();
        note("choose \"" + text + "\" in a menu");
        hook.act("chooseMenuItem", menu, {{"text", text}});
        break;
    }
    case 6: {
        // A button of a window other than the main window: dialogs, boxes,
        // tool windows.
        QList<QJsonObject> buttons;
        for (const QJsonObject &window : others) {
            buttons += AutomationClient::findAll({window}, [](const QJsonObject &node) {
                return AutomationClient::inherits(node, "QAbstractButton") && node.value("enabled").toBool()
                    && !isLeftOut(node);
            });
        }
        if (buttons.isEmpty())
            break;
        const QJsonObject button = pick(inStableOrder(buttons));
        note("click \"" + button.value("text").toString() + "\" (" + button.value("class").toString() + ", tip \""
             + button.value("toolTip").toString() + "\")");
        hook.act("click", button);
        break;
    }
    case 7: {
        if (others.isEmpty())
            break;
        const QJsonObject window = pick(others);
        const bool escape = m_random.bounded(2) == 0;
        note(QString(escape ? "Escape in" : "close") + " window \"" + window.value("title").toString() + "\" ("
             + window.value("class").toString() + ")");
        if (escape)
            hook.act("key", window, {{"key", "Escape"}});
        else
            hook.act("close", window);
        break;
    }
    case 8: {
        // The operator answers in the open room.
        const QList<QJsonObject> editors = inStableOrder(AutomationClient::findAll(tree, [](const QJsonObject &node) {
            return AutomationClient::inherits(node, "QTextEdit") && node.value("enabled").toBool()
                && node.value("cppClass").toString().contains("input_pane");
        }));
        if (editors.isEmpty())
            break;
        note("operator writes and presses Return");
        hook.act("type", pick(editors), {{"text", QStringLiteral("Answer %1").arg(m_log.size())}});
        hook.act("key", pick(editors), {{"key", "Return"}});
        break;
    }
    case 9: {
        // The program is started a second time: the first tells so.
        note("second start");
        ConsoleProcess second(m_run->home(), m_run->server()->baseUrl(), sharedTestCertificates().caBundlePath());
        if (second.start(QString()) && !second.waitForEnd(ConsoleRun::kStateTimeout))
            note("the second start did not end");
        break;
    }
    }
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

    m_run = std::make_unique<ConsoleRun>(m_dir->path());
    if (!m_run->start())
        QFAIL(qPrintable(failure("the program did not start its hook")));
    if (!m_run->logIn())
        QFAIL(qPrintable(failure("the login failed")));

    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < runSeconds * 1000LL) {
        step();
        // A turn for the program and the stand-in between two steps.
        QTest::qWait(int(100 + m_random.bounded(300)));
        if (!m_run->faultReport().isEmpty())
            QFAIL(qPrintable(failure("a fault was reported")));
        if (m_run->console().isRunning())
            continue;
        // Closing the last window (with no tray to stay in) ends the
        // program: that end must be clean too, and the run goes on with a
        // new start.
        if (!m_run->endedCleanly())
            QFAIL(qPrintable(failure("the program ended during the run")));
        note("the program ended; start it again");
        if (!m_run->start() || m_run->waitForNode(isMainWindow).isEmpty())
            QFAIL(qPrintable(failure("the program did not start again")));
    }
    note("trigger \"Exit\"");
    if (!m_run->exitByAction())
        QFAIL(qPrintable(failure("Exit did not end the program")));
    if (!m_run->endedCleanly())
        QFAIL(qPrintable(failure("the program did not end cleanly")));
    qInfo("Random run: %d actions", int(m_log.size()));
}

OC_TEST_GUILESS_MAIN(tst_RandomRun)
#include "tst_RandomRun.moc"
