/*
 * Tests the automation hook from outside by talking to it over a local socket while hook, widgets
 * and test run in one process. A test builds widgets, sends one JSON object per line and checks
 * both the answer and what happened to the widgets. Hook and test share the thread, so the waiting
 * must run the event loop, or no request would be answered. The window with the swatch and the
 * document view, the socket and the hook live through all tests; a test that changes the shared
 * window puts it back as it was.
 */
#include "automation_hook/impl/AutomationHook.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QLocalSocket>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QSyntaxHighlighter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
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
        // The size fixes the numbers the colour tests count on: 800 pixels in all, 100 of them in
        // the mark, which leaves 700 for the fill.
        setFixedSize(40, 20);
    }

    // Public, so that a test can change it and see whether the hook reads the new colour.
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

    // A child of the widget, so it is deleted along with it.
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
        // Qt drops a mouse move without a held button for a widget that does not track the mouse,
        // so a hover would not reach mouseMoveEvent().
        setMouseTracking(true);
        setFixedSize(100, 40);
    }

    bool entered = false;
    // Starts outside the grid, so that an untouched value differs from any point a test asks for.
    QPoint pointedAt{-1, -1};
    QPoint clickedAt{-1, -1};

protected:
    void enterEvent(QEnterEvent *) override { entered = true; }
    void mouseMoveEvent(QMouseEvent *event) override { pointedAt = event->position().toPoint(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release without a move to the same point first leaves clickedAt alone. That is how the
        // test tells a full gesture from a bare press and release.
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
        // The search goes on one character after each hit and ends when indexOf() gives -1. In
        // "One wrng word" it marks the four characters from 4 on.
        for (qsizetype at = text.indexOf("wrng"); at >= 0; at = text.indexOf("wrng", at + 1))
            setFormat(int(at), 4, mark);
    }
};

} // namespace tst_automation_hook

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
    void itemViewsTellTheirRowsAndTakeClicks();
    void entriesMenusKeysAndValuesAreChosenAsByHand();
    void grabsAreTheWindowAsDrawn();
    void clicksScrollTheWidgetIntoViewFirst();
    void eventLoopGapsTellTheLongestStall_data();
    void eventLoopGapsTellTheLongestStall();
    void colorsFindWhereAColourLies();
    void nodesCarryTheirToolTips();
    void rowsCarryTheModelsNamedRoleTexts();
    void pointerHoversAndClicksAtAPoint();
    void textEditsTellTheirUnderlinedWords();
    void clicksReachWidgetsThatWatchThePointer();
    void findNamesTheVisibleWidgetsOfAClass();
    void anOverlongRequestClosesItsConnectionOnly();
    void onlyWholeObjectsOfTheGuiThreadAreTracked();
    void pagesForTheDesktopAreKeptAndTold();
    void actionsNameTheirGroup();
    void activateMakesTheWidgetsWindowTheActiveOne();
    void typingReplacesOnlyWhatIsSelected_data();
    void typingReplacesOnlyWhatIsSelected();

private:
    QJsonObject request(const QJsonObject &request);
    // The first node of the tree with that C++ class.
    QJsonObject nodeOfClass(const QString &cppClass);
    // The id of a widget in the tree, found by its object name.
    QString idOfNamed(const QString &objectName);
    QJsonObject nodeNamed(const QString &objectName);

    // Kept so that a test can open a second connection beside the shared one.
    QString m_socketPath;
    // The system allows a local socket's path only about a hundred characters, so the directory's
    // name has to stay short. It is removed with the test object.
    QTemporaryDir m_dir{QStringLiteral("/tmp/oc-hook-XXXXXX")};
    std::unique_ptr<QWidget> m_window;
    // Swatch and document view belong to m_window; these pointers are valid until
    // cleanupTestCase() deletes it.
    tst_automation_hook::PlainSwatch *m_swatch = nullptr;
    tst_automation_hook::DocumentView *m_documentView = nullptr;
    QLocalSocket m_socket;
};

void tst_AutomationHook::initTestCase()
{
    using namespace tst_automation_hook;
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("hook"));
    m_socketPath = path;
    // The test object is the parent and owns the hook, which therefore serves all the tests.
    new AutomationHook(path, this);
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_swatch = new PlainSwatch(m_window.get());
    m_documentView = new DocumentView(m_window.get());
    layout->addWidget(m_swatch);
    layout->addWidget(m_documentView);
    m_window->show();
    // The window must be on screen before a test asks for sizes, colours or visible widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The hook has to exist by now, as it is what the socket connects to.
    m_socket.connectToServer(path);
    QVERIFY(m_socket.waitForConnected(5000));
}

void tst_AutomationHook::cleanupTestCase()
{
    m_socket.abort();
    // The window goes here, while the application object still exists, and not with the test
    // object's members.
    m_window.reset();
}

// A request line that goes on past its bound is not read whole: its
// connection is closed, logged once, and the others are answered as before.
void tst_AutomationHook::anOverlongRequestClosesItsConnectionOnly()
{
    // A connection of its own, so that its closing leaves m_socket usable for the tests that
    // follow.
    QLocalSocket other;
    other.connectToServer(m_socketPath);
    QVERIFY(other.waitForConnected(5000));
    MessageCapture log;
    // The opening part adds 8 bytes to the bound, so the line is too long for certain. It has no
    // line end, so the hook must judge it by its length and cannot wait for the rest.
    other.write("{\"cmd\":\"" + QByteArray(AutomationHook::maxRequestBytes, 'x'));
    // The macro runs the event loop while it waits, which both ends of the connection need in
    // order to move the data.
    QTRY_COMPARE_WITH_TIMEOUT(other.state(), QLocalSocket::UnconnectedState, 20000);
    QCOMPARE(log.texts().filter("An automation request is longer than").size(), 1);
    QVERIFY(request({{"cmd", "tree"}}).contains("windows"));
}

