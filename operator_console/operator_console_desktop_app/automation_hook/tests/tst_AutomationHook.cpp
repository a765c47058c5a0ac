#include "automation_hook/AutomationHook.h"

#include "OcTest.h"
#include "common/MouseClickWatcher.h"
#include "mbutton/MButton.h"

#include <QAction>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

namespace tst_automation_hook {

// A widget without a meta-object of its own that fills itself with one
// colour and draws a small mark of another in its middle.
class PlainSwatch : public QWidget
{
public:
    explicit PlainSwatch(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(40, 20);
    }

    QColor fill = QColor(0xff, 0xd0, 0x80);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), fill);
        painter.fillRect(QRect(15, 5, 10, 10), Qt::black);
    }
};

// A widget that draws a text document it owns, as a chat message's body does.
class DocumentView : public QWidget
{
public:
    explicit DocumentView(QWidget *parent)
        : QWidget(parent)
        , document(new QTextDocument(this))
    {
        setFixedSize(100, 20);
    }

    QTextDocument *document;
};

} // namespace tst_automation_hook

using namespace tst_automation_hook;

// The end-to-end test's remote control, spoken to over its socket as the test
// does: what it tells about widgets of the program's own classes.
class tst_AutomationHook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nodesNameTheirOwnClass();
    void documentViewsReportTheirText();
    void colorsFollowWhatIsDrawnNow();
    void nodesTellTheirSizeAsLaidOutNow();
    void buttonsNameTheActionTheyFollow();
    void clicksReachWidgetsThatWaitForThePointer();

private:
    QJsonObject request(const QJsonObject &request);
    // The first node of the tree with that C++ class.
    QJsonObject nodeOfClass(const QString &cppClass);

    QTemporaryDir m_dir{QStringLiteral("/tmp/oc-hook-XXXXXX")};
    std::unique_ptr<QWidget> m_window;
    PlainSwatch *m_swatch = nullptr;
    DocumentView *m_documentView = nullptr;
    QLocalSocket m_socket;
};

void tst_AutomationHook::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("hook"));
    new AutomationHook(path, this);
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_swatch = new PlainSwatch(m_window.get());
    m_documentView = new DocumentView(m_window.get());
    layout->addWidget(m_swatch);
    layout->addWidget(m_documentView);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_socket.connectToServer(path);
    QVERIFY(m_socket.waitForConnected(5000));
}

void tst_AutomationHook::cleanupTestCase()
{
    m_socket.abort();
    m_window.reset();
}

QJsonObject tst_AutomationHook::request(const QJsonObject &request)
{
    m_socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    if (!QTest::qWaitFor([this] { return m_socket.canReadLine(); }, 10000))
        return {};
    return QJsonDocument::fromJson(m_socket.readLine()).object();
}

QJsonObject tst_AutomationHook::nodeOfClass(const QString &cppClass)
{
    std::function<QJsonObject(const QJsonArray &)> find = [&](const QJsonArray &nodes) {
        for (const QJsonValue &value : nodes) {
            const QJsonObject node = value.toObject();
            if (node.value("cppClass").toString() == cppClass)
                return node;
            const QJsonObject inChildren = find(node.value("children").toArray());
            if (!inChildren.isEmpty())
                return inChildren;
        }
        return QJsonObject();
    };
    return find(request({{"cmd", "tree"}}).value("windows").toArray());
}

void tst_AutomationHook::nodesNameTheirOwnClass()
{
    const QJsonObject swatch = nodeOfClass("tst_automation_hook::PlainSwatch");
    QVERIFY(!swatch.isEmpty());
    // Without a meta-object of its own the class is its base's; the C++ class tells them apart.
    QCOMPARE(swatch.value("class").toString(), QString("QWidget"));
    QCOMPARE(nodeOfClass("QWidget").value("cppClass").toString(), QString("QWidget"));
}

