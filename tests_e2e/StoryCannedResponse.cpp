/*
 * Takes a canned response from the side bar into the message editor and sends it. The test
 * searches for the title, finds its row in the tree, clicks it, presses Insert, and follows the
 * text through the editor, the outgoing command and the transcript. It needs an open room with the
 * visitor and an empty editor, and leaves the editor and the search empty again at the end.
 */
#include "ConsoleEndToEnd.h"

namespace story_canned_response {

// One of the company's canned responses the stand-in's login loads, in the
// group "Greetings".
const QString kTitle = QStringLiteral("Hello");
// Compared in three places: the editor after inserting, the end of the sent command, and the
// transcript.
const QString kText = QStringLiteral("Hello, how can I help you?");

bool isCannedResponsesView(const QJsonObject &node)
{
    return isClass(node, "CannedResponsesView");
}

} // namespace story_canned_response

using namespace story_canned_response;

void tst_ConsoleEndToEnd::cannedResponseIsInsertedIntoTheEditorAndSent()
{
    const QJsonObject field = messageEditorField();
    QVERIFY(!field.isEmpty());
    // The editor has to start out empty, or the later comparison with the response's text alone
    // would fail.
    QVERIFY(messageEditorShows(field, QString()));

    // The side bar's canned responses: a search for the title opens its folders.
    const QJsonObject view = waitForNode(isCannedResponsesView, "the side bar's canned responses");
    QVERIFY(!view.isEmpty());
    // Returns the first match below the parent, or an empty object, which the check below turns
    // into a test failure.
    auto childOfClass = [](const QJsonObject &parent, const QString &className) {
        const QList<QJsonObject> found =
            AutomationClient::findAll({parent}, [&](const QJsonObject &node) { return isClass(node, className); });
        return found.isEmpty() ? QJsonObject() : found.first();
    };
    const QJsonObject search = childOfClass(view, "QLineEdit");
    const QJsonObject tree = childOfClass(view, "QTreeWidget");
    QVERIFY(!search.isEmpty() && !tree.isEmpty());
    QVERIFY(m_hook.act("type", search, {{"text", kTitle}}));
    // Both are declared outside the wait: the folder check and the click use the path, and the
    // rows are printed if the wait times out.
    QJsonArray titlePath;
    QJsonArray rows;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     rows = m_hook.request({{"cmd", "rows"}, {"id", tree.value("id")}}).value("rows").toArray();
                     for (const QJsonValue &row : std::as_const(rows)) {
                         // The row's texts have to be exactly the title, so a longer title that
                         // merely contains it is not taken.
                         if (row.toObject().value("texts").toArray() == QJsonArray{kTitle})
                             titlePath = row.toObject().value("path").toArray();
                     }
                     // A path of one step is a top-level row. Only a longer path shows that the
                     // title lies inside a folder.
                     if (titlePath.size() > 1)
                         return true;
                     QTest::qWait(100);
                     return false;
                 },
                 kStateTimeout),
             QJsonDocument(rows).toJson().constData());
    // The title sits in the folder of its group, under its owner's folder.
    const QStringList folders = [&] {
        QStringList names;
        for (const QJsonValue &row : std::as_const(rows)) {
            const QVariantList path = row.toObject().value("path").toArray().toVariantList();
            // A folder above the title has a shorter path that equals the beginning of the title's
            // path. For a title at [0, 1, 2], the rows at [0] and [0, 1] qualify, while [1] and
            // [0, 2] do not.
            if (path.size() < titlePath.size() && path == titlePath.toVariantList().mid(0, path.size()))
                names.append(row.toObject().value("texts").toArray().at(0).toString());
        }
        return names;
    }();
    QVERIFY2(folders.contains("Greetings"), qPrintable(folders.join('/')));

    // A click on the title opens its text with the response's actions.
    QVERIFY(m_hook.act("clickRow", tree, {{"path", titlePath}}));
    // The view is fetched again, because the node found earlier dates from before the click and
    // cannot show the button's present state.
    const QJsonObject opened = waitForNode(
        [](const QJsonObject &node) {
            if (!isCannedResponsesView(node))
                return false;
            const QList<QJsonObject> insert = buttonsIn(node, "Insert");
            return insert.size() == 1 && insert.first().value("enabled").toBool();
        },
        "the response's Insert button");
    QVERIFY(!opened.isEmpty());
    QVERIFY(m_hook.act("click", buttonsIn(opened, "Insert").first()));

    // The response lands in the editor; Enter sends it as it stands.
    QVERIFY(messageEditorShows(field, kText));
    shoot("09a-canned-response-in-editor");
    // Taken before the key press, so that messages sent earlier in the story do not count.
    const qsizetype sentBefore = sentMessages().size();
    QVERIFY(m_hook.act("key", field, {{"key", "Return"}}));
    QTRY_COMPARE_WITH_TIMEOUT(sentMessages().size(), sentBefore + 1, kStateTimeout);
    const QString message = sentMessages().last();
    // The start ties the message to the visitor's room and the end to the unchanged text; what
    // stands between them is left open.
    QVERIFY2(message.startsWith("MESSAGE(" + QString::number(m_visitor.roomId) + ",")
                 && message.endsWith("," + kText + ")"),
             qPrintable(message));
    // Sending also has to clear the editor.
    QVERIFY(messageEditorShows(field, QString()));
    QTRY_VERIFY_WITH_TIMEOUT(transcript().contains(kText), kStateTimeout);
    shoot("09b-canned-response-sent");

    // The search is emptied again: the tree shows every response.
    QVERIFY2(m_hook.act("type", search, {{"text", QString()}}), qPrintable(m_hook.lastError()));
    // Matching the id keeps other empty text fields from satisfying the wait.
    const QJsonObject emptied = waitForNode(
        [&](const QJsonObject &node) { return node.value("id") == search.value("id") && node.value("text") == ""; },
        "an empty canned response search");
    QVERIFY(!emptied.isEmpty());
}