// Sends one request and waits for one line of answer, so requests must not overlap: the next line
// read is taken to belong to the last one sent. After 10 seconds without an answer the result is
// an empty object, in which "ok" reads as false.
QJsonObject tst_AutomationHook::request(const QJsonObject &request)
{
    // Compact JSON holds no line breaks, so the one added here marks the end of the request.
    m_socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    // A blocking wait on the socket would also stop the hook, which answers from this thread's
    // event loop.
    if (!QTest::qWaitFor([this] { return m_socket.canReadLine(); }, 10000))
        return {};
    return QJsonDocument::fromJson(m_socket.readLine()).object();
}

QJsonObject tst_AutomationHook::nodeOfClass(const QString &cppClass)
{
    // A std::function, because the lambda has to call itself by name for the children. The search
    // is depth first and gives an empty object when nothing matches.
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
    // The tree is asked for anew at each call, so the node tells the state of this moment.
    return find(request({{"cmd", "tree"}}).value("windows").toArray());
}

void tst_AutomationHook::nodesNameTheirOwnClass()
{
    const QJsonObject swatch = nodeOfClass("tst_automation_hook::PlainSwatch");
    QVERIFY(!swatch.isEmpty());
    // Without a meta-object of its own the class is its base's; the C++ class tells them apart.
    QCOMPARE(swatch.value("class").toString(), QString("QWidget"));
    // The comparison takes the exact class, so the swatch, though also a QWidget, is passed over.
    QCOMPARE(nodeOfClass("QWidget").value("cppClass").toString(), QString("QWidget"));
}

void tst_AutomationHook::documentViewsReportTheirText()
{
    // The answer must be plain text: the bold tags are gone and the entity has become a single
    // "&".
    m_documentView->document->setHtml("Fine, <b>thanks</b> &amp; you?");
    QCOMPARE(nodeOfClass("tst_automation_hook::DocumentView").value("text").toString(),
             QString("Fine, thanks & you?"));
    // A widget without a document of its own reports no text.
    QCOMPARE(nodeOfClass("tst_automation_hook::PlainSwatch").value("text").toString(), QString());
}

void tst_AutomationHook::colorsFollowWhatIsDrawnNow()
{
    // The id stays valid for the whole test, as the swatch is not deleted in between.
    const QString id = nodeOfClass("tst_automation_hook::PlainSwatch").value("id").toString();
    QJsonObject answer = request({{"cmd", "colors"}, {"id", id}});
    QVERIFY(answer.value("ok").toBool());
    // The fill covers 700 of the 800 pixels, so the black mark does not win.
    QCOMPARE(answer.value("commonest").toString(), QString("#ffd080"));
    // No update() follows, so the second answer is right only if the hook has the swatch drawn
    // afresh.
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
    // Set back before the comparisons: a failing one leaves the function at once, and later tests
    // count on 40 x 20.
    m_swatch->setFixedSize(40, 20);
    QCOMPARE(swatch.value("width").toInt(), 60);
    QCOMPARE(swatch.value("height").toInt(), 30);
}

