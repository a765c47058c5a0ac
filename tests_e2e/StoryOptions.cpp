#include "ConsoleEndToEnd.h"

#include <QColor>

namespace story_options {

bool isOptionsWidget(const QJsonObject &node)
{
    return isClass(node, "OptionsWidget");
}

// The tab of the options page with that title ("* " before it while the
// page holds unsaved changes).
bool isOptionsTab(const QJsonObject &node, const QString &title)
{
    if (node.value("cppClass") != "options_widget_impl::OptionsPageTab")
        return false;
    const QString shown = AutomationClient::allText(node);
    return shown == title || shown == "* " + title;
}

// The nodes that match inner within the nodes that match outer.
QList<QJsonObject> findWithin(const QJsonArray &tree, const AutomationClient::NodePredicate &outer,
                              const AutomationClient::NodePredicate &inner)
{
    QList<QJsonObject> found;
    for (const QJsonObject &node : AutomationClient::findAll(tree, outer))
        found += AutomationClient::findAll({node}, inner);
    return found;
}

bool isCheckBox(const QJsonObject &node, const QString &text)
{
    return isClass(node, "MCheckBox") && node.value("text") == text;
}

// The heights of the transcript's messages, top to bottom.
QList<int> messageHeights(const QJsonObject &window)
{
    QList<int> heights;
    for (const QJsonObject &message : AutomationClient::findAll({window}, isTranscriptMessage))
        heights.append(message.value("height").toInt());
    return heights;
}

// Every visible window of the program, and the options widget (which may
// be docked in the main window), by id.
QList<QJsonObject> recolouredParts(const QJsonArray &tree)
{
    QList<QJsonObject> parts;
    for (const QJsonValue &window : tree)
        parts.append(window.toObject());
    parts += AutomationClient::findAll(tree, isOptionsWidget);
    return parts;
}

QColor commonestColor(AutomationClient &hook, const QJsonObject &node)
{
    return QColor(hook.request({{"cmd", "colors"}, {"id", node.value("id")}}).value("commonest").toString());
}

// The commonest colour of each part, by id.
QHash<QString, QColor> colorsOf(AutomationClient &hook, const QList<QJsonObject> &parts)
{
    QHash<QString, QColor> colors;
    for (const QJsonObject &part : parts)
        colors.insert(part.value("id").toString(), commonestColor(hook, part));
    return colors;
}

QString describe(const QHash<QString, QColor> &colors)
{
    QStringList texts;
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        texts.append(it.key() + ":" + it.value().name());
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
    const QStringList lines{"Hi, I have a question about my order.", "It is number 4711 and has not arrived yet."};
    for (const QString &line : lines)
        m_session->visitorWrites(next, line);
    QTRY_VERIFY_WITH_TIMEOUT(transcript() == lines, kStateTimeout);

    // Tools > Options…
    const QJsonObject options = actionWithText(QString("Options") + QChar(0x2026));
    QVERIFY(options.value("enabled").toBool());
    QVERIFY(m_hook.act("trigger", options));
    QVERIFY(!waitForNode(isOptionsWidget, "the options").isEmpty());
    shoot("12a-options");
}

void tst_ConsoleEndToEnd::eachOptionChangeIsSeenAppliedAndUndone()
{
    // The option's page, its controls shown.
    auto openPage = [&](const QString &title, const AutomationClient::NodePredicate &control) {
        const QJsonObject tab =
            waitForNode([&](const QJsonObject &node) { return isOptionsTab(node, title); }, "the tab " + title);
        if (tab.isEmpty() || !m_hook.act("click", tab))
            return QJsonObject();
        return waitForNode(control, "a control of the page " + title);
    };
    auto apply = [&] {
        const QList<QJsonObject> widgets = AutomationClient::findAll(m_hook.tree(), isOptionsWidget);
        const QList<QJsonObject> buttons = widgets.isEmpty() ? QList<QJsonObject>() : buttonsIn(widgets.first(), "Apply");
        return buttons.size() == 1 && m_hook.act("click", buttons.first());
    };
    auto statusBarShown = [&] {
        return !AutomationClient::findAll({mainWindow()}, [](const QJsonObject &node) {
                    return isClass(node, "StatusBar");
                }).isEmpty();
    };
    auto statusBarBox = [](const QJsonObject &node) { return isCheckBox(node, "Show status bar"); };
    auto checkBoxIn = [&](const QString &text) {
        const QList<QJsonObject> boxes = findWithin(m_hook.tree(), isOptionsWidget, [&](const QJsonObject &node) {
            return isCheckBox(node, text);
        });
        return boxes.size() == 1 ? boxes.first() : QJsonObject();
    };

    // View: hide the status bar, and it goes from the main window.
    QVERIFY(statusBarShown());
    QJsonObject box = openPage("View", statusBarBox);
    QVERIFY(box.value("checked").toBool());
    QVERIFY(m_hook.act("setChecked", box, {{"checked", false}}));
    QVERIFY(apply());
    QTRY_VERIFY_WITH_TIMEOUT(!statusBarShown(), kStateTimeout);
    shoot("12b-status-bar-hidden");

    // Palette: light to dark, and every open window is recoloured.
    box = openPage("Palette", [](const QJsonObject &node) { return isCheckBox(node, "Dark"); });
    QVERIFY(!box.isEmpty());
    QVERIFY(checkBoxIn("Light").value("checked").toBool());
    const QList<QJsonObject> parts = recolouredParts(m_hook.tree());
    QVERIFY(parts.size() >= 2);
    const QHash<QString, QColor> light = colorsOf(m_hook, parts);
    for (const QColor &color : light)
        QVERIFY2(color.isValid() && color.lightness() > 128, qPrintable(describe(light)));
    QVERIFY(m_hook.act("setChecked", box, {{"checked", true}}));
    QVERIFY(apply());
    QHash<QString, QColor> dark;
    const bool recoloured = QTest::qWaitFor(
        [&] {
            dark = colorsOf(m_hook, parts);
            for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
                if (!it.value().isValid() || it.value().lightness() >= 128 || it.value() == light.value(it.key())) {
                    QTest::qWait(100);
                    return false;
                }
            }
            return true;
        },
        kStateTimeout);
    QVERIFY2(recoloured, qPrintable("light: " + describe(light) + " dark: " + describe(dark)));
    shoot("12c-dark-palette");

