#include "ConsoleEndToEnd.h"

#include <QDateTime>
#include <QHash>
#include <QImage>

#include <algorithm>

namespace story_visitor_browses {

// What the stand-in tells of Anna's visit (her address is the one it gives every
// visitor), and what the console makes of it.
const QString kVisitorIp = QStringLiteral("10.0.0.7");
const QString kSearchPhrase = QStringLiteral("blue winter jacket");
const QStringList kPageUrls{QStringLiteral("https://shop.example/"), QStringLiteral("https://shop.example/jackets"),
                            QStringLiteral("https://shop.example/jackets/blue-winter-jacket")};

// The display texts of an item view's rows, top to bottom.
QList<QStringList> rowTexts(AutomationClient &hook, const QJsonObject &view)
{
    QList<QStringList> rows;
    const QJsonObject answer = hook.request({{"cmd", "rows"}, {"id", view.value("id")}});
    for (const QJsonValue &row : answer.value("rows").toArray()) {
        QStringList texts;
        for (const QJsonValue &text : row.toObject().value("texts").toArray())
            texts.append(text.toString());
        rows.append(texts);
    }
    return rows;
}

// The button of the left tool bar that shows the main window's view of that
// name (the button's tool tip: it shows an icon only).
QJsonObject viewButton(const QJsonArray &tree, const QString &view)
{
    for (const QJsonObject &buttons : AutomationClient::findAll(tree, [](const QJsonObject &node) {
             return node.value("cppClass") == "left_tool_bar_impl::TabButtonsWidget";
         })) {
        const QList<QJsonObject> found = AutomationClient::findAll({buttons}, [&](const QJsonObject &node) {
            return isClass(node, "QAbstractButton") && node.value("toolTip") == view;
        });
        if (found.size() == 1)
            return found.first();
    }
    return QJsonObject();
}

// Clicks the left tool bar's button of a view, as the operator does, and
// waits until the button is the checked one.
bool chooseView(AutomationClient &hook, const QString &view)
{
    const QJsonObject button = viewButton(hook.tree(), view);
    if (button.isEmpty() || !hook.act("click", button))
        return false;
    return QTest::qWaitFor(
        [&] {
            if (viewButton(hook.tree(), view).value("checked").toBool())
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
}

// The row whose texts hold text, or an empty list.
QStringList rowWith(const QList<QStringList> &rows, const QString &text, int *rowIndex = nullptr)
{
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).contains(text)) {
            if (rowIndex)
                *rowIndex = row;
            return rows.at(row);
        }
    }
    return QStringList();
}

// The colour of the dot the map draws for a visitor on the site, in the
// palette now used: the left tool bar's palette switch offers the other one.
QString onSiteDotColor(const QJsonArray &tree)
{
    const bool dark = !AutomationClient::findAll(tree, [](const QJsonObject &node) {
                           return isClass(node, "QAbstractButton") && node.value("toolTip") == "Light mode";
                       }).isEmpty();
    return dark ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000");
}

// Whether the middle row of a screenshot of the main window on the map view
// crosses land and sea: it runs along the equator, which the map's stand-in
// (an ocean gradient, shown until the map is drawn) paints in one colour.
bool crossesLandAndSea(const QImage &screenshot)
{
    const QImage pixels = screenshot.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull())
        return false;
    const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(pixels.height() / 2));
    // Right of the left tool bar, left of the window's edge.
    const int from = pixels.width() / 5;
    const int to = pixels.width() * 19 / 20;
    QHash<QRgb, int> counts;
    int most = 0;
    for (int x = from; x < to; ++x)
        most = std::max(most, ++counts[line[x]]);
    return most < (to - from) * 4 / 5;
}

bool isVisitorTable(const QJsonObject &node)
{
    return node.value("cppClass") == "visitor_list_view_impl::VisitorTableView";
}

bool isDetailsWindow(const QJsonObject &node)
{
    return node.value("title") == "Visitor Details" && isClass(node, "VisitorDetailsWindow");
}

} // namespace story_visitor_browses

using namespace story_visitor_browses;