void tst_AutomationHook::documentViewsReportTheirText()
{
    m_documentView->document->setHtml("Fine, <b>thanks</b> &amp; you?");
    QCOMPARE(nodeOfClass("tst_automation_hook::DocumentView").value("text").toString(),
             QString("Fine, thanks & you?"));
    // A widget without a document of its own reports no text.
    QCOMPARE(nodeOfClass("tst_automation_hook::PlainSwatch").value("text").toString(), QString());
}

void tst_AutomationHook::colorsFollowWhatIsDrawnNow()
{
    const QString id = nodeOfClass("tst_automation_hook::PlainSwatch").value("id").toString();
    QJsonObject answer = request({{"cmd", "colors"}, {"id", id}});
    QVERIFY(answer.value("ok").toBool());
    QCOMPARE(answer.value("commonest").toString(), QString("#ffd080"));
    m_swatch->fill = QColor(0x80, 0xd0, 0xff);
    QCOMPARE(request({{"cmd", "colors"}, {"id", id}}).value("commonest").toString(), QString("#80d0ff"));

    answer = request({{"cmd", "colors"}, {"id", "12345"}});
    QCOMPARE(answer.value("ok").toBool(), false);
    QCOMPARE(answer.value("error").toString(), QString("no such widget"));
}

void tst_AutomationHook::nodesTellTheirSizeAsLaidOutNow()
{
    QJsonObject swatch = nodeOfClass("tst_automation_hook::PlainSwatch");
    QCOMPARE(swatch.value("width").toInt(), 40);
    QCOMPARE(swatch.value("height").toInt(), 20);
    m_swatch->setFixedSize(60, 30);
    swatch = nodeOfClass("tst_automation_hook::PlainSwatch");
    m_swatch->setFixedSize(40, 20);
    QCOMPARE(swatch.value("width").toInt(), 60);
    QCOMPARE(swatch.value("height").toInt(), 30);
}

void tst_AutomationHook::buttonsNameTheActionTheyFollow()
{
    QAction action(QStringLiteral("Block this visitor"));
    auto *follower = new MButton(m_window.get());
    follower->setObjectName(QStringLiteral("follower"));
    follower->setAction(&action, false);
    auto *plain = new MButton(QStringLiteral("Plain"), m_window.get());
    plain->setObjectName(QStringLiteral("plain"));
    m_window->layout()->addWidget(follower);
    m_window->layout()->addWidget(plain);
    QTRY_VERIFY(follower->isVisible() && plain->isVisible());

    std::function<QJsonObject(const QJsonArray &, const QString &)> named = [&](const QJsonArray &nodes,
                                                                             const QString &name) {
        for (const QJsonValue &value : nodes) {
            const QJsonObject node = value.toObject();
            if (node.value("objectName").toString() == name)
                return node;
            const QJsonObject inChildren = named(node.value("children").toArray(), name);
            if (!inChildren.isEmpty())
                return inChildren;
        }
        return QJsonObject();
    };
    const QJsonArray tree = request({{"cmd", "tree"}}).value("windows").toArray();
    delete follower;
    delete plain;
    // The follower shows no text of its own; the action it follows tells what it does.
    QCOMPARE(named(tree, "follower").value("text").toString(), QString());
    QCOMPARE(named(tree, "follower").value("action").toString(), QString("Block this visitor"));
    QCOMPARE(named(tree, "plain").value("text").toString(), QString("Plain"));
    QVERIFY(!named(tree, "plain").contains("action"));
}

// A widget that takes a click only while the pointer is over it, as the
// options' page tabs do.
void tst_AutomationHook::clicksReachWidgetsThatWaitForThePointer()
{
    const QString id = nodeOfClass("tst_automation_hook::PlainSwatch").value("id").toString();
    auto *watcher = new MouseClickWatcher(m_swatch);
    int clicks = 0;
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, [&clicks] { ++clicks; });
    const QJsonObject answer = request({{"cmd", "click"}, {"id", id}});
    QVERIFY(answer.value("ok").toBool());
    QTRY_COMPARE(clicks, 1);
    delete watcher;
}

OC_TEST_MAIN(tst_AutomationHook)
#include "tst_AutomationHook.moc"
