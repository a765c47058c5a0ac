#include "ConsoleEndToEnd.h"
#include "OptionsDriver.h"

#include <QColor>

namespace story_options {

using namespace options_driver;

// The heights of the transcript's messages, top to bottom.
QList<int> messageHeights(const QJsonObject &window)
{
    QList<int> heights;
    for (const QJsonObject &message : AutomationClient::findAll({window}, isTranscriptMessage))
        heights.append(message.value("height").toInt());
    return heights;
}

// The zoom and font of a page, showing that zoom ("150%") in its sample.
AutomationClient::NodePredicate zoomShown(const QString &zoom)
{
    return [=](const QJsonObject &node) {
        return isClass(node, "ZoomAndFontWidget") && AutomationClient::allText(node).contains(zoom + " ");
    };
}

bool statusBarShown(const QJsonObject &mainWindow)
{
    return !AutomationClient::findAll({mainWindow}, [](const QJsonObject &node) {
                return isClass(node, "StatusBar");
            }).isEmpty();
}

// The commonest colour of every visible window of the program, and of the
// options widget (which may be docked in the main window), by node id.
// Windows that close meanwhile (corner notifications) are left out.
QHash<QString, QColor> colorsNow(AutomationClient &hook)
{
    const QJsonArray tree = hook.tree();
    QList<QJsonObject> parts;
    for (const QJsonValue &window : tree)
        parts.append(window.toObject());
    parts += AutomationClient::findAll(tree, isOptionsWidget);
    QHash<QString, QColor> colors;
    for (const QJsonObject &part : std::as_const(parts)) {
        const QColor color(hook.request({{"cmd", "colors"}, {"id", part.value("id")}}).value("commonest").toString());
        if (color.isValid())
            colors.insert(part.value("id").toString(), color);
    }
    return colors;
}

// Every part is drawn in the palette (light or dark), and every part seen
// before in the other palette has changed colour.
bool allRecoloured(const QHash<QString, QColor> &now, const QHash<QString, QColor> &before, bool light)
{
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if ((it.value().lightness() > 128) != light || it.value() == before.value(it.key()))
            return false;
    }
    return !now.isEmpty();
}

QString describe(const QHash<QString, QColor> &colors)
{
    QStringList texts;
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        texts.append(it.key() + ":" + it.value().name());
    return texts.join(' ');
}

// Chooses the palette's radio button and applies it, then waits until every
// part is drawn in the new palette. Empty when that happened; otherwise
// what was seen.
QString applyPalette(AutomationClient &hook, const QJsonObject &radio, bool light, const QHash<QString, QColor> &before)
{
    if (!hook.act("setChecked", radio, {{"checked", true}}) || !pressOptionsButton(hook, "Apply"))
        return QStringLiteral("the palette was not applied: ") + hook.lastError();
    QHash<QString, QColor> now;
    if (waitUntil([&] {
            now = colorsNow(hook);
            return allRecoloured(now, before, light);
        }))
        return QString();
    return "before: " + describe(before) + "; after: " + describe(now);
}

QString describe(const QList<int> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts.join(' ');
}

} // namespace story_options

using namespace story_options;

void tst_ConsoleEndToEnd::optionsOpenThroughTheirAction()
{
    // The blocked visitor's room is gone: the next visitor's chat gives the
    // transcript that follows the message pane's options.
    ScriptedChatSession::Visitor next;
    next.roomId = m_visitor.roomId + 10;
    next.visitorId = m_visitor.visitorId + 10;
    next.sessionId = QStringLiteral("210");
    next.nickName = QStringLiteral("Ben");
    next.ipAddress = QStringLiteral("10.0.0.9");
    m_session->visitorCalls(next);
    const QList<QJsonObject> accept = buttonsIn(waitForRoomTab(next.nickName), "Accept Call");
    QCOMPARE(accept.size(), 1);
    QVERIFY(m_hook.act("click", accept.first()));
    const QRegularExpression accepted("^ACCEPTVISCALL\\(" + QString::number(next.roomId) + "[,)]");
    QTRY_VERIFY_WITH_TIMEOUT(!m_session->commands().filter(accepted).isEmpty(), kStateTimeout);
    // The call's notification goes with the call.
    QVERIFY(waitUntil([&] { return AutomationClient::findAll(m_hook.tree(), isCallNotification).isEmpty(); }));
    const QStringList lines{"Hi, I have a question about my order.", "It is number 4711 and has not arrived yet."};
    for (const QString &line : lines)
        m_session->visitorWrites(next, line);
    QVERIFY(waitUntil([&] { return transcript() == lines; }));

    QVERIFY(openOptions(m_hook));
    shoot("12a-options");
}

