/*
 * Steps through the options window by polling the widget tree that the automation hook reports as
 * JSON. The predicates tell nodes apart, waitUntil and shownNode turn them into waits, and the
 * functions that open, choose and press are built on those waits. Callers open the options first,
 * then pick pages, then press a button. Failure comes back as false or an empty object, so the
 * calling test decides how to report it.
 */
#include "OptionsDriver.h"

#include "ConsoleEndToEnd.h"

namespace options_driver {

QList<QJsonObject> findWithin(const QJsonArray &tree, const AutomationClient::NodePredicate &outer,
                              const AutomationClient::NodePredicate &inner)
{
    // The results are joined per outer match, so a node inside two nested outer matches would be
    // listed twice.
    QList<QJsonObject> found;
    for (const QJsonObject &node : AutomationClient::findAll(tree, outer))
        found += AutomationClient::findAll({node}, inner);
    return found;
}

bool isOptionsWidget(const QJsonObject &node)
{
    return isClass(node, "OptionsWidget");
}

bool isOptionsTab(const QJsonObject &node, const QString &title)
{
    if (node.value("cppClass") != "options_widget_impl::OptionsPageTab")
        return false;
    const QString shown = AutomationClient::allText(node);
    return shown == title || shown == "* " + title;
}

bool isCheckBox(const QJsonObject &node, const QString &text)
{
    return isClass(node, "MCheckBox") && node.value("text") == text;
}

bool waitUntil(const std::function<bool()> &done)
{
    // The condition is asked at least once, even when it already holds.
    return QTest::qWaitFor(
        [&] {
            if (done())
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
}

QJsonObject shownNode(AutomationClient &hook, const AutomationClient::NodePredicate &predicate)
{
    QJsonObject found;
    waitUntil([&] {
        // value(0) gives an empty object when nothing matches, which keeps the wait going.
        found = AutomationClient::findAll(hook.tree(), predicate).value(0);
        return !found.isEmpty();
    });
    return found;
}

bool openOptions(AutomationClient &hook)
{
    for (const QJsonValue &action : hook.actions()) {
        if (action.toObject().value("text") == QString("Options") + QChar(0x2026))
            return hook.act("trigger", action.toObject()) && !shownNode(hook, isOptionsWidget).isEmpty();
    }
    return false;
}

QJsonObject openOptionsPage(AutomationClient &hook, const QString &title, const AutomationClient::NodePredicate &control)
{
    const QJsonObject tab = shownNode(hook, [&](const QJsonObject &node) { return isOptionsTab(node, title); });
    if (tab.isEmpty() || !hook.act("click", tab))
        return QJsonObject();
    // The control is looked for in the whole tree, not only within the page.
    return shownNode(hook, control);
}

bool pressOptionsButton(AutomationClient &hook, const QString &text)
{
    const QList<QJsonObject> buttons =
        findWithin(hook.tree(), isOptionsWidget, [&](const QJsonObject &node) { return isButton(node, text); });
    // No match or several matches give false without a click.
    return buttons.size() == 1 && hook.act("click", buttons.first());
}

AutomationClient::NodePredicate checkBoxShown(const QString &text, bool checked)
{
    // Captures by copy, because the predicate is used after this call has returned.
    return [=](const QJsonObject &node) { return isCheckBox(node, text) && node.value("checked").toBool() == checked; };
}

} // namespace options_driver
