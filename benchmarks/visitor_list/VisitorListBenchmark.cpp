// The visitor list driven through the real model, table model, sorting proxy
// and view, with the tool bar and Go to Chat connected, at 1 000, 10 000 and
// 100 000 visitors:
// 1. time per visitor event (arrival, page update, departure, departure
//    while frozen, chat-status change, and a page update that moves its row
//    in a list sorted by the current page); goal: at 100 000 within 2x of
//    1 000;
// 2. sorting by each column: time / (rows x log2 rows), goal within 2x; a
//    full reload per visitor, goal within 2x;
// 3. search marking and clearing per cell, goal within 1.5x, and under 50 ms
//    for 10 000 visitors when under 1 % of the cells match;
// 4. the in-chat filter on and off, and the local-time tick, per row, goal
//    within 2x;
// 5. the memory the list adds per visitor at 100 000 beyond its cell texts,
//    goal at most 1 KiB.
//
// Run on one core, offscreen (optionally with the visitor counts to run):
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_visitor_list [count...]
// On a loaded machine, count instructions instead: each step is a callgrind
// phase (see CallgrindPhase.h), summed up per unit of its goal by
//   benchmarks/visitor_list/callgrind_phases.sh [count...]

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "CallgrindPhase.h"
#include "ViewTestNetwork.h"
#include "config/Config.h"
#include "config/VisitorTableConfig.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"
#include "visitor_list_view/VisitorListView.h"
#include "visitor_list_view/impl/VisitorListViewImpl.h"
#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace visitor_list_view_impl;

namespace visitor_list_benchmark_cpp {

VisitorSnapshot snapshot(qint64 id, bool onSite, int pages)
{
    QList<WebPage> history;
    for (int i = 0; i < pages; ++i)
        history.append(WebPage(i, QStringLiteral("https://shop.example/item/%1/%2").arg(id).arg(i), 1000 + i * 1000,
                               2000 + i * 1000));
    const QString ip = id % 3 == 0 ? QStringLiteral("2001:db8::%1").arg(id, 0, 16)
                                   : QStringLiteral("10.%1.%2.%3").arg((id >> 16) & 255).arg((id >> 8) & 255).arg(id & 255);
    return VisitorSnapshot(id, onSite ? 1 : 2, QStringLiteral("s"),
                           QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Firefox/%1").arg(id % 120), ip,
                           QStringLiteral("host-%1.example.net").arg(id), QStringLiteral("Unknown"), history,
                           VisitorCustomFields(),
                           GeoLocationInfo(48, 11, QStringLiteral("DE"), QStringLiteral("Bavaria"),
                                           QStringLiteral("City %1").arg(id % 97), QString(), 60, 0,
                                           QStringLiteral("ISP %1").arg(id % 13), QStringLiteral("isp.example")),
                           1000);
}

qint64 residentBytes()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().split(' ').value(1).toLongLong() * 4096;
}

// Runs one step, as a callgrind phase named "<step> <count> <units>", and
// gives its time in microseconds per unit.
template <typename Step>
double measure(const char* step, int count, double units, Step&& body)
{
    QElapsedTimer timer;
    qint64 nanos = 0;
    {
        const CallgrindPhase phase(QByteArray(step) + ' ' + QByteArray::number(count) + ' '
                                   + QByteArray::number(units, 'f', 0));
        timer.start();
        body();
        nanos = timer.nsecsElapsed();
    }
    return nanos / 1e3 / units;
}

struct Figures
{
    double arrival = 0, update = 0, departure = 0, frozenDeparture = 0, chatStatus = 0, movingUpdate = 0;
    double sortPerRowLog = 0, reloadPerVisitor = 0, searchPerCell = 0, clearPerCell = 0, filterPerRow = 0,
           tickPerRow = 0, searchMs = 0, bytesPerVisitor = 0;
    QList<double> sortPerRowLogByColumn;
};

