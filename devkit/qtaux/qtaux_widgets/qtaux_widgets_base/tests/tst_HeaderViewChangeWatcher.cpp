/*
 * Checks that resizing, moving and sort-indicator changes on a header view are reported through
 * the watcher's signal from the event loop, not during the call that makes them.
 */
#include "qtaux_widgets_base/common/HeaderViewChangeWatcher.h"

#include "OcTest.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

class TestHeaderViewChangeWatcher : public QObject
{
    Q_OBJECT

private slots:
    void changesArriveFromEventLoop();
};

void TestHeaderViewChangeWatcher::changesArriveFromEventLoop()
{
    QStandardItemModel model(2, 3);
    QHeaderView header(Qt::Horizontal);
    header.setModel(&model);
    auto* watcher = new HeaderViewChangeWatcher(&header);
    QSignalSpy spy(watcher, &HeaderViewChangeWatcher::changed);
    header.resizeSection(0, 120);
    // No events have run since the resize, so a direct emission would fail here.
    QCOMPARE(spy.size(), 0);
    QTRY_COMPARE(spy.size(), 1);
    header.moveSection(0, 2);
    header.setSortIndicator(1, Qt::DescendingOrder);
    // 1 from the resize plus 2 more: the move and the sort change, made back to back, are not
    // merged into one signal.
    QTRY_COMPARE(spy.size(), 3);
}

OC_TEST_MAIN(TestHeaderViewChangeWatcher)

#include "tst_HeaderViewChangeWatcher.moc"