void tst_AutomationHook::buttonsNameTheActionTheyFollow()
{
    // Lives on the stack, so the button that follows it is deleted before the function ends.
    QAction action(QStringLiteral("Block this visitor"));
    auto *follower = new MButton(m_window.get());
    follower->setObjectName(QStringLiteral("follower"));
    follower->setAction(&action, false);
    auto *plain = new MButton(QStringLiteral("Plain"), m_window.get());
    plain->setObjectName(QStringLiteral("plain"));
    m_window->layout()->addWidget(follower);
    m_window->layout()->addWidget(plain);
    // Widgets added to a window already shown become visible only once the event loop has run.
    QTRY_VERIFY(follower->isVisible() && plain->isVisible());

    // Searches a tree already fetched, unlike nodeNamed(), which asks for a new one. That lets the
    // buttons be deleted before their nodes are looked at.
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
    // Deleted before the checks, so that a failing comparison leaves neither button in the shared
    // window.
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
QString tst_AutomationHook::idOfNamed(const QString &objectName)
{
    // Without a node of that name the id is an empty string.
    return nodeNamed(objectName).value("id").toString();
}

// Works like nodeOfClass() but goes by object name, so a name must be unique among the widgets
// alive; otherwise the first one found is taken.
QJsonObject tst_AutomationHook::nodeNamed(const QString &objectName)
{
    std::function<QJsonObject(const QJsonArray &)> find = [&](const QJsonArray &nodes) {
        for (const QJsonValue &value : nodes) {
            const QJsonObject node = value.toObject();
            if (node.value("objectName").toString() == objectName)
                return node;
            const QJsonObject inChildren = find(node.value("children").toArray());
            if (!inChildren.isEmpty())
                return inChildren;
        }
        return QJsonObject();
    };
    return find(request({{"cmd", "tree"}}).value("windows").toArray());
}

void tst_AutomationHook::itemViewsTellTheirRowsAndTakeClicks()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *table = new QTableWidget(3, 3, &window);
    table->setObjectName("table");
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString("r%1c%2").arg(row).arg(column)));
    }
    // With the middle column hidden, the last row must read "r2c0" and "r2c2", without "r2c1".
    table->setColumnHidden(1, true);
    // Under this policy a request for the context menu comes as a signal, which the spy can count.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *tree = new QTreeWidget(&window);
    tree->setObjectName("tree");
    auto *parentItem = new QTreeWidgetItem(tree, {"parent"});
    new QTreeWidgetItem(parentItem, {"child"});
    new QTreeWidgetItem(tree, {"sibling"});
    // A row can be clicked only where the view shows it, so the child must not lie in a collapsed
    // branch.
    tree->expandAll();
    layout->addWidget(table);
    layout->addWidget(tree);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Shown columns only; a tree's children follow their parent with their path.
    QJsonObject answer = request({{"cmd", "rows"}, {"id", idOfNamed("table")}});
    QCOMPARE(answer.value("rows").toArray().at(2).toObject().value("texts").toArray(),
             QJsonArray({"r2c0", "r2c2"}));
    answer = request({{"cmd", "rows"}, {"id", idOfNamed("tree")}});
    const QJsonArray treeRows = answer.value("rows").toArray();
    // The order is parent, child, sibling with the paths [0], [0, 0] and [1], so the child is the
    // second entry.
    QCOMPARE(treeRows.size(), 3);
    QCOMPARE(treeRows.at(1).toObject().value("path").toArray(), QJsonArray({0, 0}));
    QCOMPARE(treeRows.at(1).toObject().value("texts").toArray(), QJsonArray({"child"}));

    // A request without its command and id, and what the table must show after it: the current
    // row, and whether a double click or a menu request was seen.
    struct Click
    {
        QJsonObject request;
        int row;
        bool doubled;
        bool menu;
    };
    const QList<Click> clicks{{{{"row", 1}}, 1, false, false},
                              {{{"row", 2}, {"double", true}}, 2, true, false},
                              {{{"row", 0}, {"column", 2}, {"button", "right"}}, 0, false, true}};
    for (const Click &click : clicks) {
        // Both spies are made anew for each click, so their counts start at 0 and earlier clicks
        // do not add to them.
        QSignalSpy doubled(table, &QAbstractItemView::doubleClicked);
        QSignalSpy menu(table, &QWidget::customContextMenuRequested);
        QJsonObject clickRequest = click.request;
        clickRequest.insert("cmd", "clickRow");
        clickRequest.insert("id", idOfNamed("table"));
        QVERIFY(request(clickRequest).value("ok").toBool());
        QTRY_COMPARE(table->currentRow(), click.row);
        QTRY_COMPARE(doubled.size(), click.doubled ? 1 : 0);
        QTRY_COMPARE(menu.size(), click.menu ? 1 : 0);
        // The signal of a scrolling view gives the point in viewport coordinates, the same as
        // visualRect(), so the two can be compared directly. Cell (0, 2) shows that the column was
        // heeded, not just the row.
        if (click.menu)
            QVERIFY(table->visualRect(table->model()->index(0, 2)).contains(menu.first().first().toPoint()));
    }
    // A tree row by its path.
    QVERIFY(request({{"cmd", "clickRow"}, {"id", idOfNamed("tree")}, {"path", QJsonArray{0, 0}}}).value("ok").toBool());
    QTRY_COMPARE(tree->currentItem()->text(0), QString("child"));
    QCOMPARE(request({{"cmd", "rows"}, {"id", idOfNamed("tree")}}).value("current").toArray(), QJsonArray({0, 0}));

    // The table has rows 0 to 2, so row 7 gives no valid index and nothing is clicked.
    answer = request({{"cmd", "clickRow"}, {"id", idOfNamed("table")}, {"row", 7}});
    QCOMPARE(answer.value("ok").toBool(), false);
    QCOMPARE(answer.value("error").toString(), QString("no such row"));
}