Figures run(int count)
{
    Figures f;
    auto context = std::make_unique<ViewContext>(
        Config::instance()->profiles().first(),
        &ViewTestNetwork::make,
        nullptr);
    Model* model = context->model();
    VisitorPool* pool = model->visitorPool();
    pool->setVisitorMonitoringOn();
    // The test visitors' pages are old: the pool's periodic clean-up would
    // drop them all in an event loop turn of a slow (instrumented) run.
    for (QTimer* timer : pool->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
    for (qint64 id = 1; id <= count; ++id)
        pool->addOrUpdateVisitor(snapshot(id, true, 1 + id % 3));
    model->roomPool()->createOrUpdateRoom(1, RoomRelationType::Talker, QStringLiteral("r"), QStringLiteral("r"),
                                          RoomStatus::Regular, QString(), true);

    qint64 textBytes = 0;
    const qint64 before = residentBytes();
    auto* list = static_cast<VisitorListViewImpl*>(VisitorListView::create(context.get(), nullptr));
    list->resize(1400, 600);
    list->show();
    QApplication::processEvents();
    VisitorTableView* table = list->tableView();
    VisitorTableModel* tableModel = table->tableModel();
    const qint64 after = residentBytes();
    for (int row = 0; row < tableModel->rowCount(); ++row) {
        for (const QString& text : tableModel->rowData(row)->m_texts)
            textBytes += text.capacity() * 2 + 24;
        textBytes += tableModel->rowData(row)->m_lastVisitedPages.capacity() * 2 + 24;
    }
    f.bytesPerVisitor = double(after - before - textBytes) / count;
    table->setCurrentVisitor(count / 2);
    // The header layout kept from an earlier run may sort by another column.
    table->sortByColumn(VisitorTableColumn::LocationColumn, Qt::DescendingOrder);

    const int events = 200;
    f.arrival = measure("arrival", count, events, [&] {
        for (int i = 0; i < events; ++i)
            pool->addOrUpdateVisitor(snapshot(count + 1 + i, true, 1));
    });
    f.update = measure("update", count, events, [&] {
        for (int i = 0; i < events; ++i)
            pool->updateVisitorNavigations(1 + i, {WebPage(9, QStringLiteral("https://shop.example/new"), 9000, 9500)});
    });
    // Visitors leave from all over the list, not only its end.
    const auto departing = [count](int i) { return i % 2 == 0 ? qint64(count + 1 + i) : qint64(1 + i * (count / events)); };
    f.departure = measure("departure", count, events, [&] {
        for (int i = 0; i < events; ++i)
            pool->addOrUpdateVisitor(snapshot(departing(i), false, 1));
    });
    table->freezeUnfreezeVisitorList(true);
    f.frozenDeparture = measure("frozen-departure", count, events, [&] {
        for (int i = 0; i < events; ++i)
            pool->addOrUpdateVisitor(snapshot(2 + i * (count / events), false, 1));
    });
    const int frozenRows = tableModel->rowCount();
    f.reloadPerVisitor = measure("reload", count, frozenRows, [&] { table->freezeUnfreezeVisitorList(false); });
    f.chatStatus = measure("chat-status", count, events, [&] {
        for (int i = 0; i < events; ++i)
            model->visitorToRoomRelations()->setRelations({{qint64(1000 + i), 1}});
    });

    const int rows = tableModel->rowCount();
    double sortTotal = 0;
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
        f.sortPerRowLogByColumn.append(measure(qPrintable(QStringLiteral("sort-%1").arg(column)), count,
                                               rows * std::log2(double(rows)),
                                               [&] { table->sortByColumn(column, Qt::AscendingOrder); }));
        sortTotal += f.sortPerRowLogByColumn.last();
    }
    f.sortPerRowLog = sortTotal / int(VisitorTableColumn::ColumnsCount);
    // Page updates that move their rows, the list sorted by the current page,
    // of visitors still on the site (the departures took ids 1 and 2 modulo
    // the step).
    table->sortByColumn(VisitorTableColumn::CurrentPageColumn, Qt::AscendingOrder);
    f.movingUpdate = measure("moving-update", count, events, [&] {
        for (int i = 0; i < events; ++i)
            pool->updateVisitorNavigations(
                3 + i * (count / events),
                {WebPage(10, QStringLiteral("https://shop.example/%1").arg((i * 7919) % 1000), 9000, 9500)});
    });

    const double cells = double(rows) * int(VisitorTableColumn::ColumnsCount);
    f.searchPerCell = measure("search", count, cells,
                              [&] { tableModel->setSearchText(QStringLiteral("host-1000.example.net")); });
    f.searchMs = f.searchPerCell * cells / 1e3;
    f.clearPerCell = measure("clear", count, cells, [&] { tableModel->setSearchText(QString()); });

    VisitorTableConfig config = VisitorTableConfig::getFrom(context->profile());
    f.filterPerRow = measure("filter", count, rows * 2, [&] {
        config.setShowOnlyVisitorsInChat(true);
        config.saveTo(context->profile());
        QApplication::processEvents();
        config.setShowOnlyVisitorsInChat(false);
        config.saveTo(context->profile());
        QApplication::processEvents();
    });

    // The event loop turns above may have run the pool's clean-up.
    const int tickRows = tableModel->rowCount();
    for (int row = 0; row < tickRows; ++row)
        const_cast<VisitorTableModelRowData*>(tableModel->rowData(row))->m_texts[1] = QStringLiteral("x");
    f.tickPerRow = measure("tick", count, tickRows, [&] { tableModel->refreshLocalTimes(); });

    delete list;
    return f;
}

} // namespace visitor_list_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace visitor_list_benchmark_cpp;
    QApplication app(argc, argv);
    const BenchmarkHome home(QStringLiteral("OcBenchmarkVisitorList"));
    // Visitor lookups of departed test visitors are logged; keep them quiet.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {1000, 10000, 100000};
    QList<Figures> figures;
    for (int count : counts) {
        figures.append(run(count));
        const Figures& f = figures.last();
        benchmark_output::print(
            QStringLiteral("%1 visitors: arrival %2 us, page update %3 us, departure %4 us, frozen departure %5 us, "
                           "chat status %6 us, moving page update %15 us; sort %7 us/(row*log2 rows), reload %8 us/visitor; search %9 us/cell "
                           "(%10 ms), clear %11 us/cell; filter %12 us/row, tick %13 us/row; %14 bytes/visitor")
                .arg(counts.at(figures.size() - 1))
                .arg(f.arrival, 0, 'f', 1)
                .arg(f.update, 0, 'f', 1)
                .arg(f.departure, 0, 'f', 1)
                .arg(f.frozenDeparture, 0, 'f', 1)
                .arg(f.chatStatus, 0, 'f', 1)
                .arg(f.sortPerRowLog, 0, 'f', 4)
                .arg(f.reloadPerVisitor, 0, 'f', 2)
                .arg(f.searchPerCell, 0, 'f', 4)
                .arg(f.searchMs, 0, 'f', 1)
                .arg(f.clearPerCell, 0, 'f', 4)
                .arg(f.filterPerRow, 0, 'f', 3)
                .arg(f.tickPerRow, 0, 'f', 3)
                .arg(f.bytesPerVisitor, 0, 'f', 0)
                .arg(f.movingUpdate, 0, 'f', 1));
    }
    // Sorting by each column on its own: 100 000 (the last size) against
    // 1 000 (the first), per row x log2 rows.
    if (figures.size() > 1) {
        QStringList ratios;
        const QList<double>& first = figures.first().sortPerRowLogByColumn;
        const QList<double>& last = figures.last().sortPerRowLogByColumn;
        for (int column = 0; column < first.size(); ++column)
            ratios.append(QStringLiteral("%1: %2").arg(column).arg(last.at(column) / first.at(column), 0, 'f', 2));
        benchmark_output::print(QStringLiteral("sort by column, %1 visitors against %2 (per row x log2 rows): %3")
                                    .arg(counts.last())
                                    .arg(counts.first())
                                    .arg(ratios.join(QStringLiteral(", "))));
    }
    return 0;
}
