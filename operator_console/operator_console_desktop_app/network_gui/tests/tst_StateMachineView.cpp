/*
 * Checks how a StateMachineView shows a history of states: a list and a number of seconds passed
 * to setHistory turn into tile numbers, colours, fonts and label texts, and mouse releases on a
 * tile turn into stateClicked signals. Each test builds its own SevenStates, so nothing carries
 * over from one view to the next. The geometry and mouse tests show the view and wait until it is
 * exposed before they measure or click; the others read the tiles without showing a window.
 */
#include "network_gui/impl/StateMachineView.h"
#include "network_gui/impl/StateWidget.h"

#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

using network_gui_impl::StateMachineView;
using network_gui_impl::StateWidget;

namespace tst_state_machine_view_cpp {

// A view of the seven network states, as the diagnostics window adds them.
struct SevenStates
{
    SevenStates()
        : view(QStringLiteral("NetworkState"), nullptr)
    {
        const char* names[] = {"SteadyOffline", "TemporaryFailureOffline", "GettingChatWebConfig", "Connecting",
                               "Authenticating", "LoggedIn", "Reconnecting"};
        // The state value equals the position in the array, which is what lets tile() use a value
        // as an index.
        for (int value = 0; value < 7; ++value)
            view.addState(value, QString::fromLatin1(names[value]));
        view.resize(260, 400);
    }

    // Looks up by position, so it finds the right tile only while the states are added in
    // ascending order from 0; titleAndTileOrder checks that this holds.
    StateWidget* tile(int value) const { return view.stateWidgets().at(value); }

    StateMachineView view;
};

} // namespace tst_state_machine_view_cpp

using tst_state_machine_view_cpp::SevenStates;

// Qt Test runs each private slot as a test, except those ending in _data, which fill the rows that
// the slot of the same name reads with QFETCH.
class TestStateMachineView : public QObject
{
    Q_OBJECT

private slots:
    void titleAndTileOrder();
    void tilesFollowTheHistory_data();
    void tilesFollowTheHistory();
    void remainingSecondsShowOnTheCurrentTileOnly();
    void darkPaletteDarkensEveryColour();
    void countSitsInsideItsTileBesideTheName_data();
    void countSitsInsideItsTileBesideTheName();
    void releaseInsideClicksOnce_data();
    void releaseInsideClicksOnce();
    void releaseOutsideDoesNotClick();
};

void TestStateMachineView::titleAndTileOrder()
{
    SevenStates states;
    QCOMPARE(states.view.title(), QStringLiteral(" NetworkState "));
    QCOMPARE(states.view.stateWidgets().size(), 7);
    for (int value = 0; value < 7; ++value)
        QCOMPARE(states.tile(value)->stateValue(), value);
    // The tiles gather at the top: the layout ends with a stretch.
    QLayout* layout = states.view.layout();
    // Seven tiles at 0 to 6 plus the closing stretch at 7 make eight items.
    QCOMPARE(layout->count(), 8);
    QVERIFY(layout->itemAt(7)->spacerItem());
    QCOMPARE(layout->itemAt(6)->widget(), states.tile(6));
}

void TestStateMachineView::tilesFollowTheHistory_data()
{
    QTest::addColumn<QList<int>>("history");
    // Per state 0..6: the number shown, -1 for none.
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("empty") << QList<int>{} << QList<int>{-1, -1, -1, -1, -1, -1, -1};
    // The last entry is the current state and gets 0, and the numbers grow going back: 3 gets 0, 2
    // gets 1 and 0 gets 2.
    QTest::newRow("0,2,3") << QList<int>{0, 2, 3} << QList<int>{2, -1, 1, 0, -1, -1, -1};
    // A repeated state takes the number of its latest entry: counted from the end, 4 is at 0 and 3
    // at 1, while the earlier pair at 2 and 3 is not shown.
    QTest::newRow("latest entry counts") << QList<int>{3, 4, 3, 4} << QList<int>{-1, -1, -1, 1, 0, -1, -1};
    // States without a tile still take up a place in the count: 42 holds 0, so 5 shows 1 and no
    // tile is current.
    QTest::newRow("unknown states ignored") << QList<int>{9, 5, 42} << QList<int>{-1, -1, -1, -1, -1, 1, -1};
}

void TestStateMachineView::tilesFollowTheHistory()
{
    QFETCH(QList<int>, history);
    QFETCH(QList<int>, indexes);
    SevenStates states;
    // With -1 no seconds are shown, so every label below must be the bare state name, the current
    // one included.
    states.view.setHistory(history, -1);
    const QColor grey(192, 192, 192), orange(251, 180, 52), blue(145, 218, 232);
    for (int value = 0; value < 7; ++value) {
        StateWidget* tile = states.tile(value);
        QCOMPARE(tile->historyIndex(), indexes.at(value));
        QCOMPARE(tile->isCurrent(), indexes.at(value) == 0);
        QCOMPARE(tile->historyColor(), indexes.at(value) == -1 ? grey : indexes.at(value) == 0 ? orange
                                                                                               : blue);
        QCOMPARE(tile->label()->font().bold(), indexes.at(value) == 0);
        QCOMPARE(tile->label()->text(), tile->stateName());
    }
}

