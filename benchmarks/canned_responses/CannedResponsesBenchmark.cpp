// The canned responses view and the blocked-IP dialog with large pools:
// 1. 10 000 canned responses in 500 groups: a rebuild after a pool update
//    with the view state kept (goal: at most 100 ms) and one keystroke in
//    the search field (goal: at most 50 ms), each until the view is painted;
//    the time per response at 10 000 against that at 1 000 (goal: at most
//    2 times);
// 2. the blocked-IP dialog with 10 000 addresses: a pool update (goal: at
//    most 200 ms) and one keystroke in its search (goal: at most 50 ms),
//    until the dialog is painted.
// Each figure is the median of the repetitions.
//
// Run on one core, offscreen:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_canned_responses [--repetitions N]

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "FakeActionSets.h"

#include "access_restrictions_view/AccessRestrictionsDialog.h"
#include "access_restrictions_view/impl/AccessRestrictionsSearch.h"
#include "access_restrictions_view/impl/AccessRestrictionsViewImpl.h"
#include "canned_responses_view/CannedResponsesView.h"
#include "canned_responses_view/impl/CannedResponsesSearch.h"
#include "canned_responses_view/impl/CannedResponsesTreeView.h"
#include "canned_responses_view/impl/CannedResponsesViewImpl.h"

#include "config/Config.h"
#include "model_core/AccessRestrictionsPool.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <memory>
#include <vector>

namespace canned_responses_benchmark_cpp {

// count responses, 20 to a group, the owners taking turns by group.
QList<CannedResponse> responses(int count)
{
    QList<CannedResponse> list;
    for (int i = 0; i < count; ++i) {
        const int group = i / 20;
        list << CannedResponse(QString::number(i), CannedResponseOwnerType(1 + group % 3),
                               QStringLiteral("[Group %1/Sub %2]Title %3").arg(group).arg(group % 7).arg(i),
                               QStringLiteral("The text of canned response %1, with a few more words.").arg(i));
    }
    return list;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Change>
double millisUntilPainted(QWidget* widget, Change change)
{
    QElapsedTimer timer;
    timer.start();
    change();
    QApplication::processEvents();
    widget->grab();
    return timer.nsecsElapsed() / 1e6;
}

struct TreeFigures
{
    double rebuild;
    double keystroke;
};

TreeFigures measureTree(ViewContext* context, int count, int repetitions)
{
    auto* view = static_cast<canned_responses_view_impl::CannedResponsesViewImpl*>(
        CannedResponsesView::create(context, nullptr));
    view->resize(360, 700);
    view->show();
    const QList<CannedResponse> list = responses(count);
    context->model()->cannedResponsePool()->setCannedResponses(list);
    QApplication::processEvents();
    // A view state worth keeping: every other top folder and group expanded,
    // a title selected.
    int n = 0;
    for (QTreeWidgetItemIterator it(view->tree()); *it != nullptr; ++it) {
        if ((*it)->childCount() > 0 && (*it)->type() != 1002 && (++n % 2) == 0)
            view->tree()->expandItem(*it);
    }
    view->selectCannedResponse(QString::number(count / 2));
    std::vector<double> rebuilds, keys;
    for (int i = 0; i < repetitions; ++i) {
        rebuilds.push_back(
            millisUntilPainted(view, [&] { context->model()->cannedResponsePool()->setCannedResponses(list); }));
        keys.push_back(millisUntilPainted(view, [&] { view->searchField()->setText(QStringLiteral("title 1")); }));
        view->searchField()->clear();
        QApplication::processEvents();
    }
    delete view;
    return {median(rebuilds), median(keys)};
}

} // namespace canned_responses_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace canned_responses_benchmark_cpp;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("repetitions"), QStringLiteral("Runs of each figure."), QStringLiteral("N"),
                      QStringLiteral("9")});
    parser.process(app);
    const int repetitions = std::max(1, parser.value(QStringLiteral("repetitions")).toInt());

    const BenchmarkHome home(QStringLiteral("OcBenchmarkCannedResponses"));

    std::unique_ptr<ViewContext> context(fake_action_sets::createViewContext(Config::instance()->profiles().first()));
    auto window = std::make_unique<QWidget>();
    context->setMainWindowWidget(window.get());

    const TreeFigures small = measureTree(context.get(), 1000, repetitions);
    const TreeFigures large = measureTree(context.get(), 10000, repetitions);
    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    benchmark_output::print(QStringLiteral("canned responses, rebuild after a pool update: %1 ms at 10 000 (goal <= 100),"
                                           " %2 ms at 1 000, per response ratio %3 (goal <= 2)")
                                .arg(large.rebuild, 0, 'f', 1)
                                .arg(small.rebuild, 0, 'f', 1)
                                .arg((large.rebuild / 10000) / (small.rebuild / 1000), 0, 'f', 2));
    benchmark_output::print(QStringLiteral("canned responses, one search keystroke: %1 ms at 10 000 (goal <= 50),"
                                           " %2 ms at 1 000")
                                .arg(large.keystroke, 0, 'f', 1)
                                .arg(small.keystroke, 0, 'f', 1));

    context->model()->myOperatorPermissions()->setBlockVisitors(true);
    auto* dialog = new AccessRestrictionsDialog(context.get(), window.get());
    dialog->resize(480, 600);
    dialog->show();
    QApplication::processEvents();
    auto addresses = [] {
        QList<AccessRestrictionsIpAddress*> list;
        for (int i = 0; i < 10000; ++i)
            list << new AccessRestrictionsIpAddress(QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256),
                                                    QStringLiteral("blocked for reason %1").arg(i));
        return list;
    };
    std::vector<double> updates, keys;
    for (int i = 0; i < repetitions; ++i) {
        const QList<AccessRestrictionsIpAddress*> list = addresses();
        updates.push_back(millisUntilPainted(
            dialog, [&] { context->model()->accessRestrictionsPool()->setIpAddresses(list); }));
        keys.push_back(millisUntilPainted(dialog, [&] { dialog->view()->searchField()->setText(QStringLiteral("1")); }));
        dialog->view()->searchField()->clear();
        QApplication::processEvents();
    }
    benchmark_output::print(QStringLiteral("blocked IPs, pool update of 10 000: %1 ms (goal <= 200)")
                                .arg(median(updates), 0, 'f', 1));
    benchmark_output::print(QStringLiteral("blocked IPs, one search keystroke: %1 ms (goal <= 50)")
                                .arg(median(keys), 0, 'f', 1));
    delete dialog;
    return 0;
}
