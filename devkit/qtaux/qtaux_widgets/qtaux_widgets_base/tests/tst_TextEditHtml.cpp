/*
 * Swaps the HTML of text edits with TextEditHtml::replace and checks the cost and the outcome: how
 * often the viewport is resized, when the document is laid out, and what scroll bar and policy
 * remain. Visible edits must not flicker their scroll bar between two long texts. Hidden ones must
 * put layout off until they are shown, and then match an edit that was visible throughout.
 */
#include "qtaux_widgets_base/widget_util/TextEditHtml.h"

#include "OcTest.h"
#include "WidgetTestUtil.h"
#include <QEvent>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace tst_text_edit_html_cpp {

// One table row per count, so the count decides whether a scroll bar is needed. Rows are numbered
// from 0: 40 rows of "second" end with "second 39".
QString rows(int count, const QString& word)
{
    QString html = QStringLiteral("<table>");
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<tr><td>%1 %2</td></tr>").arg(word).arg(i);
    return html + QStringLiteral("</table>");
}

// Counts the viewport's resizes: each one lays the whole document out again.
class ResizeCounter : public QObject
{
public:
    int count = 0;

protected:
    // Returns false so that the viewport still gets the event; the counter only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

} // namespace tst_text_edit_html_cpp

using namespace widget_test_util;

class TestTextEditHtml : public QObject
{
    Q_OBJECT

private slots:
    void aShownScrollBarStaysForTheSwapAndGoesWhenTheTextFits()
    {
        using namespace tst_text_edit_html_cpp;
        QTextEdit edit;
        edit.resize(200, 120);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        TextEditHtml::replace(&edit, rows(40, QStringLiteral("first")));
        QVERIFY(edit.verticalScrollBar()->isVisible());

        ResizeCounter counter;
        // Installed after the first text, so the resize caused by the scroll bar first appearing
        // is not counted.
        edit.viewport()->installEventFilter(&counter);
        TextEditHtml::replace(&edit, rows(40, QStringLiteral("second")));
        // Hiding the bar and showing it again would widen and then narrow the viewport, two
        // resizes for one swap.
        QCOMPARE(counter.count, 0);
        QVERIFY(edit.toPlainText().contains(QStringLiteral("second 39")));
        QVERIFY(edit.verticalScrollBar()->isVisible());
        // Whatever replace does to hold the bar, the policy has to be back afterwards, or the bar
        // could not go when a short text comes.
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

        TextEditHtml::replace(&edit, rows(1, QStringLiteral("short")));
        QVERIFY(!edit.verticalScrollBar()->isVisible());
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    void aPolicyOfTheCallerStays()
    {
        using namespace tst_text_edit_html_cpp;
        QTextEdit edit;
        edit.resize(200, 120);
        // A policy other than the default: replace must neither show the bar during the swap nor
        // leave ScrollBarAsNeeded behind.
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        TextEditHtml::replace(&edit, rows(40, QStringLiteral("row")));
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!edit.verticalScrollBar()->isVisible());
    }

    void aHiddenEditIsLaidOutWhenShown_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // The rows pair texts with and without a bar in each combination, because the bar takes
        // width from the viewport and so changes the layout that was put off.
        QTest::newRow("fits") << 2 << 3;
        QTest::newRow("bar comes") << 2 << 40;
        QTest::newRow("bar goes") << 40 << 2;
        QTest::newRow("bar stays") << 40 << 30;
    }

    // A text edit behind another page gets its new text at once but lays it
    // out only when shown again, and then looks as if it had been shown all
    // along.
    void aHiddenEditIsLaidOutWhenShown()
    {
        using namespace tst_text_edit_html_cpp;
        QFETCH(int, before);
        QFETCH(int, after);
        StackedTextEdit stack(QSize(240, 160));
        QVERIFY(stack.waitForExposed());
        QTextEdit* edit = stack.edit();
        TextEditHtml::replace(edit, rows(before, QStringLiteral("before")));

        stack.hideEdit();
        // Watches the layout object the document has now. The count above zero after showing
        // proves that this object is still in use, so the zero before it means something.
        QSignalSpy layouts(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::update);
        TextEditHtml::replace(edit, rows(after, QStringLiteral("after")));
        // The text itself is there at once even while hidden; its last row is numbered one below
        // the count.
        QVERIFY(edit->toPlainText().contains(QStringLiteral("after %1").arg(after - 1)));
        QCOMPARE(layouts.count(), 0);

        stack.showEdit();
        QVERIFY(layouts.count() > 0);
        QTextEdit shownAllAlong;
        // Same size as the stacked edit, since width decides the wrapping and height the scroll
        // range compared below.
        shownAllAlong.resize(edit->size());
        shownAllAlong.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shownAllAlong));
        TextEditHtml::replace(&shownAllAlong, rows(after, QStringLiteral("after")));
        QCOMPARE(edit->verticalScrollBar()->isVisible(), shownAllAlong.verticalScrollBar()->isVisible());
        // The maximum depends on document height and viewport height, so a layout left over from
        // the old text would show up here.
        QCOMPARE(edit->verticalScrollBar()->maximum(), shownAllAlong.verticalScrollBar()->maximum());
        // RGB32 drops the alpha channel, so only the visible colours are compared.
        QCOMPARE(edit->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 shownAllAlong.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
};

OC_TEST_MAIN(TestTextEditHtml)
#include "tst_TextEditHtml.moc"
