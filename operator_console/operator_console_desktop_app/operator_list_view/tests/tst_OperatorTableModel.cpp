/*
 * Runs OperatorTableModel, and the table view built on it, through row order, filtering, the data
 * of each role, tooltips and error handling. A case fills an OperatorListWindow with operators,
 * builds the model or view on that window and reads the result back through Qt's item-model
 * interface. The list settings belong to shared configuration rather than to one model, so init
 * puts them back to their defaults before each case. Functions with the _data suffix supply the
 * rows for the test of the same name.
 */
#include "OperatorListConfigChange.h"

#include "operator_list_view/impl/OperatorTableModel.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "PlainTips.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"
#include "model_core/model_events/ModelEvent.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace operator_list_test;
using namespace operator_list_view_impl;

// The operator table: which operators it lists, in which order, and what
// each cell gives for each role.
class TestOperatorTableModel : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so it is in place before the first init call changes the
    // configuration.
    TemporarySettingsStore m_store;

    // Reads one column from top to bottom as display text, so that a whole row order compares as
    // one string list. The default column 1 holds the nicknames.
    static QStringList column(const OperatorTableModel& model, int column = 1)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }

private slots:
    void init()
    {
        // Qt Test calls init before each data row too, so a filter switched on by one case can't
        // reach the next.
        changeConfig([](OperatorListViewConfig* config) { *config = OperatorListViewConfig(); });
    }

    void order_data()
    {
        QTest::addColumn<QList<Op>>("ops");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QStringList>("ascending");

        // Neither case nor locale counts: B is 0x42, Z 0x5A, a 0x61 and É 0xC9, which puts Zed
        // before apple and Émile last.
        QTest::newRow("nick names by code unit") << QList<Op>{{1, "apple"}, {2, "Zed"}, {3, "Émile"}, {4, "Bob"}}
                                                 << 1 << QStringList{"Bob", "Zed", "apple", "Émile"};
        // As text "10" < "9" < "90"; by number the order would be nine, ten, ninety.
        QTest::newRow("rooms as text") << QList<Op>{{1, "nine", 1, {}, {}, 9}, {2, "ninety", 1, {}, {}, 90}, {3, "ten", 1, {}, {}, 10}}
                                       << 5 << QStringList{"ten", "nine", "ninety"};
        // The stored values in the expected order are 1, 3, 2 and 7, so the rank differs from the
        // numeric status, and an unknown status goes last.
        QTest::newRow("status: online, away, offline, other")
            << QList<Op>{{1, "off", 2}, {2, "odd", 7}, {3, "away", 3}, {4, "on", 1}} << 0
            << QStringList{"on", "away", "off", "odd"};
        // The statuses are equal, so only the tie-break decides. The descending check expects the
        // reversed list, so ties have to flip with the direction as well.
        QTest::newRow("ties in reverse pool order") << QList<Op>{{1, "first"}, {2, "second"}, {3, "third"}} << 0
                                                    << QStringList{"third", "second", "first"};
        // The stored text is compared, not the shown one: after "Marketing" comes "," (0x2C) in
        // one and "<" (0x3C) in the other, so mk precedes both. With "<br>" shown as ", " the
        // order would be the opposite, as Sales sorts before Zoo.
        QTest::newRow("departments as stored")
            << QList<Op>{{1, "sales", 1, {}, "Sales"}, {2, "both", 1, {}, "Marketing<br>Sales"}, {3, "mk", 1, {}, "Marketing, Zoo"}}
            << 3 << QStringList{"mk", "both", "sales"};
    }

    void order()
    {
        QFETCH(QList<Op>, ops);
        QFETCH(int, sortColumn);
        QFETCH(QStringList, ascending);
        OperatorListWindow w;
        w.setOperators(ops);
        OperatorTableModel model(defaultProfile(), w.model(), w.window());
        model.sort(sortColumn, Qt::AscendingOrder);
        QCOMPARE(column(model), ascending);
        model.sort(sortColumn, Qt::DescendingOrder);
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(column(model), ascending);
    }

    void offlineFilterFollowsTheProfile()
    {
        OperatorListWindow w;
        w.setOperators({{1, "on"}, {2, "off", 2}, {3, "me", 1, {}, {}, 0, {}, kMySessionId}});
        OperatorTableModel model(defaultProfile(), w.model(), w.window());
        model.sort(1, Qt::AscendingOrder);
        QCOMPARE(column(model), (QStringList{"me", "off", "on"}));
        // The spy starts after the first sort, so the count of 2 stands for one reset per filter
        // switch.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        changeConfig([](OperatorListViewConfig* config) { config->setHideOfflineOperators(true); });
        QCOMPARE(column(model), (QStringList{"me", "on"}));
        changeConfig([](OperatorListViewConfig* config) { config->setHideOfflineOperators(false); });
        QCOMPARE(column(model), (QStringList{"me", "off", "on"}));
        QCOMPARE(resets.size(), 2);

        // A pool update resets; other model events leave the list alone.
        w.addRoom(5, {});
        QCOMPARE(resets.size(), 2);
        // The filter is off again by now, so the single offline operator of the new pool is
        // listed, and column 0 gives its status as text.
        w.setOperators({{1, "on", 2}});
        QCOMPARE(resets.size(), 3);
        QCOMPARE(column(model, 0), QStringList{"Offline"});
    }

    void roles()
    {
        OperatorListWindow w;
        MPalette palette(nullptr);
        palette.buildDark(QColor(0x80, 0x80, 0x80));
        // Attached before the model is made, so that the model can reach this palette through the
        // window; the link color expected below is read from the same object.
        MPalette::attach(&palette, w.window());
        w.setOperators({{1, "<b>Ann</b>", 3, "ann@example.com", "Support<br>Sales", 12, "Ann Lee"}});
        OperatorTableModel model(defaultProfile(), w.model(), w.window());
        const QStringList display = {"Away", "<b>Ann</b>", "Ann Lee", "Support, Sales", "ann@example.com", "12"};
        // Markup in a nickname stays untouched, while "<br>" between departments becomes ", ".
        // Icon, alignment and color are each set in one column only: 0, 5 and 4.
        for (int c = 0; c < 6; ++c) {
            const QModelIndex index = model.index(0, c);
            QCOMPARE(index.data().toString(), display.at(c));
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), display.at(c));
            QCOMPARE(index.data(Qt::DecorationRole).isValid(), c == 0);
            QCOMPARE(index.data(Qt::TextAlignmentRole).isValid(), c == 5);
            QCOMPARE(index.data(Qt::ForegroundRole).isValid(), c == 4);
        }
        // The room is handed out as a number even though sorting compares it as text.
        QCOMPARE(model.index(0, 5).data().typeId(), QMetaType::Int);
        QCOMPARE(model.index(0, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.index(0, 4).data(Qt::ForegroundRole).value<QColor>(), palette.link());
        const QImage icon = model.index(0, 0).data(Qt::DecorationRole).value<QImage>();
        QVERIFY(!icon.isNull());
        // Samples one pixel at half the width and a sixth of the height, for example (12, 4) in a
        // 24 by 24 image. The expected color is opaque, so a transparent pixel there fails too.
        QCOMPARE(icon.pixelColor(icon.width() / 2, icon.height() / 6), QColor(0xFC, 0xC0, 0x00));
        QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Departments"));
        QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    void cellTipsShowTheTextAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    // Nicknames, full names, departments and addresses come from the
    // server; the table's tips show them as typed.
    void cellTipsShowTheTextAsTyped()
    {
        QFETCH(QString, text);
        OperatorListWindow w;
        w.setOperators({{1, text, 1, text, text, 0, text}});
        OperatorTableView view(defaultProfile(), w.model(), w.window());
        view.resize(760, 300);
        w.window()->show();
        // The tips are requested from a window that is really on screen, so wait until it is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        int shownColumns = 0;
        for (int column : {int(OperatorTableModel::NickNameColumn), int(OperatorTableModel::FullNameColumn),
                           int(OperatorTableModel::DepartmentsColumn), int(OperatorTableModel::EmailAddressColumn)}) {
            if (view.isColumnHidden(column))
                continue;
            ++shownColumns;
            const QModelIndex index = view.model()->index(0, column);
            // The tip is compared with the cell's display text, not with the raw input, because
            // the departments column may rewrite its text.
            const QString shown = index.data().toString();
            const QString tip = plain_tips::itemTip(&view, index);
            QVERIFY2(plain_tips::showsAsTyped(tip, shown), plain_tips::describe(tip, shown).constData());
        }
        // Hidden columns are skipped above; without this lower bound the test could pass with
        // nothing checked.
        QVERIFY(shownColumns >= 3);
        QToolTip::hideText();
    }

    void errorsAreLoggedAndEmpty()
    {
        OperatorListWindow w;
        w.setOperators({{1, "odd", 9}});
        OperatorTableModel model(defaultProfile(), w.model(), w.window());
        MessageCapture capture;
        QVERIFY(model.operatorAt(-1) == nullptr);
        // The list has one row, so 1 is the first index past its end.
        QVERIFY(model.operatorAt(1) == nullptr);
        QVERIFY(capture.contains(QtCriticalMsg, "row is out of range"));
        QVERIFY(!model.index(1, 1).data().isValid());
        QVERIFY(capture.contains(QtCriticalMsg, "index.row() is out of range"));
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
        QVERIFY(capture.contains(QtCriticalMsg, "Unexpected PresenceStatus"));
        // Section 6 is one past the last column. The result is what Qt's default header gives, the
        // section number plus one.
        QCOMPARE(model.headerData(6, Qt::Horizontal, Qt::DisplayRole).toInt(), 7);
        QVERIFY(capture.contains(QtCriticalMsg, "Unexpected operators table column index"));
        // A sort column that doesn't exist is logged, but the operator must stay listed.
        model.sort(-1, Qt::AscendingOrder);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(capture.contains(QtCriticalMsg, "Unexpected m_sortColumn=-1"));
    }
};

OC_TEST_MAIN(TestOperatorTableModel)
#include "tst_OperatorTableModel.moc"
