/*
 * Looks up the editor's text field in the automation tree, waits for text by that field's id, and
 * picks sent messages out of the session's recorded commands.
 */
#include "ConsoleEndToEnd.h"

// What the chapters that write in the open room share: its message editor
// and the messages the stand-in received.

QJsonObject tst_ConsoleEndToEnd::messageEditorField()
{
    const QJsonObject editor = waitForNode(
        [](const QJsonObject &node) {
            // The wait ends only once the QTextEdit child exists too, so first() below has an
            // element to take.
            return isClass(node, "TextMessageEditor")
                && !AutomationClient::findAll({node}, [](const QJsonObject &child) {
                        return isClass(child, "QTextEdit");
                    }).isEmpty();
        },
        "the input pane's editor");
    if (editor.isEmpty())
        return editor;
    return AutomationClient::findAll({editor}, [](const QJsonObject &node) { return isClass(node, "QTextEdit"); })
        .first();
}

bool tst_ConsoleEndToEnd::messageEditorShows(const QJsonObject &field, const QString &text)
{
    // The whole text must match, so "Hello" does not pass for "Hello there".
    const QJsonObject shown = waitForNode(
        [&](const QJsonObject &node) { return node.value("id") == field.value("id") && node.value("text") == text; },
        "\"" + text + "\" in the editor");
    return !shown.isEmpty();
}

QStringList tst_ConsoleEndToEnd::sentMessages() const
{
    // The anchor and escaped parenthesis keep only commands that begin with "MESSAGE(".
    return m_session->commands().filter(QRegularExpression("^MESSAGE\\("));
}