void tst_ConsoleEndToEnd::visitorListShowsCountryBrowserAndReferrer()
{
    // Anna, in Berlin, searched for a jacket and has opened three pages of the shop.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto minutesAgo = [now](int minutes) { return now - minutes * 60000LL; };
    m_visitor.userAgent = QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                                         "Gecko) Chrome/120.0.0.0 Safari/537.36");
    m_visitor.referrer = "https://www.bing.com/search?q=" + QString(kSearchPhrase).replace(' ', "%20");
    m_visitor.countryCode = QStringLiteral("DE");
    m_visitor.region = QStringLiteral("BE");
    m_visitor.city = QStringLiteral("Berlin");
    m_visitor.latitude = 52.52;
    m_visitor.longitude = 13.40;
    m_visitor.pages = {{kPageUrls.at(0), minutesAgo(9), minutesAgo(7)},
                       {kPageUrls.at(1), minutesAgo(7), minutesAgo(3)},
                       {kPageUrls.at(2), minutesAgo(3), now}};
    m_session->visitorArrives(m_visitor);

    // The Visitors view asks the server for the visitors on the site.
    QVERIFY(chooseView(m_hook, "Visitors"));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->commands().contains("VISMON(1)"), kStateTimeout);
    const QJsonObject table = waitForNode(isVisitorTable, "the visitor table");
    QVERIFY(!table.isEmpty());
    QStringList row;
    QVERIFY(QTest::qWaitFor(
        [&] {
            row = rowWith(rowTexts(m_hook, table), kVisitorIp);
            if (row.isEmpty())
                QTest::qWait(100);
            return !row.isEmpty();
        },
        kStateTimeout));
    // Her country with region, city and post code, her browser by name and
    // version, and the phrase of the search she came from.
    QVERIFY2(row.contains("Germany, BE, Berlin, 10115"), qPrintable(row.join(" | ")));
    QVERIFY2(row.contains("Chrome (120.0)"), qPrintable(row.join(" | ")));
    QVERIFY2(row.contains(kSearchPhrase), qPrintable(row.join(" | ")));
    shoot("02a-visitor-list");
}

void tst_ConsoleEndToEnd::visitorDetailsShowThePageHistory()
{
    const QJsonObject table = waitForNode(isVisitorTable, "the visitor table");
    int rowIndex = -1;
    QVERIFY(!rowWith(rowTexts(m_hook, table), kVisitorIp, &rowIndex).isEmpty());
    QVERIFY(m_hook.act("clickRow", table, {{"row", rowIndex}, {"double", true}}));
    const QJsonObject window = waitForNode(isDetailsWindow, "the visitor details window");
    QVERIFY(!window.isEmpty());
    // It opens on her general information.
    QVERIFY2(AutomationClient::allText(window).contains("Berlin"), qPrintable(AutomationClient::allText(window)));

    const QList<QJsonObject> navigations = buttonsIn(window, "Navigations");
    QCOMPARE(navigations.size(), 1);
    QVERIFY(m_hook.act("click", navigations.first()));
    const QJsonObject pages = waitForNode(
        [](const QJsonObject &node) {
            return isClass(node, "QAbstractItemView")
                && node.value("cppClass").toString().startsWith("visitor_navigations_view_impl::");
        },
        "the navigation table");
    QVERIFY(!pages.isEmpty());
    // One row per page, numbered in the order she opened them.
    QList<QStringList> rows;
    QVERIFY(QTest::qWaitFor(
        [&] {
            rows = rowTexts(m_hook, pages);
            if (rows.size() < kPageUrls.size())
                QTest::qWait(100);
            return rows.size() >= kPageUrls.size();
        },
        kStateTimeout));
    QCOMPARE(rows.size(), kPageUrls.size());
    for (int page = 0; page < kPageUrls.size(); ++page) {
        const QStringList shown = rowWith(rows, kPageUrls.at(page));
        QVERIFY2(!shown.isEmpty(), qPrintable(kPageUrls.at(page)));
        QCOMPARE(shown.value(0), QString::number(page + 1));
    }
    shoot("02b-visitor-details");

    QVERIFY(m_hook.act("close", window));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isDetailsWindow).isEmpty(), kStateTimeout);
}

