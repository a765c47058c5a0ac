#include "automation_hook/AutomationHook.h"

#include "OcTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextEdit>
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

// A grid that draws its own cells, as the emoticon picker does: it follows
// the pointer and takes a click on the cell last pointed at.
class PointerGrid : public QWidget
{
public:
    explicit PointerGrid(QWidget *parent)
        : QWidget(parent)
    {
        setMouseTracking(true);
        setFixedSize(100, 40);
    }

    bool entered = false;
    QPoint pointedAt{-1, -1};
    QPoint clickedAt{-1, -1};

protected:
    void enterEvent(QEnterEvent *) override { entered = true; }
    void mouseMoveEvent(QMouseEvent *event) override { pointedAt = event->position().toPoint(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->position().toPoint() == pointedAt)
            clickedAt = pointedAt;
    }
};

// Marks every "wrng" with a wavy underline, as a spell checker does.
class WrongWordMarks : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        QTextCharFormat mark;
        mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        for (qsizetype at = text.indexOf("wrng"); at >= 0; at = text.indexOf("wrng", at + 1))
            setFormat(int(at), 4, mark);
    }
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
    void pointerHoversAndClicksAtAPoint();
    void textEditsTellTheirUnderlinedWords();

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

void tst_AutomationHook::pointerHoversAndClicksAtAPoint()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new PointerGrid(&window);
    layout->addWidget(grid);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString id = nodeOfClass("tst_automation_hook::PointerGrid").value("id").toString();

    QVERIFY(request({{"cmd", "hover"}, {"id", id}, {"x", 30}, {"y", 10}}).value("ok").toBool());
    QTRY_COMPARE(grid->pointedAt, QPoint(30, 10));
    QVERIFY(grid->entered);
    QCOMPARE(grid->clickedAt, QPoint(-1, -1));
    // A click lands where the pointer moved first, as a person's would.
    QVERIFY(request({{"cmd", "clickAt"}, {"id", id}, {"x", 85}, {"y", 35}}).value("ok").toBool());
    QTRY_COMPARE(grid->clickedAt, QPoint(85, 35));
}

void tst_AutomationHook::textEditsTellTheirUnderlinedWords()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QTextEdit(&window);
    layout->addWidget(edit);
    new WrongWordMarks(edit->document());
    edit->setHtml("One wrng word<br>and <u>underlined</u> wrng");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString id = nodeOfClass("QTextEdit").value("id").toString();

    QJsonObject answer = request({{"cmd", "underlines"}, {"id", id}});
    QVERIFY(answer.value("ok").toBool());
    QJsonArray seen;
    for (const QJsonValue &underline : answer.value("underlines").toArray()) {
        const QJsonObject mark = underline.toObject();
        seen.append(QString("%1 %2 %3")
                        .arg(mark.value("position").toInt())
                        .arg(mark.value("text").toString(), mark.value("wavy").toBool() ? "wavy" : "plain"));
    }
    // The text's own underline and the highlighter's marks, with document positions.
    QCOMPARE(seen, QJsonArray({"4 wrng wavy", "18 underlined plain", "29 wrng wavy"}));

    edit->setPlainText("all right");
    QCOMPARE(request({{"cmd", "underlines"}, {"id", id}}).value("underlines").toArray(), QJsonArray());
    answer = request({{"cmd", "underlines"}, {"id", nodeOfClass("QWidget").value("id").toString()}});
    QCOMPARE(answer.value("ok").toBool(), false);
    QCOMPARE(answer.value("error").toString(), QString("no text edit"));
}

OC_TEST_MAIN(tst_AutomationHook)
#include "tst_AutomationHook.moc"