void tst_AutomationHook::entriesMenusKeysAndValuesAreChosenAsByHand()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new QComboBox(&window);
    combo->setObjectName("combo");
    combo->addItems({"Light", "Dark"});
    auto *tabs = new QTabWidget(&window);
    tabs->setObjectName("tabs");
    tabs->addTab(new QWidget, "&General");
    tabs->addTab(new QWidget, "Sounds");
    auto *spin = new QSpinBox(&window);
    spin->setObjectName("spin");
    auto *edit = new QTextEdit(&window);
    edit->setObjectName("edit");
    edit->setPlainText("Thank you for wating");
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The casts give the list one element type, without which the loop would not compile.
    for (QWidget *widget : {static_cast<QWidget *>(combo), static_cast<QWidget *>(tabs), static_cast<QWidget *>(spin),
                            static_cast<QWidget *>(edit)})
        layout->addWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Combo boxes and tab bars list what may be chosen.
    QCOMPARE(nodeNamed("combo").value("entries").toArray(), (QJsonArray{"Light", "Dark"}));
    // The bar is made by the tab widget itself, so the test names it here to find it in the tree.
    tabs->tabBar()->setObjectName("tabBar");
    QCOMPARE(nodeNamed("tabBar").value("entries").toArray(), (QJsonArray{"&General", "Sounds"}));

    // Changing the index from code does not emit this signal. The spy therefore shows that the
    // choice counted as a user's.
    QSignalSpy activated(combo, &QComboBox::activated);
    QVERIFY(request({{"cmd", "choose"}, {"id", idOfNamed("combo")}, {"text", "Dark"}}).value("ok").toBool());
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().toInt(), 1);
    QCOMPARE(combo->currentText(), QString("Dark"));
    QCOMPARE(request({{"cmd", "choose"}, {"id", idOfNamed("combo")}, {"text", "Blue"}}).value("error").toString(),
             QString("no such entry"));
    // "General" is tab 0 and already current at the start, so another tab is opened first;
    // otherwise choosing it would change nothing that can be seen.
    tabs->setCurrentIndex(1);
    QVERIFY(request({{"cmd", "choose"}, {"id", idOfNamed("tabs")}, {"text", "General"}}).value("ok").toBool());
    QTRY_COMPARE(tabs->currentIndex(), 0);

    // 42 lies inside a spin box's default range of 0 to 99, so it arrives unchanged.
    QVERIFY(request({{"cmd", "setValue"}, {"id", idOfNamed("spin")}, {"value", 42}}).value("ok").toBool());
    QTRY_COMPARE(spin->value(), 42);
    // A combo box is neither a spin box nor a slider, so the request must be refused.
    QCOMPARE(request({{"cmd", "setValue"}, {"id", idOfNamed("combo")}, {"value", 1}}).value("ok").toBool(), false);

    // A text edit's menu at a position in its text, in viewport coordinates as Qt gives them.
    QSignalSpy menuAsked(edit, &QWidget::customContextMenuRequested);
    QVERIFY(request({{"cmd", "contextMenu"}, {"id", idOfNamed("edit")}, {"textPosition", 16}}).value("ok").toBool());
    QTRY_COMPARE(menuAsked.size(), 1);
    // The point is turned back into a text position. 16 lies between the "a" and the "t" of
    // "wating", which begins at 14.
    QCOMPARE(edit->cursorForPosition(menuAsked.first().first().toPoint()).position(), 16);

    // An open menu lists its items; choosing one triggers it and closes the menu.
    QMenu menu;
    menu.setObjectName("menu");
    menu.addAction("&Copy");
    QAction *second = menu.addAction("Paste");
    second->setEnabled(false);
    QAction *third = menu.addAction("waiting");
    // popup() returns at once and leaves the menu open, while exec() would hold the test here
    // until the menu closed.
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QJsonObject menuNode;
    // An open menu is a window of its own, so it stands at the top level of the tree and no search
    // through children is needed.
    for (const QJsonValue &value : request({{"cmd", "tree"}}).value("windows").toArray()) {
        if (value.toObject().value("objectName") == "menu")
            menuNode = value.toObject();
    }
    const QJsonArray items = menuNode.value("items").toArray();
    // The disabled item is listed with the others and marked as not enabled.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).toObject().value("text").toString(), QString("&Copy"));
    QCOMPARE(items.at(1).toObject().value("enabled").toBool(), false);
    QSignalSpy chosen(&menu, &QMenu::triggered);
    QVERIFY(request({{"cmd", "chooseMenuItem"}, {"id", menuNode.value("id")}, {"text", "waiting"}}).value("ok").toBool());
    QTRY_COMPARE(chosen.size(), 1);
    // The action itself is compared, so a click that landed on a neighbouring item would be
    // noticed.
    QCOMPARE(chosen.first().first().value<QAction *>(), third);
    QTRY_VERIFY(!menu.isVisible());

    // Keys with modifiers reach the widget as typed.
    edit->setContextMenuPolicy(Qt::DefaultContextMenu);
    QVERIFY(request({{"cmd", "key"}, {"id", idOfNamed("edit")}, {"key", "A"}, {"modifiers", QJsonArray{"ctrl"}}})
                .value("ok")
                .toBool());
    // Ctrl+A selects everything, which shows that the modifier came along; a bare "A" would have
    // been typed into the text.
    QTRY_COMPARE(edit->textCursor().selectedText(), edit->toPlainText());
    QCOMPARE(request({{"cmd", "key"}, {"id", idOfNamed("edit")}, {"key", "F13"}}).value("error").toString(),
             QString("unknown key F13"));
}

void tst_AutomationHook::grabsAreTheWindowAsDrawn()
{
    const QString path = m_dir.filePath("grab.png");
    // The id names the swatch, but the picture must be of its whole window, as the sizes compared
    // below show.
    const QJsonObject answer = request({{"cmd", "grab"}, {"id", nodeOfClass("tst_automation_hook::PlainSwatch").value("id")}, {"path", path}});
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    const QImage image(path);
    const qreal ratio = answer.value("devicePixelRatio").toDouble();
    // The picture has device pixels: a window 200 wide at a ratio of 2 gives an image 400 wide.
    QCOMPARE(image.size(), (QSizeF(m_window->size()) * ratio).toSize());
    QCOMPARE(answer.value("windowWidth").toInt(), m_window->width());
    QCOMPARE(answer.value("width").toInt(), image.width());
    // The swatch's colour is in it, where the swatch is.
    const QPoint swatchCorner = m_swatch->mapTo(m_window.get(), QPoint(1, 1)) * ratio;
    QCOMPARE(QColor(image.pixel(swatchCorner)), m_swatch->fill);
    QCOMPARE(request({{"cmd", "grab"}, {"id", "12345"}, {"path", path}}).value("error").toString(),
             QString("no such widget"));
}

void tst_AutomationHook::clicksScrollTheWidgetIntoViewFirst()
{
    // The row lies below the part of its list that is scrolled into view,
    // where the pointer cannot come over it: it is scrolled to first.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *area = new QScrollArea(&window);
    area->setFixedSize(120, 100);
    area->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    // At 400 high it pushes the row far below the 100 pixels that the area shows.
    auto *spacer = new QWidget(list);
    spacer->setFixedHeight(400);
    listLayout->addWidget(spacer);
    auto *row = new QWidget(list);
    row->setObjectName("hiddenRow");
    row->setFixedHeight(20);
    listLayout->addWidget(row);
    auto *watcher = new MouseClickWatcher(row);
    area->setWidget(list);
    layout->addWidget(area);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Makes sure that the row starts out of sight, without which the test would prove nothing
    // about scrolling.
    QVERIFY(row->visibleRegion().isEmpty());

    QSignalSpy clicked(watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    QVERIFY(request({{"cmd", "click"}, {"id", idOfNamed("hiddenRow")}}).value("ok").toBool());
    QTRY_COMPARE(clicked.size(), 1);
    // Seeing the row now proves that the list was scrolled, and not just that the click got
    // through.
    QVERIFY(!row->visibleRegion().isEmpty());
}

void tst_AutomationHook::eventLoopGapsTellTheLongestStall_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<int>("tickMs");
    // The two ways of measuring run through the same checks and differ in the tick they must
    // report: 5 ms for one and 0 for the other.
    QTest::newRow("ticks") << "ticks" << 5;
    QTest::newRow("turns") << "turns" << 0;
}

