// The operator list and the invitation widget driven through the real
// model, table models and views:
// 1. the operator list with 1 000, 2 000 and 10 000 operators: one operator
//    pool update in which one operator's presence changes, until the list
//    is rebuilt and repainted; goal at 2 000 at most 15 ms, and the cost per
//    operator at 10 000 within 2x of that at 1 000 (the pool's own share of
//    the update is printed beside it);
// 2. the invitation widget of a room with 1 000 listed operators: opening it
//    until painted, goal at most 200 ms; a column resize and a sort until
//    the invite buttons are placed and the list repainted, goal at most
//    30 ms each.
// Each figure is the best of several runs.
//
// Run on one core, offscreen:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_operator_list

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "OperatorListFixture.h"

#include "operator_invitation_widget/OperatorInvitationWidget.h"
#include "operator_invitation_widget/impl/OperatorInvitationList.h"
#include "operator_invitation_widget/impl/OperatorInvitationListModel.h"
#include "operator_invitation_widget/impl/OperatorInvitationTableHeader.h"
#include "operator_invitation_widget/impl/OperatorInvitationWidgetImpl.h"
#include "operator_list_view/OperatorListView.h"
#include "operator_list_view/impl/OperatorListViewImpl.h"
#include "operator_list_view/impl/OperatorTableModel.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>

#include <algorithm>
#include <memory>

using namespace operator_list_test;

namespace operator_list_benchmark_cpp {

using benchmark_output::print;

// Operators numbered from 1, the logged-in one first; changed is the
// number whose presence is Away instead of Online (0: none).
QList<Operator> makeOperators(int count, qint64 changed)
{
    QList<Operator> operators;
    operators.reserve(count);
    for (int number = 1; number <= count; ++number) {
        const QString nick = number == 1 ? QStringLiteral("me") : QStringLiteral("operator %1").arg(number);
        const int presence = number == changed || number % 7 == 0 ? OperatorPresenceStatus::Away
                                                                  : OperatorPresenceStatus::Online;
        operators.append(Operator(number, number == 1 ? kMySessionId : 100 + number, nick, nick,
                                  QStringLiteral("Full Name %1").arg(number),
                                  QStringLiteral("op%1@company.example").arg(number),
                                  QStringLiteral("Sales,Support %1").arg(number % 5), number % 4,
                                  OperatorPresenceStatus(presence)));
    }
    return operators;
}

QList<Operator*> pointersTo(QList<Operator>& operators)
{
    QList<Operator*> pointers;
    pointers.reserve(operators.size());
    for (Operator& op : operators)
        pointers.append(&op);
    return pointers;
}

// The best of runs runs of step, in milliseconds.
template <typename Step>
double bestOf(int runs, Step step)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

struct ListFigures
{
    double updateMs = 0;
    double poolOnlyMs = 0;
};

ListFigures measureList(int count)
{
    OperatorListWindow w;
    QList<Operator> plain = makeOperators(count, 0);
    QList<Operator> changed = makeOperators(count, count / 2 + 1);
    const QList<Operator*> plainPointers = pointersTo(plain);
    const QList<Operator*> changedPointers = pointersTo(changed);
    OperatorPool* pool = w.model()->operatorPool();
    pool->setOperators(plainPointers);

    auto* list = static_cast<operator_list_view_impl::OperatorListViewImpl*>(
        OperatorListView::create(w.viewContext(), w.window()));
    list->resize(w.window()->size());
    w.window()->show();
    QApplication::processEvents();
    QWidget* viewport = list->tableView()->viewport();
    list->tableView()->selectRow(count / 3);
    QApplication::processEvents();

    ListFigures f;
    f.updateMs = bestOf(20, [&](int run) {
        pool->setOperators(run % 2 == 0 ? changedPointers : plainPointers);
        QApplication::processEvents();
        viewport->repaint();
    });
    f.poolOnlyMs = bestOf(20, [&](int run) {
        w.model()->blockSignals(true);
        pool->setOperators(run % 2 == 0 ? changedPointers : plainPointers);
        w.model()->blockSignals(false);
    });
    pool->setOperators(plainPointers);
    delete list;
    return f;
}

struct InvitationFigures
{
    double openMs = 0;
    double resizeMs = 0;
    double sortMs = 0;
    int rows = 0;
    int buttons = 0;
};

InvitationFigures measureInvitation(int count)
{
    OperatorListWindow w;
    QList<Operator> operators = makeOperators(count + 1, 0);
    w.model()->operatorPool()->setOperators(pointersTo(operators));
    w.addRoom(7, {});
    w.window()->show();
    QApplication::processEvents();

    InvitationFigures f;
    f.openMs = bestOf(5, [&](int) {
        auto* widget = OperatorInvitationWidget::create(7, w.viewContext(), w.window());
        widget->setWindowFlags(Qt::Tool);
        widget->resize(760, 400);
        widget->show();
        QApplication::processEvents();
        widget->repaint();
        delete widget;
    });

    auto* widget = static_cast<operator_invitation_widget_impl::OperatorInvitationWidgetImpl*>(
        OperatorInvitationWidget::create(7, w.viewContext(), w.window()));
    widget->setWindowFlags(Qt::Tool);
    widget->resize(760, 400);
    widget->show();
    QApplication::processEvents();
    operator_invitation_widget_impl::OperatorInvitationList* list = widget->list();
    f.rows = list->model()->rowCount();
    f.buttons = list->buttons().size();
    QHeaderView* header = list->horizontalHeader();
    const int width = header->sectionSize(1);
    f.resizeMs = bestOf(20, [&](int run) {
        header->resizeSection(1, width + (run % 2 == 0 ? 30 : 0));
        QApplication::processEvents();
        list->viewport()->repaint();
    });
    f.sortMs = bestOf(20, [&](int run) {
        list->sortByColumn(1 + run % 4, run % 2 == 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
        QApplication::processEvents();
        list->viewport()->repaint();
    });
    delete widget;
    return f;
}

} // namespace operator_list_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace operator_list_benchmark_cpp;
    QApplication app(argc, argv);
    const BenchmarkHome home(QStringLiteral("OcBenchmarkOperatorList"));
    // Without a current room the tool bar's invite button logs its lookup,
    // and the offscreen platform its missing window calls; keep them quiet.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    const QList<int> counts = {1000, 2000, 10000};
    QList<double> perOperator;
    for (int count : counts) {
        const ListFigures f = measureList(count);
        perOperator << f.updateMs * 1000 / count;
        print(QStringLiteral("operator list, %1 operators: one presence change rebuilt and repainted %2 ms "
                             "(pool alone %3 ms), %4 us/operator%5")
                  .arg(count)
                  .arg(f.updateMs, 0, 'f', 2)
                  .arg(f.poolOnlyMs, 0, 'f', 2)
                  .arg(perOperator.last(), 0, 'f', 2)
                  .arg(count == 2000 ? QStringLiteral(" (goal at most 15 ms)") : QString()));
    }
    print(QStringLiteral("operator list: cost per operator at 10 000 / at 1 000 = %1 (goal at most 2)")
              .arg(perOperator.last() / perOperator.first(), 0, 'f', 2));

    const InvitationFigures f = measureInvitation(1000);
    print(QStringLiteral("invitation widget, %1 rows, %2 buttons: open %3 ms (goal at most 200), column resize %4 ms, "
                         "sort %5 ms (goals at most 30)")
              .arg(f.rows)
              .arg(f.buttons)
              .arg(f.openMs, 0, 'f', 1)
              .arg(f.resizeMs, 0, 'f', 2)
              .arg(f.sortMs, 0, 'f', 2));
    print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    return 0;
}
