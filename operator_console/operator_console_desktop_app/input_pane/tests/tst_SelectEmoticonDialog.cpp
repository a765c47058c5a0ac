/*
 * Drives the emoticon picker with synthetic mouse events and checks which cell is highlighted,
 * what a release chooses and when the picker goes away. Cells form a grid of ten columns and six
 * rows, filled row by row from the emoticon list. A choice takes two steps: a move highlights a
 * cell, then a release picks the highlighted emoticon. The first test goes through the tool bar's
 * button and the editor, the others build a picker directly.
 */
#include "InputPaneFixture.h"

#include "input_pane/impl/SelectEmoticonDialog.h"
#include "input_pane/impl/ToolBar.h"
#include "input_pane/impl/ToolBarButtons.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace input_pane_test;
using namespace input_pane_impl;

// The emoticon picker's grid: cells, highlight, tool tip, one choice, and its end.
class TestSelectEmoticonDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // The emoticon in a cell has the index row * 10 + column.
    static const QList<const Emoticon*>& emoticons() { return EmoticonList::instance()->symbolicEmoticons(); }

    // Follows Qt's rules for mouse events: a move names no button, and on a release the button is
    // already missing from the set of pressed ones. sendEvent() delivers at once, so the result
    // can be checked right after the call and the event may live on the stack.
    static void send(QWidget* widget, QEvent::Type type, const QPointF& position)
    {
        QMouseEvent event(type, position, widget->mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // The centre of a cell.
    static QPointF cell(const SelectEmoticonDialog& picker, int row, int column)
    {
        // Row 2, column 3 of a 305 by 205 picker gives x = 3.5 * 30.5 = 106.75 and y = 2.5 *
        // 34.17, about 85.4.
        return QPointF((column + 0.5) * picker.width() / 10.0, (row + 0.5) * picker.height() / 6.0);
    }

private slots:
    void smileyButtonOpensThePickerBelowItself()
    {
        std::unique_ptr<ViewContext> context(createViewContext());
        addRoom(context.get(), 5);
        // Declared after the context, so the window and its pane are destroyed before it, also
        // when a check returns early.
        QWidget window;
        InputPaneImpl* pane = createPane(5, context.get(), &window);
        window.resize(700, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SelectSmileyButton* button = pane->toolBar()->selectSmileyButton();
        button->click();
        // The picker is a window of its own but still a QObject child of the button, which is how
        // it is found here.
        auto* picker = button->findChild<SelectEmoticonDialog*>();
        QVERIFY(picker != nullptr);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->size(), QSize(305, 205));
        // The offscreen platform frames every window, the popup too, and moves it by its frame.
        const QPoint frameOffset = window.geometry().topLeft() - window.frameGeometry().topLeft();
        // QRect::bottomLeft() lies on the last pixel row inside the button, so one more pixel is
        // the first row below it.
        QCOMPARE(picker->pos(), button->mapToGlobal(button->rect().bottomLeft()) + QPoint(0, 1) + frameOffset);

        // A choice goes into the editor as its text code, and the picker goes.
        QPointer<SelectEmoticonDialog> guard(picker);
        // The move has to come first, because a release without a highlighted cell chooses
        // nothing.
        send(picker, QEvent::MouseMove, cell(*picker, 0, 0));
        send(picker, QEvent::MouseButtonRelease, cell(*picker, 0, 0));
        QCOMPARE(pane->textMessageEditor()->text(), emoticons().first()->symbolicTexts().first());
        QTRY_VERIFY(guard.isNull());

        // Closed without a choice, it goes too.
        button->click();
        guard = button->findChild<SelectEmoticonDialog*>();
        QVERIFY(!guard.isNull());
        guard->close();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(button->findChildren<SelectEmoticonDialog*>().size(), 0);
    }

    void cellsAtTheEdges_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("top left") << QPointF(0, 0) << 0 << 0;
        // A plain division would give 305 / 30.5 = column 10 and row 6, one past the end; the edge
        // still belongs to the last cell, row 5 and column 9.
        QTest::newRow("right and bottom edges") << QPointF(305, 205) << 5 << 9;
        // 75 / 30.5 is about 2.46, so column 2; 40 / 34.17 is about 1.17, so row 1.
        QTest::newRow("second row, third column") << QPointF(75, 40) << 1 << 2;
        // One coordinate outside is enough to clear both, although y = 40 alone would be row 1.
        QTest::newRow("left of the widget") << QPointF(-1, 40) << -1 << -1;
        QTest::newRow("below the widget") << QPointF(40, 206) << -1 << -1;
    }

    void cellsAtTheEdges()
    {
        QFETCH(QPointF, position);
        QFETCH(int, row);
        QFETCH(int, column);
        // Each row needs a new picker: a move outside keeps an earlier highlight, so -1 appears
        // only when there was none before.
        SelectEmoticonDialog picker(QPoint(10, 10), nullptr);
        send(&picker, QEvent::MouseMove, position);
        QCOMPARE(picker.currentRow(), row);
        QCOMPARE(picker.currentColumn(), column);
    }

    void hoverShowsTheIdAndLeavingClearsTheHighlight()
    {
        SelectEmoticonDialog picker(QPoint(10, 10), nullptr);
        QSignalSpy selected(&picker, &SelectEmoticonDialog::emoticonSelected);
        send(&picker, QEvent::MouseMove, cell(picker, 0, 1));
        QCOMPARE(picker.currentEmoticon(), emoticons().at(1));
        QTRY_COMPARE(QToolTip::text(), emoticons().at(1)->id());

        // Outside while the popup holds the mouse: the highlight stays.
        send(&picker, QEvent::MouseMove, QPointF(-5, -5));
        QCOMPARE(picker.currentEmoticon(), emoticons().at(1));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&picker, &leave);
        QVERIFY(picker.currentEmoticon() == nullptr);
        QCOMPARE(picker.currentRow(), -1);
        // With the highlight gone, a release over a valid cell neither chooses nor closes.
        send(&picker, QEvent::MouseButtonRelease, cell(picker, 0, 1));
        QCOMPARE(selected.size(), 0);
        QVERIFY(picker.isVisible());

        send(&picker, QEvent::MouseMove, cell(picker, 2, 3));
        send(&picker, QEvent::MouseButtonRelease, cell(picker, 2, 3));
        QCOMPARE(selected.size(), 1);
        // Row 2, column 3 is index 2 * 10 + 3 = 23.
        QCOMPARE(selected.first().first().value<const Emoticon*>(), emoticons().at(23));
    }

    void cellsAfterTheLastEmoticonSelectNothing()
    {
        // The last cell has index 59, so it is empty only while the list holds fewer than 60
        // emoticons.
        if (emoticons().size() >= 60)
            QSKIP("every cell holds an emoticon");
        SelectEmoticonDialog picker(QPoint(10, 10), nullptr);
        QSignalSpy selected(&picker, &SelectEmoticonDialog::emoticonSelected);
        MessageCapture capture;
        send(&picker, QEvent::MouseMove, cell(picker, 5, 9));
        QVERIFY(picker.currentEmoticon() == nullptr);
        send(&picker, QEvent::MouseButtonRelease, cell(picker, 5, 9));
        QCOMPARE(selected.size(), 0);
        QVERIFY(capture.contains(QtCriticalMsg, "Emoticon index is invalid."));
    }
};

OC_TEST_MAIN(TestSelectEmoticonDialog)

#include "tst_SelectEmoticonDialog.moc"
