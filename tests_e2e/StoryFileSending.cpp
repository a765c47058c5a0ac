#include "ConsoleEndToEnd.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

namespace story_file_sending {

inline const QString kFileName = QStringLiteral("price-list.txt");

bool isFileDialog(const QJsonObject &node)
{
    return node.contains("title") && isClass(node, "QFileDialog");
}

bool isTransferWindow(const QJsonObject &node)
{
    return node.contains("title") && isClass(node, "FilesTransferDialog");
}

// The first row of the transfer window's list: its display texts and role texts.
QJsonObject firstTransferRow(AutomationClient &hook, const QJsonObject &window)
{
    const QList<QJsonObject> lists =
        AutomationClient::findAll({window}, [](const QJsonObject &node) { return isClass(node, "QListView"); });
    if (lists.isEmpty())
        return {};
    return hook.request({{"cmd", "rows"}, {"id", lists.first().value("id")}}).value("rows").toArray().at(0).toObject();
}

} // namespace story_file_sending

using namespace story_file_sending;

QJsonObject tst_ConsoleEndToEnd::openRoomMenuOffering(const QString &item, bool enabled)
{
    const QJsonObject tab = waitForRoomTab(m_visitor.nickName);
    if (tab.isEmpty() || !m_hook.act("contextMenu", tab))
        return {};
    return waitForMenuItem(QString(), item, enabled);
}

bool tst_ConsoleEndToEnd::chooseRoomMenuItem(const QString &item)
{
    // A menu shows the state of its opening and a tab may be made anew:
    // until the item is there and enabled, the menu is closed and the tab's
    // menu opened again, each time looked at for a short while.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QJsonObject tab = waitForRoomTab(m_visitor.nickName);
        if (tab.isEmpty() || !m_hook.act("contextMenu", tab))
            return false;
        QJsonObject menu;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QList<QJsonObject> menus = AutomationClient::findAll(
                    m_hook.tree(), [&](const QJsonObject &node) { return offersMenuItem(node, QString(), item, true); });
                menu = menus.value(0);
                return !menu.isEmpty();
            },
            5000);
        if (shown && m_hook.act("chooseMenuItem", menu, {{"text", item}}))
            return true;
        if (waited.elapsed() > kStateTimeout) {
            dumpState(QString("no room menu offering \"%1\" enabled could be chosen").arg(item));
            return false;
        }
        for (const QJsonObject &open : AutomationClient::findAll(m_hook.tree(), [](const QJsonObject &node) {
                 return isClass(node, "QMenu");
             }))
            m_hook.act("key", open, {{"key", "Escape"}});
        const bool closed = QTest::qWaitFor(
            [&] {
                return AutomationClient::findAll(m_hook.tree(), [](const QJsonObject &node) {
                           return isClass(node, "QMenu");
                       })
                    .isEmpty();
            },
            kStateTimeout);
        if (!closed)
            return false;
    }
}

bool tst_ConsoleEndToEnd::offersMenuItem(const QJsonObject &node, const QString &menuId, const QString &item,
                                         bool enabled)
{
    if (!isClass(node, "QMenu") || (!menuId.isEmpty() && node.value("id") != menuId))
        return false;
    for (const QJsonValue &entry : node.value("items").toArray()) {
        if (entry.toObject().value("text") == item)
            return entry.toObject().value("enabled").toBool() == enabled;
    }
    return false;
}

QJsonObject tst_ConsoleEndToEnd::waitForMenuItem(const QString &menuId, const QString &item, bool enabled)
{
    return waitForNode([&](const QJsonObject &node) { return offersMenuItem(node, menuId, item, enabled); },
                       QString("a menu offering \"%1\" %2").arg(item, enabled ? "enabled" : "disabled"));
}

void tst_ConsoleEndToEnd::fileGoesThroughTheProgramsOwnDialogToTheRoom()
{
    const QByteArray content = "Prices\nblue: 49 EUR\nred: 45 EUR\n";
    const QString path = m_dir->filePath(kFileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    file.close();

    // The room tab's context menu offers to send a file to the room.
    QVERIFY(chooseRoomMenuItem("Send file"));

    // The program's own file dialog (Qt's widgets, not a desktop's native
    // dialog): the path goes into its file name field.
    const QJsonObject dialog = waitForNode(isFileDialog, "the file dialog");
    QVERIFY(!dialog.isEmpty());
    QCOMPARE(dialog.value("title").toString(), QString("Choose file to send"));
    const QList<QJsonObject> nameFields = AutomationClient::findAll({dialog}, [](const QJsonObject &node) {
        return isClass(node, "QLineEdit") && node.value("objectName") == "fileNameEdit";
    });
    QCOMPARE(nameFields.size(), 1);
    QVERIFY(m_hook.act("type", nameFields.first(), {{"text", path}}));
    QVERIFY(!waitForNode(
                 [&](const QJsonObject &node) {
                     return node.value("id") == nameFields.first().value("id") && node.value("text") == path;
                 },
                 "the file's path in the dialog")
                 .isEmpty());
    shoot("08a-file-dialog");
    // The chat server answers the upload only when the test lets it.
    m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Hold);
    QVERIFY(m_hook.act("key", nameFields.first(), {{"key", "Return"}}));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isFileDialog).isEmpty(), kStateTimeout);

    // The upload reached the chat server, for this account's and room's
    // transfer keys, with the file's name and bytes.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->uploads().size(), 1, kStateTimeout);
    const ReceivedUpload upload = m_server->uploads().first();
    QVERIFY(upload.multipartComplete);
    QCOMPARE(upload.firstKey, QString("seg"));
    QCOMPARE(upload.secondKey, "seg" + QString::number(m_visitor.roomId));
    QVERIFY(!upload.queryValue("ftid").isEmpty());
    QCOMPARE(upload.fileRawName(), kFileName.toUtf8());
    QCOMPARE(upload.fileSize(), content.size());
    QCOMPARE(upload.fileSha256(), QCryptographicHash::hash(content, QCryptographicHash::Sha256));

    // While the server holds its answer, the transfer window lists the
    // file for the room, every byte sent.
    const QJsonObject window = waitForNode(isTransferWindow, "the files transfer window");
    QVERIFY(!window.isEmpty());
    QVERIFY2(window.value("title").toString().startsWith("Files transfer manager"),
             qPrintable(window.value("title").toString()));
    const QRegularExpression allSent(QStringLiteral("^Sent (.+) of \\1$"));
    QJsonObject row;
    const bool sent = QTest::qWaitFor(
        [&] {
            row = firstTransferRow(m_hook, window);
            const QJsonObject roles = row.value("roles").toObject();
            if (roles.value("progress") == "100" && allSent.match(roles.value("statusText").toString()).hasMatch())
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
    QVERIFY2(sent, QJsonDocument(row).toJson().constData());
    QCOMPARE(row.value("texts").toArray(), QJsonArray{kFileName});
    QCOMPARE(row.value("roles").toObject().value("roomText").toString(), "Room: " + m_visitor.nickName);
    shoot("08b-transfer-done");

    // The server takes the file: a finished upload leaves the list, and the
    // window, its list empty, closes.
    QCOMPARE(m_server->heldUploadCount(), 1);
    m_server->releaseHeldUploads(200);
    m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Status);
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isTransferWindow).isEmpty(), kStateTimeout);
    QCOMPARE(m_server->uploads().size(), 1);
}
