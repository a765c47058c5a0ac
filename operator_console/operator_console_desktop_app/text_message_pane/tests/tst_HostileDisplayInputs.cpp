/*
 * Checks, for each row of a table of text shapes, how the work grows between a base length and
 * eight times that length. The work builds the text, passes it to the view or converter that
 * handles it, and checks the result as well: what is shown stays bounded, while a copy still holds
 * everything. The growth is then compared with one common bound, so a row needs no time limit of
 * its own.
 */
#include "ContentTestUtil.h"
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/MessageDisplayHead.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageHtmlUtil.h"
#include "text_message_pane/impl/TypingIndicatorWidget.h"

#include "model_core/Room.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"

#include "GrowthRatio.h"
#include "OcTest.h"
#include <QTest>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_hostile_display_inputs_cpp {

// The shapes travel through the data table as int. In the test, the nested shapes and the typing
// names return before the switch, and LongFileLinkText is its default case, so a new shape needs a
// case of its own there.
enum Shape
{
    LongWord,
    Words,
    ShortLines,
    TranslatedLines,
    Links,
    LongFileLinkText,
    NestedDivs,
    NestedTables,
    TypingNames,
};

// The unit repeated to at least the length.
QString repeated(const QString& unit, qsizetype length)
{
    // The result can run up to one unit over: "ab\n" for a length of 10 is repeated 10 / 3 + 1 = 4
    // times, which gives 12 characters. The unit must not be empty.
    return unit.repeated(length / unit.size() + 1);
}

} // namespace tst_hostile_display_inputs_cpp

// Texts of any size and shape from a chat server, in the views that show
// them: the GUI thread's time for one message (or one status text) grows
// with what is shown, not with what arrived.
class TestHostileDisplayInputs : public QObject
{
    Q_OBJECT

private slots:
    void timeGrowsNoFasterThanShown_data();
    void timeGrowsNoFasterThanShown();
};

void TestHostileDisplayInputs::timeGrowsNoFasterThanShown_data()
{
    using namespace tst_hostile_display_inputs_cpp;
    QTest::addColumn<int>("shape");
    // Base length in characters: the work is run on it and on eight times it.
    QTest::addColumn<int>("length");
    QTest::newRow("visitor message: one word") << int(LongWord) << 16 * 1024;
    QTest::newRow("visitor message: words") << int(Words) << 128 * 1024;
    QTest::newRow("visitor message: short lines") << int(ShortLines) << 32 * 1024;
    QTest::newRow("translated field: short lines") << int(TranslatedLines) << 32 * 1024;
    // Under the shown head, so that every link is formatted.
    QTest::newRow("visitor message: links") << int(Links) << 480;
    QTest::newRow("system message: file link text without spaces") << int(LongFileLinkText) << 8 * 1024;
    QTest::newRow("system message: nested div") << int(NestedDivs) << 2 * 1024;
    QTest::newRow("system message: nested table cells") << int(NestedTables) << 8 * 1024;
    QTest::newRow("typing line: names") << int(TypingNames) << 64 * 1024;
}

void TestHostileDisplayInputs::timeGrowsNoFasterThanShown()
{
    using namespace tst_hostile_display_inputs_cpp;
    QFETCH(int, shape);
    QFETCH(int, length);
    Window window;
    MPalette palette;
    palette.buildLight(QColor(0x80, 0x80, 0x80));
    QWidget top;
    // The palette has to be attached before a view is made under this widget, because the typing
    // strip looks it up in its constructor.
    MPalette::attach(&palette, &top);
    top.resize(600, 400);
    Room* room = window.addRoom(1);
    // The typing strip makes its label only for the current room; without this the label count
    // below would be 0.
    window.context->setCurrentRoomId(1);

    // The checks inside return from this lambda only. A failed one still marks the test as failed,
    // but the measurement goes on.
    const auto work = [&](int factor) {
        const qsizetype size = qsizetype(length) * factor;
        if (shape == NestedDivs || shape == NestedTables) {
            const bool divs = shape == NestedDivs;
            const QString open = divs ? QStringLiteral("<div>") : QStringLiteral("<table><tr><td>");
            const QString close = divs ? QStringLiteral("</div>") : QStringLiteral("</td></tr></table>");
            // The depth is chosen so that both tags together fill the size: a div pair has 11
            // characters, so 2048 gives 186 levels and eight times as much gives 1489.
            const qsizetype depth = size / (open.size() + close.size());
            const QString html = open.repeated(depth) + QStringLiteral("x") + close.repeated(depth);
            QCOMPARE(TextMessageHtmlUtil::htmlToPlainText(html), QStringLiteral("x"));
            return;
        }
        if (shape == TypingNames) {
            // The names are set before the strip exists, so its constructor already builds the
            // label from them.
            room->setTypingNickNames(repeated(QStringLiteral("Nick"), size));
            TypingIndicatorWidget typing(1, window.context.get(), &top);
            const QList<MLabel*> labels = typing.findChildren<MLabel*>();
            QCOMPARE(labels.size(), 1);
            // The strip cuts the names to 256 characters; the rest of the 300 leaves room for the
            // ellipsis and the words of the phrase.
            QVERIFY(labels.first()->text().size() < 300);
            return;
        }
        TextMessageWidgetData data;
        switch (shape) {
        case LongWord:
            data = record(QString(size, QLatin1Char('x')));
            break;
        case Words:
            data = record(repeated(QStringLiteral("word "), size));
            break;
        case ShortLines:
            data = record(repeated(QStringLiteral("ab\n"), size));
            break;
        case TranslatedLines:
            data = record(QStringLiteral("hello"), 1, repeated(QStringLiteral("ab\n"), size));
            break;
        case Links:
            data = record(repeated(QStringLiteral("https://x.example/ppp "), size));
            break;
        default:
            // The content is markup here, so the copy check below looks for the link's text at the
            // end and does not compare with the content.
            data = record(QStringLiteral("<a href=\"https://x.example/file-transfer/download/1\">")
                              + QString(size, QLatin1Char('f')) + QStringLiteral("</a>"),
                          2);
        }
        TextMessageContentWidget content(1, window.context.get(), data, &top);
        content.setAvailableWidth(500);
        QVERIFY(!content.sizeHint().isEmpty());
        // What is laid out is bounded, whatever arrived.
        QVERIFY(content.document()->characterCount() <= 2 * MessageDisplayHead::kShownCharacters + 2);
        // A copy still gives the whole text.
        if (shape == TranslatedLines)
            QCOMPARE(content.messageText(), data.m_content + QStringLiteral("\n\n") + data.m_translatedText);
        else if (shape == LongFileLinkText)
            QVERIFY(content.messageText().endsWith(QString(size, QLatin1Char('f'))));
        else
            QCOMPARE(content.messageText(), data.m_content);
    };
    // Work in proportion to the input takes about 8 times as long on the longer text, quadratic
    // work about 64 times.
    const double ratio = growth_ratio::overEightfoldInput(work);
    QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
}

OC_TEST_MAIN(TestHostileDisplayInputs)
#include "tst_HostileDisplayInputs.moc"
