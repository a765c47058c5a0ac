#include "qtaux_widgets_base/common/PlainToolTip.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "OcTest.h"
#include "PlainTips.h"
#include <QAction>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

class TestPlainToolTip : public QObject
{
    Q_OBJECT

private slots:
    void showsTextAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
        QTest::newRow("line breaks and spaces") << QStringLiteral("Room: <b>x</b>\r\n/home/a  b/c.txt\nlast");
        QTest::newRow("markup after the first line") << QStringLiteral("first\n<img src=\"x.png\">");
        QTest::newRow("unterminated tag") << QStringLiteral("<img src=\"x.png\"");
        QTest::newRow("leading spaces") << QStringLiteral("  <i>x</i>");
    }

    // Text Qt would show as plain stays as it is (ordinary tips look as
    // before); text it would take for markup shows as typed all the same,
    // as does the wrapped form of either.
    void showsTextAsTyped()
    {
        QFETCH(QString, text);
        const QString tip = PlainToolTip::of(text);
        QVERIFY2(plain_tips::showsAsTyped(tip, text), plain_tips::describe(tip, text).constData());
        if (!Qt::mightBeRichText(text))
            QCOMPARE(tip, text);
        const QString wrapped = PlainToolTip::wrapped(text);
        QVERIFY(Qt::mightBeRichText(wrapped));
        QVERIFY2(plain_tips::showsAsTyped(wrapped, text), plain_tips::describe(wrapped, text).constData());
    }

    void actionTipsShowTheTextAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    // A button that follows an action shows the tip Qt makes up from the
    // action's text (a device name, a title) as typed, and a tip the program
    // set (made plain by whoever set it) as it stands, not escaped twice.
    void actionTipsShowTheTextAsTyped()
    {
        QFETCH(QString, text);
        QWidget window;
        QAction automatic(text, &window);
        QAction set(QStringLiteral("Invite"), &window);
        set.setToolTip(PlainToolTip::of(text));
        for (QAction* action : {&automatic, &set}) {
            const QString expected = action == &set ? text : automatic.toolTip();
            const QString tip = PlainToolTip::ofAction(action);
            QVERIFY2(plain_tips::showsAsTyped(tip, expected), plain_tips::describe(tip, expected).constData());
            MButton button(action, &window);
            QVERIFY2(plain_tips::showsAsTyped(button.toolTip(), expected),
                     plain_tips::describe(button.toolTip(), expected).constData());
        }
        QCOMPARE(PlainToolTip::ofAction(nullptr), QString());
    }

    void longTextIsCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QString(1 << 20, QLatin1Char('x'));
        QTest::newRow("markup") << (QStringLiteral("<b>") + QString(1 << 20, QLatin1Char('x')));
    }

    // A megabyte from outside is not laid out whole each time its tip
    // shows: the tip holds its start and an ellipsis, plain or wrapped.
    void longTextIsCut()
    {
        QFETCH(QString, text);
        for (const QString& tip : {PlainToolTip::of(text), PlainToolTip::wrapped(text)}) {
            QVERIFY(tip.size() < 3000);
            QTextDocument shown;
            if (Qt::mightBeRichText(tip))
                shown.setHtml(tip);
            else
                shown.setPlainText(tip);
            QVERIFY(text.startsWith(shown.toPlainText().chopped(1)));
            QVERIFY(shown.toPlainText().endsWith(QChar(0x2026)));
        }
    }

    void emptyTextGivesNoTip()
    {
        QCOMPARE(PlainToolTip::of(QString()), QString());
        QCOMPARE(PlainToolTip::wrapped(QString()), QString());
    }

    // An item view's tip: text through the rule; other values and other
    // events are left to the delegate.
    void itemTips()
    {
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 0), QStringLiteral("<img src=\"/nonexistent/x.png\">"), Qt::ToolTipRole);
        model.setData(model.index(0, 1), 1234, Qt::ToolTipRole);
        QTableView view;
        view.setModel(&model);
        view.resize(300, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto helpEvent = [&view](QEvent::Type type, const QModelIndex& index) {
            const QPoint pos = view.visualRect(index).center();
            return QHelpEvent(type, pos, view.viewport()->mapToGlobal(pos));
        };

        QHelpEvent overText = helpEvent(QEvent::ToolTip, model.index(0, 0));
        QVERIFY(PlainToolTip::showForItem(&overText, &view, model.index(0, 0)));
        QVERIFY(overText.isAccepted());
        QVERIFY(plain_tips::showsAsTyped(QToolTip::text(), QStringLiteral("<img src=\"/nonexistent/x.png\">")));

        QHelpEvent overNumber = helpEvent(QEvent::ToolTip, model.index(0, 1));
        QVERIFY(!PlainToolTip::showForItem(&overNumber, &view, model.index(0, 1)));
        QHelpEvent whatsThis = helpEvent(QEvent::WhatsThis, model.index(0, 0));
        QVERIFY(!PlainToolTip::showForItem(&whatsThis, &view, model.index(0, 0)));
        QVERIFY(!PlainToolTip::showForItem(&overText, &view, QModelIndex()));
        QToolTip::hideText();
    }
};

OC_TEST_MAIN(TestPlainToolTip)
#include "tst_PlainToolTip.moc"