void tst_AutomationHook::eventLoopGapsTellTheLongestStall()
{
    QFETCH(QString, probe);
    QFETCH(int, tickMs);
    // With reset the answer still tells what was measured up to now, and counting starts anew
    // after it. The test relies on this when it reads a stall and clears it in one request.
    const auto gaps = [&](bool reset) {
        return request({{"cmd", "eventLoopGaps"}, {"reset", reset}, {"probe", probe}});
    };
    // Drops the gaps left by earlier tests, whose waits and window changes could be long ones.
    QVERIFY(gaps(true).value("ok").toBool());
    // The watcher counts gaps while the loop runs.
    QTRY_VERIFY(gaps(false).value("ticks").toInt() >= 3);
    QCOMPARE(gaps(false).value("probe").toString(), probe);

    // The test holds the loop, as a slow handler in the program would.
    const qint64 ticksBefore = gaps(false).value("ticks").toInteger();
    // Hook and test share this thread, so nothing is counted during the sleep and the gap shows up
    // at the next tick.
    QThread::msleep(400);
    // The watcher counts again: the stall is one of its gaps.
    QTRY_VERIFY(gaps(false).value("ticks").toInteger() > ticksBefore);
    QJsonObject answer = gaps(true);
    // The upper side is left open, as a busy machine may make the gap longer than the sleep.
    QVERIFY2(answer.value("longestGapMs").toInt() >= 400, qPrintable(QJsonDocument(answer).toJson()));
    QVERIFY(answer.value("gapsOver100Ms").toInt() >= 1);
    QVERIFY(answer.value("measuredMs").toInt() >= answer.value("longestGapMs").toInt());
    QCOMPARE(answer.value("tickMs").toInt(), tickMs);
    // Every gap is in the histogram once, the stall among those over 250 ms.
    const QJsonArray bounds = answer.value("gapHistogramBoundsMs").toArray();
    const QJsonArray histogram = answer.value("gapHistogram").toArray();
    // The bounds divide the gaps into one more bucket than there are bounds, the last one taking
    // whatever lies above them all.
    QCOMPARE(histogram.size(), bounds.size() + 1);
    qint64 counted = 0;
    for (const QJsonValue &count : histogram)
        counted += count.toInteger();
    // The sum equals the number of ticks only if no gap is left out or counted twice.
    QCOMPARE(counted, answer.value("ticks").toInteger());
    QCOMPARE(bounds.at(4).toInt(), 250);
    // Bound 4 is 250 ms, so bucket 5 is the first one above it. The 400 ms stall must be in that
    // bucket or the next.
    QVERIFY2(histogram.at(5).toInteger() + histogram.at(6).toInteger() >= 1,
             qPrintable(QJsonDocument(answer).toJson()));

    // After the reset only the shorter stall counts.
    QThread::msleep(150);
    answer = gaps(false);
    // A value under 400 shows that the earlier stall was forgotten at the reset.
    QVERIFY2(answer.value("longestGapMs").toInt() >= 150 && answer.value("longestGapMs").toInt() < 400,
             qPrintable(QJsonDocument(answer).toJson()));

    // A stall of just over a frame, then one of just over 100 ms, put in by
    // the hook itself on a later turn: each is seen past its bound (a busy
    // machine may stretch them further).
    gaps(true);
    const qint64 ticksAtStart = gaps(false).value("ticks").toInteger();
    // The answer comes before the stall, which the hook makes on a later turn, so the ticks have
    // to be waited for.
    QVERIFY(request({{"cmd", "stall"}, {"ms", 20}}).value("ok").toBool());
    // One more tick could be from before the stall, so at least two are awaited.
    QTRY_VERIFY(gaps(false).value("ticks").toInteger() > ticksAtStart + 1);
    answer = gaps(true);
    const QJsonArray buckets = answer.value("gapHistogram").toArray();
    qint64 overAFrame = 0;
    // Starts at 1 to leave out the bucket of the shortest gaps, which an idle loop fills by
    // itself.
    for (qsizetype i = 1; i < buckets.size(); ++i)
        overAFrame += buckets.at(i).toInteger();
    QVERIFY2(answer.value("longestGapMs").toInt() >= 20 && overAFrame >= 1, qPrintable(QJsonDocument(answer).toJson()));
    QVERIFY(request({{"cmd", "stall"}, {"ms", 120}}).value("ok").toBool());
    // The last request had reset the count, so it is compared with 1 and not with an earlier
    // number.
    QTRY_VERIFY(gaps(false).value("ticks").toInteger() > 1);
    answer = gaps(true);
    QVERIFY2(answer.value("longestGapMs").toInt() >= 120 && answer.value("gapsOver100Ms").toInt() >= 1,
             qPrintable(QJsonDocument(answer).toJson()));
}

void tst_AutomationHook::colorsFindWhereAColourLies()
{
    const QString id = nodeOfClass("tst_automation_hook::PlainSwatch").value("id").toString();
    // The swatch's black mark: 10 x 10 pixels at (15, 5) of 40 x 20.
    QJsonObject answer = request({{"cmd", "colors"}, {"id", id}, {"find", "#000000"}});
    QVERIFY(answer.value("ok").toBool());
    const QJsonObject mark = answer.value("found").toObject();
    // All the mark's pixels are counted: 10 x 10 gives 100, and the rectangle around them is the
    // one the swatch paints.
    QCOMPARE(mark.value("count").toInt(), 100);
    QCOMPARE(QRect(mark.value("x").toInt(), mark.value("y").toInt(), mark.value("width").toInt(),
                   mark.value("height").toInt()),
             QRect(15, 5, 10, 10));
    QCOMPARE(QSize(mark.value("imageWidth").toInt(), mark.value("imageHeight").toInt()), QSize(40, 20));

    // A colour the swatch does not draw is nowhere.
    const QJsonObject none =
        request({{"cmd", "colors"}, {"id", id}, {"find", "#123456"}}).value("found").toObject();
    // The default of -1 tells a missing value from a real 0, which must be in the answer.
    QCOMPARE(none.value("count").toInt(-1), 0);
    QCOMPARE(none.value("width").toInt(-1), 0);

    // Text that names no colour must be an error and not a search that finds nothing.
    answer = request({{"cmd", "colors"}, {"id", id}, {"find", "reddish"}});
    QCOMPARE(answer.value("ok").toBool(), false);
    QCOMPARE(answer.value("error").toString(), QString("no such colour"));
}

