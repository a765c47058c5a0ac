#include "ConsoleEndToEnd.h"

namespace story_emoticon_and_spelling {

// The answer as typed, with one misspelt word, and as sent: corrected, with
// the smile from the emoticon list, which leaves the editor as its text code.
const QString kTyped = QStringLiteral("Thank you for wating ");
const QString kMisspelt = QStringLiteral("wating");
const QString kCorrected = QStringLiteral("waiting");
const QString kSmileCode = QStringLiteral(":-)");
const QString kSent = QStringLiteral("Thank you for waiting ") + kSmileCode;
// The editor shows an emoticon as a picture in the text.
const QString kSmileShown = QString(QChar::ObjectReplacementCharacter);
// The smile is the first cell of the emoticon list; hovering it names it.
const QString kSmileId = QStringLiteral("slightly-smiling-face");

bool isEmoticonList(const QJsonObject &node)
{
    return isClass(node, "input_pane_impl::SelectEmoticonDialog");
}

bool isToolTip(const QJsonObject &node)
{
    return isClass(node, "QTipLabel");
}

} // namespace story_emoticon_and_spelling

using namespace story_emoticon_and_spelling;

void tst_ConsoleEndToEnd::operatorPicksAnEmoticonFromTheEmoticonList()
{
    const QJsonObject field = messageEditorField();
    QVERIFY(!field.isEmpty());
    QVERIFY(m_hook.act("type", field, {{"text", kTyped}}));
    QVERIFY(messageEditorShows(field, kTyped));

    // The input pane's smiley button opens the emoticon list under it.
    const QList<QJsonObject> smileyButtons = AutomationClient::findAll({mainWindow()}, [](const QJsonObject &node) {
        return node.value("cppClass") == "input_pane_impl::SelectSmileyButton";
    });
    QCOMPARE(smileyButtons.size(), 1);
    QVERIFY(m_hook.act("click", smileyButtons.first()));
    const QJsonObject list = waitForNode(isEmoticonList, "the emoticon list");
    QVERIFY(!list.isEmpty());
    // Ten emoticons to a row, six rows: the middle of the first cell.
    const QJsonObject grabbed = m_hook.request(
        {{"cmd", "grab"}, {"id", list.value("id")}, {"path", m_dir->filePath("emoticon-list.png")}});
    QVERIFY2(grabbed.value("ok").toBool(), qPrintable(grabbed.value("error").toString()));
    const int cellX = grabbed.value("windowWidth").toInt() / 20;
    const int cellY = grabbed.value("windowHeight").toInt() / 12;
    QVERIFY(cellX > 0 && cellY > 0);

    // Pointing at the cell names its emoticon. A tool tip goes by itself
    // after a while: on a slow machine the pointer moves there again.
    QStringList toolTips;
    const bool named = QTest::qWaitFor(
        [&] {
            if (!m_hook.act("hover", list, {{"x", cellX}, {"y", cellY}}))
                return false;
            toolTips.clear();
            for (const QJsonObject &tip : AutomationClient::findAll(m_hook.tree(), isToolTip))
                toolTips.append(tip.value("text").toString());
            if (toolTips.contains(kSmileId))
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
    QVERIFY2(named, qPrintable("tool tips: " + toolTips.join(" | ") + " " + m_hook.lastError()));
    shoot("07a-emoticon-list");

    // A click takes it into the editor at the cursor and closes the list.
    QVERIFY(m_hook.act("clickAt", list, {{"x", cellX}, {"y", cellY}}));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isEmoticonList).isEmpty(), kStateTimeout);
    QVERIFY(messageEditorShows(field, kTyped + kSmileShown));
}

void tst_ConsoleEndToEnd::misspeltWordIsCorrectedThroughTheSuggestionAndSent()
{
    const QJsonObject field = messageEditorField();
    QVERIFY(!field.isEmpty());
    const int wordStart = int(kTyped.indexOf(kMisspelt));

    // The spell checker marks the misspelt word, and only that word, with a
    // wavy underline once its English dictionary is loaded.
    QJsonArray underlines;
    const bool marked = QTest::qWaitFor(
        [&] {
            underlines =
                m_hook.request({{"cmd", "underlines"}, {"id", field.value("id")}}).value("underlines").toArray();
            if (underlines.size() == 1)
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
    QVERIFY2(marked, QJsonDocument(underlines).toJson().constData());
    const QJsonObject mark = underlines.first().toObject();
    QCOMPARE(mark.value("text").toString(), kMisspelt);
    QCOMPARE(mark.value("position").toInt(), wordStart);
    QVERIFY(mark.value("wavy").toBool());

    // The editor's context menu at the word offers the suggestion.
    QVERIFY(m_hook.act("contextMenu", field, {{"textPosition", wordStart + 2}}));
    auto offersCorrection = [](const QJsonObject &node) {
        if (!isClass(node, "QMenu"))
            return false;
        for (const QJsonValue &item : node.value("items").toArray()) {
            if (item.toObject().value("text") == kCorrected)
                return true;
        }
        return false;
    };
    const QJsonObject menu = waitForNode(offersCorrection, "the context menu's suggestion \"" + kCorrected + "\"");
    QVERIFY(!menu.isEmpty());
    shoot("07b-spelling-suggestion");
    QVERIFY(m_hook.act("chooseMenuItem", menu, {{"text", kCorrected}}));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), offersCorrection).isEmpty(), kStateTimeout);
    const QString corrected = QString(kTyped).replace(kMisspelt, kCorrected) + kSmileShown;
    QVERIFY(messageEditorShows(field, corrected));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_hook.request({{"cmd", "underlines"}, {"id", field.value("id")}}).value("underlines").toArray(), QJsonArray(),
        kStateTimeout);

    // Enter sends the answer: the stand-in receives the corrected word and the
    // emoticon's code, and the transcript shows the answer.
    const qsizetype sentBefore = sentMessages().size();
    QVERIFY(m_hook.act("key", field, {{"key", "Return"}}));
    QTRY_COMPARE_WITH_TIMEOUT(sentMessages().size(), sentBefore + 1, kStateTimeout);
    const QString message = sentMessages().last();
    QVERIFY2(message.startsWith("MESSAGE(" + QString::number(m_visitor.roomId) + ",")
                 && message.endsWith("," + kSent + ")"),
             qPrintable(message));
    QVERIFY(messageEditorShows(field, QString()));
    const bool echoed = QTest::qWaitFor(
        [&] {
            if (transcript().contains(kSent))
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
    QVERIFY2(echoed, qPrintable(transcript().join(" | ")));
    shoot("07c-answer-with-emoticon");
}
