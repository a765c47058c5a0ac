#include "widget_util/TextEditHtml.h"

#include "OcTest.h"
#include <QEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace tst_text_edit_html_cpp {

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
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

} // namespace tst_text_edit_html_cpp

using namespace tst_text_edit_html_cpp;

class TestTextEditHtml : public QObject
{
    Q_OBJECT

private slots:
    void aShownScrollBarStaysForTheSwapAndGoesWhenTheTextFits()
    {
        QTextEdit edit;
        edit.resize(200, 120);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        TextEditHtml::replace(&edit, rows(40, QStringLiteral("first")));
        QVERIFY(edit.verticalScrollBar()->isVisible());

        ResizeCounter counter;
        edit.viewport()->installEventFilter(&counter);
        TextEditHtml::replace(&edit, rows(40, QStringLiteral("second")));
        QCOMPARE(counter.count, 0);
        QVERIFY(edit.toPlainText().contains(QStringLiteral("second 39")));
        QVERIFY(edit.verticalScrollBar()->isVisible());
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

        TextEditHtml::replace(&edit, rows(1, QStringLiteral("short")));
        QVERIFY(!edit.verticalScrollBar()->isVisible());
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    void aPolicyOfTheCallerStays()
    {
        QTextEdit edit;
        edit.resize(200, 120);
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        TextEditHtml::replace(&edit, rows(40, QStringLiteral("row")));
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!edit.verticalScrollBar()->isVisible());
    }
};

OC_TEST_MAIN(TestTextEditHtml)
#include "tst_TextEditHtml.moc"