void tst_AutomationHook::nodesCarryTheirToolTips()
{
    // An icon button is known by its tool tip alone.
    m_swatch->setToolTip("Swatch");
    QCOMPARE(nodeOfClass("tst_automation_hook::PlainSwatch").value("toolTip").toString(), QString("Swatch"));
    QVERIFY(!nodeOfClass("tst_automation_hook::DocumentView").contains("toolTip"));
    // Clears the shared swatch for later tests, and checks that an empty tool tip leaves the key
    // out.
    m_swatch->setToolTip(QString());
    QVERIFY(!nodeOfClass("tst_automation_hook::PlainSwatch").contains("toolTip"));
}

void tst_AutomationHook::rowsCarryTheModelsNamedRoleTexts()
{
    // A list whose delegate would draw a status and a progress beside the
    // name: texts the display role does not hold.
    enum
    {
        // The named values follow on from Qt::UserRole, since lower roles are Qt's own and do not
        // appear in the answer.
        StatusRole = Qt::UserRole,
        ProgressRole,
        ImageRole,
        UnnamedRole
    };
    // Declared before the list, so it is destroyed after the view that uses it.
    QStandardItemModel model;
    // Begins with the names the model already has, so that Qt's own roles are named too and the
    // test can show that they are left out.
    QHash<int, QByteArray> names = model.roleNames();
    names.insert(StatusRole, "statusText");
    names.insert(ProgressRole, "progress");
    names.insert(ImageRole, "image");
    model.setItemRoleNames(names);
    auto *done = new QStandardItem("price-list.txt");
    done->setData("Completed", StatusRole);
    // Stored as a number but expected as the text "100", since the answer gives role values as
    // strings.
    done->setData(100, ProgressRole);
    done->setData(QImage(4, 4, QImage::Format_RGB32), ImageRole);
    done->setData("not named", UnnamedRole);
    model.appendRow(done);
    model.appendRow(new QStandardItem("queued.txt"));
    QListView list;
    list.setObjectName("transfers");
    list.setModel(&model);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const QJsonArray rows = request({{"cmd", "rows"}, {"id", idOfNamed("transfers")}}).value("rows").toArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)["texts"].toArray(), QJsonArray{"price-list.txt"});
    // Only named roles that read as text: no image, no unnamed role, none of Qt's own.
    QCOMPARE(rows.at(0)["roles"].toObject(), (QJsonObject{{"statusText", "Completed"}, {"progress", "100"}}));
    // A row without such values has no roles at all.
    QVERIFY(!rows.at(1).toObject().contains("roles"));
}

void tst_AutomationHook::pointerHoversAndClicksAtAPoint()
{
    using namespace tst_automation_hook;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new PointerGrid(&window);
    layout->addWidget(grid);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString id = nodeOfClass("tst_automation_hook::PointerGrid").value("id").toString();

    QVERIFY(request({{"cmd", "hover"}, {"id", id}, {"x", 30}, {"y", 10}}).value("ok").toBool());
    // The grid notes the pointer in its own coordinates, so the same numbers must come back.
    QTRY_COMPARE(grid->pointedAt, QPoint(30, 10));
    QVERIFY(grid->entered);
    // Still the starting value: a hover moves the pointer and presses nothing.
    QCOMPARE(grid->clickedAt, QPoint(-1, -1));
    // A click lands where the pointer moved first, as a person's would.
    QVERIFY(request({{"cmd", "clickAt"}, {"id", id}, {"x", 85}, {"y", 35}}).value("ok").toBool());
    // The grid takes a release only at the point it was last moved to. This value can come about
    // only if the pointer went from (30, 10) to (85, 35) before the click.
    QTRY_COMPARE(grid->clickedAt, QPoint(85, 35));
}

void tst_AutomationHook::textEditsTellTheirUnderlinedWords()
{
    using namespace tst_automation_hook;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QTextEdit(&window);
    layout->addWidget(edit);
    // The document becomes the highlighter's parent and deletes it, so no pointer is kept.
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
        // Joins the three values into one string, so that a failing comparison shows position,
        // word and style together.
        seen.append(QString("%1 %2 %3")
                        .arg(mark.value("position").toInt())
                        .arg(mark.value("text").toString(), mark.value("wavy").toBool() ? "wavy" : "plain"));
    }
    // The text's own underline and the highlighter's marks, with document positions.
    QCOMPARE(seen, QJsonArray({"4 wrng wavy", "18 underlined plain", "29 wrng wavy"}));

    // The new text has neither an underline of its own nor a word to mark, so the list must be
    // empty, though not an error.
    edit->setPlainText("all right");
    QCOMPARE(request({{"cmd", "underlines"}, {"id", id}}).value("underlines").toArray(), QJsonArray());
    answer = request({{"cmd", "underlines"}, {"id", nodeOfClass("QWidget").value("id").toString()}});
    QCOMPARE(answer.value("ok").toBool(), false);
    QCOMPARE(answer.value("error").toString(), QString("no text edit"));
}