    // Message pane: zoom in, and the transcript's messages grow.
    const QList<int> heights = messageHeights(mainWindow());
    QCOMPARE(heights.size(), 2);
    const QJsonObject slider =
        openPage("Message Pane", [](const QJsonObject &node) { return isClass(node, "QSlider"); });
    QVERIFY(!slider.isEmpty());
    const int zoomStep = slider.value("value").toInt();
    // Three steps up from 100 %: 150 %.
    QVERIFY(m_hook.act("setValue", slider, {{"value", zoomStep + 3}}));
    QVERIFY(apply());
    QList<int> zoomed;
    const bool grown = QTest::qWaitFor(
        [&] {
            zoomed = messageHeights(mainWindow());
            for (qsizetype i = 0; i < zoomed.size(); ++i) {
                if (zoomed.at(i) < heights.value(i) * 1.25) {
                    QTest::qWait(100);
                    return false;
                }
            }
            return zoomed.size() == heights.size();
        },
        kStateTimeout);
    QVERIFY2(grown, qPrintable(QString("heights %1 %2, zoomed %3 %4")
                                   .arg(heights.value(0))
                                   .arg(heights.value(1))
                                   .arg(zoomed.value(0))
                                   .arg(zoomed.value(1))));
    shoot("12d-zoomed-transcript");

    // Back to the defaults, page by page, for the rest of the story.
    const QList<QJsonObject> defaults = findWithin(
        m_hook.tree(), [](const QJsonObject &node) { return isClass(node, "ZoomAndFontWidget"); },
        [](const QJsonObject &node) { return isButton(node, "Default"); });
    QCOMPARE(defaults.size(), 1);
    QVERIFY(m_hook.act("click", defaults.first()));
    QVERIFY(apply());
    QTRY_COMPARE_WITH_TIMEOUT(messageHeights(mainWindow()), heights, kStateTimeout);

    box = openPage("Palette", [](const QJsonObject &node) { return isCheckBox(node, "Light"); });
    QVERIFY(m_hook.act("setChecked", box, {{"checked", true}}));
    QVERIFY(apply());
    QTRY_COMPARE_WITH_TIMEOUT(colorsOf(m_hook, parts), light, kStateTimeout);

    box = openPage("View", statusBarBox);
    QVERIFY(m_hook.act("setChecked", box, {{"checked", true}}));
    QVERIFY(apply());
    QVERIFY(statusBarShows({"Status: Online", "My Chats: 1"}));

    const QList<QJsonObject> ok = buttonsIn(waitForNode(isOptionsWidget, "the options"), "Ok");
    QCOMPARE(ok.size(), 1);
    QVERIFY(m_hook.act("click", ok.first()));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isOptionsWidget).isEmpty(), kStateTimeout);
}