void tst_ConsoleEndToEnd::eachOptionChangeIsSeenApplied()
{
    // View: hide the status bar, and it goes from the main window.
    QVERIFY(statusBarShown(mainWindow()));
    QJsonObject box = openOptionsPage(m_hook, "View", checkBoxShown("Show status bar", true));
    QVERIFY(m_hook.act("setChecked", box, {{"checked", false}}));
    QVERIFY(pressOptionsButton(m_hook, "Apply"));
    QVERIFY(waitUntil([&] { return !statusBarShown(mainWindow()); }));
    shoot("12b-status-bar-hidden");

    // Palette: the console starts dark; light recolours every open window.
    QVERIFY(!openOptionsPage(m_hook, "Palette", checkBoxShown("Dark", true)).isEmpty());
    box = shownNode(m_hook, checkBoxShown("Light", false));
    const QHash<QString, QColor> dark = colorsNow(m_hook);
    QVERIFY2(dark.size() >= 2, qPrintable(describe(dark)));
    const QString notLight = applyPalette(m_hook, box, true, dark);
    QVERIFY2(notLight.isEmpty(), qPrintable(notLight));
    shoot("12c-light-palette");

    // Message pane: zoom in, and the transcript's messages grow. Ok keeps
    // the changes and closes the options, which cover the transcript.
    const QList<int> heights = messageHeights(mainWindow());
    QCOMPARE(heights.size(), 2);
    const QJsonObject slider =
        openOptionsPage(m_hook, "Message Pane", [](const QJsonObject &node) { return isClass(node, "QSlider"); });
    QVERIFY(!slider.isEmpty());
    // Three steps up from 100 %: 150 %.
    QVERIFY(m_hook.act("setValue", slider, {{"value", slider.value("value").toInt() + 3}}));
    QVERIFY(!shownNode(m_hook, zoomShown("150%")).isEmpty());
    QVERIFY(pressOptionsButton(m_hook, "Ok"));
    QVERIFY(waitUntil([&] { return AutomationClient::findAll(m_hook.tree(), isOptionsWidget).isEmpty(); }));
    QList<int> zoomed;
    QVERIFY2(waitUntil([&] {
                 zoomed = messageHeights(mainWindow());
                 for (qsizetype i = 0; i < heights.size(); ++i) {
                     if (zoomed.value(i) < heights.at(i) * 1.25)
                         return false;
                 }
                 return zoomed.size() == heights.size();
             }),
             qPrintable("heights " + describe(heights) + ", zoomed " + describe(zoomed)));
    QVERIFY(!statusBarShown(mainWindow()));
    shoot("12d-zoomed-transcript");
}

void tst_ConsoleEndToEnd::optionsGoBackToTheirDefaults()
{
    const QList<int> zoomed = messageHeights(mainWindow());
    QCOMPARE(zoomed.size(), 2);
    const QHash<QString, QColor> light = colorsNow(m_hook);
    QVERIFY(openOptions(m_hook));

    // The options kept what was changed: each page loads it.
    QVERIFY(!openOptionsPage(m_hook, "Message Pane", zoomShown("150%")).isEmpty());
    const QList<QJsonObject> buttons = findWithin(m_hook.tree(), zoomShown("150%"), [](const QJsonObject &node) {
        return isButton(node, "Default");
    });
    QCOMPARE(buttons.size(), 1);
    QVERIFY(m_hook.act("click", buttons.first()));
    QVERIFY(!shownNode(m_hook, zoomShown("100%")).isEmpty());
    QVERIFY(pressOptionsButton(m_hook, "Apply"));
    QList<int> heights;
    QVERIFY2(waitUntil([&] {
                 heights = messageHeights(mainWindow());
                 for (qsizetype i = 0; i < zoomed.size(); ++i) {
                     if (heights.value(i) * 1.25 > zoomed.at(i))
                         return false;
                 }
                 return heights.size() == zoomed.size();
             }),
             qPrintable("zoomed " + describe(zoomed) + ", back " + describe(heights)));

    QJsonObject box = openOptionsPage(m_hook, "Palette", checkBoxShown("Dark", false));
    const QString notDark = applyPalette(m_hook, box, false, light);
    QVERIFY2(notDark.isEmpty(), qPrintable(notDark));

    box = openOptionsPage(m_hook, "View", checkBoxShown("Show status bar", false));
    QVERIFY(m_hook.act("setChecked", box, {{"checked", true}}));
    QVERIFY(pressOptionsButton(m_hook, "Ok"));
    QVERIFY(waitUntil([&] { return AutomationClient::findAll(m_hook.tree(), isOptionsWidget).isEmpty(); }));
    QVERIFY(statusBarShows({"Status: Online", "My Chats: 1"}));
}