void tst_ConsoleEndToEnd::mapShowsTheVisitorWhereSheIs()
{
    QVERIFY(chooseView(m_hook, "Location"));
    const QJsonObject map = waitForNode([](const QJsonObject &node) { return isClass(node, "GeoLocationMapView"); },
                                        "the map");
    QVERIFY(!map.isEmpty());
    // The map draws her dot once the map and the visitor list are in.
    const QString dotColor = onSiteDotColor(m_hook.tree());
    QJsonObject spot;
    QVERIFY(QTest::qWaitFor(
        [&] {
            spot = m_hook.request({{"cmd", "colors"}, {"id", map.value("id")}, {"find", dotColor}})
                       .value("found")
                       .toObject();
            if (spot.value("count").toInt() == 0)
                QTest::qWait(100);
            return spot.value("count").toInt() > 0;
        },
        kStateTimeout));
    // One dot, north of the equator (the map's middle) and just east of the
    // prime meridian (the map's centre line): Berlin.
    const double width = spot.value("imageWidth").toDouble();
    const double height = spot.value("imageHeight").toDouble();
    const double x = (spot.value("x").toDouble() + spot.value("width").toDouble() / 2) / width;
    const double y = (spot.value("y").toDouble() + spot.value("height").toDouble() / 2) / height;
    const QString where = QStringLiteral("%1 at %2, %3")
                              .arg(QString::fromUtf8(QJsonDocument(spot).toJson(QJsonDocument::Compact)))
                              .arg(x)
                              .arg(y);
    QVERIFY2(spot.value("width").toInt() <= 16 && spot.value("height").toInt() <= 16, qPrintable(where));
    QVERIFY2(0.5 <= x && x <= 0.55 && y < 0.45, qPrintable(where));
    // The world map under her dot is drawn on a thread of its own and may
    // reach the screen seconds later.
    QVERIFY(QTest::qWaitFor(
        [&] {
            shoot("02c-visitor-map");
            if (crossesLandAndSea(QImage(Screenshots::pngPath("e2e-02c-visitor-map"))))
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout));

    // Back to the chats: the intro page waits for the first room.
    QVERIFY(chooseView(m_hook, "Chats"));
    QVERIFY(!waitForNode([](const QJsonObject &node) { return isClass(node, "intro_page_impl::OnlinePage"); },
                         "the intro page's online page")
                 .isEmpty());
}

void tst_ConsoleEndToEnd::visitorListShowsHerChatting()
{
    // Her row says she chats in the operator's room.
    QVERIFY(chooseView(m_hook, "Visitors"));
    const QJsonObject table = waitForNode(isVisitorTable, "the visitor table");
    QVERIFY(!table.isEmpty());
    QStringList row;
    int rowIndex = -1;
    QVERIFY(QTest::qWaitFor(
        [&] {
            row = rowWith(rowTexts(m_hook, table), kVisitorIp, &rowIndex);
            if (!row.contains("My room"))
                QTest::qWait(100);
            return row.contains("My room");
        },
        kStateTimeout));
    shoot("04j-visitor-list-chatting");

    // "Go to Chat" takes the operator from her row to her room.
    QVERIFY(m_hook.act("clickRow", table, {{"row", rowIndex}}));
    QJsonObject goToChat;
    QVERIFY(QTest::qWaitFor(
        [&] {
            goToChat = enabledAction("Go to Chat");
            if (goToChat.isEmpty())
                QTest::qWait(100);
            return !goToChat.isEmpty();
        },
        kStateTimeout));
    QVERIFY(m_hook.act("trigger", goToChat));
    QTRY_VERIFY_WITH_TIMEOUT(viewButton(m_hook.tree(), "Chats").value("checked").toBool(), kStateTimeout);
    QVERIFY(!waitForRoomTab(m_visitor.nickName).isEmpty());
    QVERIFY(!waitForNode(isTranscriptMessage, "the room's transcript").isEmpty());
}