void tst_AutomationHook::clicksReachWidgetsThatWatchThePointer()
{
    // A row that takes a click only while the pointer is over it, as the
    // rows of the kit's menus do.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *row = new QWidget(&window);
    row->setObjectName("row");
    row->setFixedSize(120, 24);
    layout->addWidget(row);
    auto *watcher = new MouseClickWatcher(row);
    // A counter, not a flag, so that a click which arrives twice is noticed as well.
    int clicks = 0;
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, [&clicks] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(request({{"cmd", "click"}, {"id", idOfNamed("row")}}).value("ok").toBool());
    QTRY_COMPARE(clicks, 1);
    // The pointer is already over the row by now, so this checks that a second click works without
    // entering it again.
    QVERIFY(request({{"cmd", "click"}, {"id", idOfNamed("row")}}).value("ok").toBool());
    QTRY_COMPARE(clicks, 2);
}

void tst_AutomationHook::findNamesTheVisibleWidgetsOfAClass()
{
    auto *accept = new QPushButton(QStringLiteral("Accept Call"), m_window.get());
    auto *other = new QPushButton(QStringLiteral("Deny"), m_window.get());
    auto *hidden = new QPushButton(QStringLiteral("Accept Call"), m_window.get());
    m_window->layout()->addWidget(accept);
    m_window->layout()->addWidget(other);
    m_window->layout()->addWidget(hidden);
    // Hidden after it joined the layout, so it differs from the first button in visibility alone.
    hidden->hide();
    // Sends the query as a "find" and gives back the texts of the widgets in the order of the
    // answer.
    const auto found = [this](const QJsonObject &query) {
        QJsonObject message = query;
        message.insert("cmd", "find");
        QStringList texts;
        for (const QJsonValue &widget : request(message).value("widgets").toArray())
            texts.append(widget.toObject().value("text").toString());
        return texts;
    };
    // The buttons are QPushButtons, found here by their base class. One text comes back because
    // the hidden twin is left out.
    QCOMPARE(found({{"class", "QAbstractButton"}, {"text", "Accept Call"}}), QStringList{"Accept Call"});
    QVERIFY(found({{"class", "QPushButton"}}).contains("Deny"));
    QVERIFY(found({{"class", "QLineEdit"}, {"text", "Accept Call"}}).isEmpty());
    // What find names can be clicked.
    QSignalSpy clicked(accept, &QPushButton::clicked);
    QJsonObject message{{"cmd", "find"}, {"class", "QAbstractButton"}, {"text", "Accept Call"}};
    const QJsonArray widgets = request(message).value("widgets").toArray();
    QCOMPARE(widgets.size(), 1);
    QVERIFY(request({{"cmd", "click"}, {"id", widgets.first().toObject().value("id")}}).value("ok").toBool());
    QTRY_COMPARE(clicked.size(), 1);

    // A button is not visible inside a hidden panel, though not hidden itself;
    // a window owned by another is searched once, as a window of its own.
    auto *panel = new QWidget(m_window.get());
    auto *inPanel = new QPushButton(QStringLiteral("Accept Call"), panel);
    m_window->layout()->addWidget(panel);
    panel->hide();
    // isHidden() tells whether the widget itself was hidden. It is false here, so the hook has to
    // ask whether the button can really be seen.
    QVERIFY(!inPanel->isHidden());
    auto *dialog = new QDialog(m_window.get());
    new QPushButton(QStringLiteral("Accept Call"), dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The two are the one in the window and the one in the dialog. A third would mean that the
    // dialog, a child of the window, had been searched twice.
    QCOMPARE(found({{"class", "QAbstractButton"}, {"text", "Accept Call"}}),
             QStringList({"Accept Call", "Accept Call"}));
    panel->show();
    QCOMPARE(found({{"class", "QAbstractButton"}, {"text", "Accept Call"}}).size(), 3);

    // A window hidden after it was shown, as one closed to the tray: its
    // buttons are found when asked for, those of its hidden panels are not,
    // and a trigger clicks one there.
    panel->hide();
    dialog->hide();
    QCOMPARE(found({{"class", "QAbstractButton"}, {"text", "Accept Call"}}), QStringList{"Accept Call"});
    // With "hidden" the dialog's button joins the one in the window. The button hidden by itself
    // and the one in the hidden panel still stay out, which makes 2 and not 4.
    QCOMPARE(found({{"class", "QAbstractButton"}, {"text", "Accept Call"}, {"hidden", true}}).size(), 2);
    QSignalSpy clickedInDialog(dialog->findChild<QPushButton *>(), &QPushButton::clicked);
    for (const QJsonValue &widget :
         request({{"cmd", "find"}, {"class", "QAbstractButton"}, {"text", "Accept Call"}, {"hidden", true}})
             .value("widgets")
             .toArray()) {
        // Both buttons found are triggered: the dialog's for the first time, the window's for the
        // second after the click above.
        QVERIFY(request({{"cmd", "trigger"}, {"id", widget.toObject().value("id")}}).value("ok").toBool());
    }
    QTRY_COMPARE(clickedInDialog.size(), 1);
    QTRY_COMPARE(clicked.size(), 2);
    // The trigger must reach the button without showing its window.
    QVERIFY(!dialog->isVisible());
    // Dialog and panel take their buttons with them, and the shared window is left with what it
    // had at the start.
    delete dialog;
    delete panel;
    delete accept;
    delete other;
    delete hidden;
}

void tst_AutomationHook::onlyWholeObjectsOfTheGuiThreadAreTracked()
{
    QWidget widget;
    QAction action;
    QObject plain;
    QVERIFY(AutomationHook::isTrackable(&widget));
    QVERIFY(AutomationHook::isTrackable(&action));
    // A plain QObject is neither a widget nor an action.
    QVERIFY(!AutomationHook::isTrackable(&plain));

    // An object of another thread, as the network access has its own.
    QThread thread;
    thread.start();
    QAction elsewhere;
    // Only an object without a parent can be moved, so the action is made without one.
    elsewhere.moveToThread(&thread);
    QVERIFY(!AutomationHook::isTrackable(&elsewhere));
    thread.quit();
    // The thread must have ended before its QThread object is destroyed at the end of the
    // function.
    QVERIFY(thread.wait(10000));

    // Inside its QObject destructor, as its destroyed() handlers see it.
    bool trackableWhileDestroyed = true;
    auto *going = new QAction;
    // destroyed() is emitted from the QObject destructor, when the QAction part of the object is
    // already gone and must no longer be used.
    connect(going, &QObject::destroyed, this,
            [&](QObject *object) { trackableWhileDestroyed = AutomationHook::isTrackable(object); });
    delete going;
    QVERIFY(!trackableWhileDestroyed);
}

// Pages the program would hand to the desktop's browser, mail program or
// file manager stay in a driven program: the hook keeps and tells them, so
// that a test can leave out what opened one.
void tst_AutomationHook::pagesForTheDesktopAreKeptAndTold()
{
    // The count runs on through the whole program, so the test compares with what was there
    // before.
    const int before = request({{"cmd", "openedUrls"}}).value("count").toInt();
    const QStringList urls{"https://www.example.org/faq", "http://www.example.org/", "mailto:bob@example.org",
                           "file:///tmp"};
    for (const QString &url : urls)
        QVERIFY2(QDesktopServices::openUrl(QUrl(url)), qPrintable(url));
    const QJsonObject answer = request({{"cmd", "openedUrls"}});
    QCOMPARE(answer.value("count").toInt(), before + int(urls.size()));
    // Skips the pages kept earlier; the rest must be these four in the order they were opened.
    QCOMPARE(answer.value("urls").toArray().toVariantList().mid(before), QVariant(urls).toList());
}

// An action tells the group it belongs to by the group's class, so that a
// test can tell, say, the display languages from other actions.
void tst_AutomationHook::actionsNameTheirGroup()
{
    QWidget owner;
    owner.setObjectName("owner");
    auto *group = new QActionGroup(&owner);
    group->setObjectName("group");
    auto *grouped = new QAction("Grouped", &owner);
    grouped->setObjectName("grouped");
    group->addAction(grouped);
    auto *alone = new QAction("Alone", &owner);
    alone->setObjectName("alone");
    // Both actions are put on the shared window, one with a group and one without.
    m_window->addAction(grouped);
    m_window->addAction(alone);
    owner.setParent(m_window.get());
    QMap<QString, QString> groups;
    for (const QJsonValue &value : request({{"cmd", "actions"}}).value("actions").toArray()) {
        const QJsonObject action = value.toObject();
        // The window may hold other actions, so the two are picked out by name.
        if (action.value("objectName") == "grouped" || action.value("objectName") == "alone")
            groups.insert(action.value("objectName").toString(), action.value("group").toString());
    }
    // Both names must be there, and the ungrouped action must give an empty text. A map compares
    // them whatever their order in the answer.
    QCOMPARE(groups, (QMap<QString, QString>{{"grouped", "QActionGroup"}, {"alone", ""}}));
    // Takes the local widget out of the shared window again, as it is destroyed when the function
    // ends.
    owner.setParent(nullptr);
}

void tst_AutomationHook::activateMakesTheWidgetsWindowTheActiveOne()
{
    QWidget other;
    auto *inside = new QWidget(&other);
    inside->setObjectName("inside");
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // The shared window is made active first, so that the change to the other one can come from
    // the request alone.
    m_window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    // The id is that of a widget inside, not of the window, so the hook has to find the window
    // itself.
    QVERIFY(request({{"cmd", "activate"}, {"id", idOfNamed("inside")}}).value("ok").toBool());
    QTRY_COMPARE(QApplication::activeWindow(), &other);
}

OC_TEST_MAIN(tst_AutomationHook)
void tst_AutomationHook::typingReplacesOnlyWhatIsSelected_data()
{
    QTest::addColumn<bool>("isLineEdit");
    // Applies to the text edit only; the line edit's case has no selection made by the test.
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("expected");
    // A text edit's draft keeps its last character: typing goes on after it.
    QTest::newRow("text edit, nothing selected") << false << false << "Goodbye!Answer r1x";
    QTest::newRow("text edit, all selected") << false << true << "Answer r1x";
    // A line edit is expected to lose its old text, although the test selects nothing in it.
    QTest::newRow("line edit") << true << false << "Answer r1x";
}

void tst_AutomationHook::typingReplacesOnlyWhatIsSelected()
{
    QFETCH(bool, isLineEdit);
    QFETCH(bool, selectAll);
    QFETCH(QString, expected);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // One of the two is set, depending on the row of data; the other stays null.
    QLineEdit *line = nullptr;
    QTextEdit *edit = nullptr;
    if (isLineEdit) {
        line = new QLineEdit("Goodbye!", &window);
        line->setObjectName("typed");
        layout->addWidget(line);
    } else {
        edit = new QTextEdit(&window);
        edit->setObjectName("typed");
        edit->setPlainText("Goodbye!");
        // setPlainText() leaves the cursor at the start, where typed text would land before
        // "Goodbye!" and not after it.
        edit->moveCursor(QTextCursor::End);
        if (selectAll)
            edit->selectAll();
        layout->addWidget(edit);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(request({{"cmd", "type"}, {"id", idOfNamed("typed")}, {"text", "Answer r1x"}}).value("ok").toBool());
    // Reads whichever of the two widgets this row has made.
    const auto text = [&] { return line ? line->text() : edit->toPlainText(); };
    // Waits for the last characters typed before the whole text is compared, so the check does not
    // see a half-typed answer.
    QTRY_VERIFY(text().endsWith("r1x"));
    QCOMPARE(text(), expected);
}

#include "tst_AutomationHook.moc"