void TestStateMachineView::remainingSecondsShowOnTheCurrentTileOnly()
{
    SevenStates states;
    // State 3 ends the history and is the only tile to get its seconds; 2 and 0 are in the history
    // too, but must keep their bare names.
    states.view.setHistory({0, 2, 3}, 12);
    QCOMPARE(states.tile(3)->label()->text(), QStringLiteral("Connecting 12"));
    QCOMPARE(states.tile(2)->label()->text(), QStringLiteral("GettingChatWebConfig"));
    QCOMPARE(states.tile(0)->label()->text(), QStringLiteral("SteadyOffline"));
    // A move on: the old current tile drops its seconds.
    states.view.setHistory({0, 2, 3, 4}, -1);
    QCOMPARE(states.tile(3)->label()->text(), QStringLiteral("Connecting"));
    QCOMPARE(states.tile(4)->label()->text(), QStringLiteral("Authenticating"));
    QVERIFY(states.tile(4)->label()->font().bold());
}

void TestStateMachineView::darkPaletteDarkensEveryColour()
{
    SevenStates states;
    MPalette dark;
    dark.buildDark(QColor(0x80, 0x80, 0x80));
    MPalette::attach(&dark, &states.view);
    // One history covers all three colours: 0 is current, 1 is an older entry and 2 is absent.
    states.view.setHistory({1, 0}, -1);
    QCOMPARE(states.tile(0)->historyColor(), QColor(251, 180, 52).darker(200));
    QCOMPARE(states.tile(1)->historyColor(), QColor(145, 218, 232).darker(200));
    QCOMPARE(states.tile(2)->historyColor(), QColor(192, 192, 192).darker(200));
}

void TestStateMachineView::countSitsInsideItsTileBesideTheName_data()
{
    QTest::addColumn<int>("pointSize");
    // A size of 0 leaves the view's font as it is, since the test sets a size only above 0.
    QTest::newRow("usual font") << 0;
    QTest::newRow("large font") << 20;
}

void TestStateMachineView::countSitsInsideItsTileBesideTheName()
{
    QFETCH(int, pointSize);
    SevenStates states;
    if (pointSize > 0) {
        QFont font = states.view.font();
        font.setPointSize(pointSize);
        states.view.setFont(font);
    }
    // A two-digit count on the first tile.
    QList<int> history{0};
    // Twelve entries alternating 4 and 2, then the closing 3, push the single 0 to number 13. The
    // latest 2 gets 1 and the latest 4 gets 2.
    for (int step = 0; step < 12; ++step)
        history << (step % 2 == 0 ? 4 : 2);
    history << 3;
    // Set before sizeHint is read, so that the size takes in the numbers and the seconds on the
    // current tile.
    states.view.setHistory(history, 30);
    states.view.resize(states.view.sizeHint());
    states.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&states.view));
    for (int value : {0, 2, 3, 4}) {
        StateWidget* tile = states.tile(value);
        // All four states must carry a number, or the text measured below would be "-1".
        QVERIFY(tile->historyIndex() >= 0);
        const QRect number = tile->numberRect();
        // Measures the digits centred in numberRect with the tile's own font, so the checks
        // concern the extent of the text and not the whole area set aside for it.
        const QRect ink = tile->fontMetrics().boundingRect(number, Qt::AlignCenter, QString::number(tile->historyIndex()));
        // Inside the frame, clear of the name.
        QVERIFY2(tile->rect().adjusted(1, 1, -1, -1).contains(ink), qPrintable(QDebug::toString(ink)));
        QVERIFY(!ink.intersects(tile->label()->geometry()));
    }
    QCOMPARE(states.tile(0)->historyIndex(), 13);
}

void TestStateMachineView::releaseInsideClicksOnce_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestStateMachineView::releaseInsideClicksOnce()
{
    QFETCH(Qt::MouseButton, button);
    SevenStates states;
    states.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&states.view));
    // Both levels are watched, because one release must give one signal from the tile and one from
    // the view, the latter with the state value as its first argument.
    QSignalSpy tileClicks(states.tile(4), &StateWidget::clicked);
    QSignalSpy viewClicks(&states.view, &StateMachineView::stateClicked);
    const QPoint inside = states.tile(4)->rect().center();
    QTest::mousePress(states.tile(4), button, {}, inside);
    QTest::mouseRelease(states.tile(4), button, {}, inside);
    QCOMPARE(tileClicks.size(), 1);
    QCOMPARE(viewClicks.size(), 1);
    QCOMPARE(viewClicks.first().first().toInt(), 4);
}

void TestStateMachineView::releaseOutsideDoesNotClick()
{
    SevenStates states;
    states.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&states.view));
    QSignalSpy viewClicks(&states.view, &StateMachineView::stateClicked);
    StateWidget* tile = states.tile(2);
    QTest::mousePress(tile, Qt::LeftButton, {}, tile->rect().center());
    // The release is sent to the pressed tile, but five pixels below its bottom edge, so a press
    // inside must not be enough for a click.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() + 5));
    QCOMPARE(viewClicks.size(), 0);
}

OC_TEST_MAIN(TestStateMachineView)
#include "tst_StateMachineView.moc"
