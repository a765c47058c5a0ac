// Cost of the room actions on a busy account: 50 talker rooms, each with its
// action set and one invite action per operator (as the operator list and
// the invitation widget make them), at 10, 100 and 1000 operators. Prints
// the cost of a change of the operator pool for the room actions (when
// nothing changes for the rules, when one operator's verdicts change, and
// when every operator's verdict and tool tip change; the pool's own work is
// taken off, the model events of the change, a presence line per operator
// among them, are counted), the cost of the one OperatorPoolUpdatedModelEvent
// of such a change alone, the same with one room's invite actions followed
// (as an open invitation list's buttons follow them), the cost per (room,
// operator) pair, and the GUI-thread time of one clipboard change to a
// 3840 x 2160 image: the change itself and the three format checks after it.
// Times are the GUI thread's processor time, the best of several runs.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_room_actions
// It uses a settings store of its own (Qt's test mode of the standard paths).

#include "BenchmarkOutput.h"
#include "FakeActionSets.h"
#include "ModelFixture.h"

#include "room_actions/impl/ClipboardImageWatcher.h"

#include "view_context/RoomActions.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/model_events/OperatorModelEvents.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace room_actions_benchmark_cpp {

using benchmark_output::print;

constexpr int kRooms = 50;

struct Figures
{
    double unchangedMs = 0;
    double oneChangedMs = 0;
    double allChangedMs = 0;
    double allChangedEventMs = 0;
    double followedAllChangedMs = 0;
    double followedAllChangedEventMs = 0;
};

// The best of several runs of step, in milliseconds of the thread's
// processor time.
template <typename Step>
double bestOf(int runs, Step step)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const qint64 start = benchmark_output::threadCpuNs();
        step(i);
        best = std::min(best, (benchmark_output::threadCpuNs() - start) / 1e6);
    }
    return best;
}

// The logged-in operator online, the others as given, the last one as
// given by last.
void setPresences(Model* model, int operators, OperatorPresenceStatus others,
                  OperatorPresenceStatus last = OperatorPresenceStatus())
{
    QList<OperatorPresenceStatus> presences{OperatorPresenceStatus::Online};
    for (int i = 1; i < operators; ++i)
        presences << others;
    if (last.value() != 0)
        presences.last() = last;
    model_fixture::setOperators(model, presences);
}

// The cost of the actions in one pool change: the whole change minus the
// same change with the model's signals blocked.
template <typename Change>
double actionsShareOf(Model* model, Change change)
{
    const double whole = bestOf(20, change);
    const double poolOnly = bestOf(20, [&](int run) {
        model->blockSignals(true);
        change(run);
        model->blockSignals(false);
    });
    return std::max(0.0, whole - poolOnly);
}

// The cost of the operator-pool event alone, after the change was made in
// the pool unseen.
template <typename Change>
double eventAloneOf(Model* model, Change change)
{
    const OperatorPoolUpdatedModelEvent event({}, {}, {});
    double best = 1e9;
    for (int run = 0; run < 20; ++run) {
        model->blockSignals(true);
        change(run);
        model->blockSignals(false);
        best = std::min(best, bestOf(1, [&](int) { emit model->modelEvent(event); }));
    }
    return best;
}

Figures measure(int operators)
{
    std::unique_ptr<ViewContext> viewContext(fake_action_sets::createViewContext(Config::instance()->profiles().first()));
    Model* model = viewContext->model();
    model->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("me"), QString(), false);
    setPresences(model, operators, OperatorPresenceStatus::Online);
    QObject owner;
    QList<QAction*> firstRoomInvites;
    for (qint64 roomId = 1; roomId <= kRooms; ++roomId) {
        model_fixture::addRoom(model, roomId);
        RoomActions* actions = RoomActions::create(roomId, viewContext.get(), &owner);
        for (int number = 1; number <= operators; ++number) {
            QAction* invite = actions->createInviteOperatorToRoomAction(number, &owner);
            if (roomId == 1)
                firstRoomInvites.append(invite);
        }
    }
    const OperatorPoolUpdatedModelEvent event({}, {}, {});
    // Every operator but the logged-in one goes offline and comes back: each
    // run changes every verdict and tool tip.
    const auto allChange = [&](int run) {
        setPresences(model, operators, run % 2 == 0 ? OperatorPresenceStatus::Offline : OperatorPresenceStatus::Online);
    };
    Figures figures;
    figures.unchangedMs = bestOf(20, [&](int) { emit model->modelEvent(event); });
    // The last operator goes offline and comes back: each run changes that
    // operator's invite actions in every room.
    figures.oneChangedMs = actionsShareOf(model, [&](int run) {
        setPresences(model, operators, OperatorPresenceStatus::Online,
                     run % 2 == 0 ? OperatorPresenceStatus::Offline : OperatorPresenceStatus::Online);
    });
    figures.allChangedMs = actionsShareOf(model, allChange);
    figures.allChangedEventMs = eventAloneOf(model, allChange);
    QObject follower;
    for (QAction* invite : std::as_const(firstRoomInvites))
        QObject::connect(invite, &QAction::changed, &follower, [] {});
    figures.followedAllChangedMs = actionsShareOf(model, allChange);
    figures.followedAllChangedEventMs = eventAloneOf(model, allChange);
    return figures;
}

double clipboardChangeMs()
{
    std::unique_ptr<ViewContext> viewContext(fake_action_sets::createViewContext(Config::instance()->profiles().first()));
    QObject owner;
    for (qint64 roomId = 1; roomId <= kRooms; ++roomId) {
        model_fixture::addRoom(viewContext->model(), roomId);
        RoomActions::create(roomId, viewContext.get(), &owner);
    }
    QImage red(3840, 2160, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(3840, 2160, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* watcher = room_actions_impl::ClipboardImageWatcher::instance();
    return bestOf(10, [&](int run) {
        clipboard->setImage(run % 2 == 0 ? red : blue);
        // The checks run now instead of after their delays.
        for (QTimer* timer : watcher->checkTimers())
            timer->start(0);
        while (std::any_of(watcher->checkTimers().cbegin(), watcher->checkTimers().cend(),
                           [](const QTimer* timer) { return timer->isActive(); }))
            QCoreApplication::processEvents();
    });
}

int run(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("OcBenchmarks"));
    QCoreApplication::setApplicationName(QStringLiteral("oc_bench_room_actions"));
    print(QStringLiteral("Room actions, %1 rooms, load average %2").arg(kRooms).arg(benchmark_output::loadAverage()));
    QMap<int, Figures> byOperators;
    for (int operators : {10, 100, 1000}) {
        const Figures f = measure(operators);
        byOperators.insert(operators, f);
        const double pairs = double(kRooms) * operators;
        print(QStringLiteral("%1 operators: one operator-pool event re-evaluates %2 invite actions and %3 invite "
                             "lists in %4 ms when no verdict changes (%5 ns per room and operator), %6 ms when one "
                             "operator's verdicts change, %7 ms when every verdict changes (%8 ns per room and "
                             "operator)")
                  .arg(operators)
                  .arg(kRooms * operators)
                  .arg(kRooms)
                  .arg(f.unchangedMs, 0, 'f', 3)
                  .arg(f.unchangedMs * 1e6 / pairs, 0, 'f', 1)
                  .arg(f.oneChangedMs, 0, 'f', 3)
                  .arg(f.allChangedMs, 0, 'f', 3)
                  .arg(f.allChangedMs * 1e6 / pairs, 0, 'f', 1));
        print(QStringLiteral("  every verdict changing: the one operator-pool event alone %1 ms; with room 1's %2 invite "
                             "actions followed, %3 ms for the change and %4 ms for the event alone")
                  .arg(f.allChangedEventMs, 0, 'f', 3)
                  .arg(operators)
                  .arg(f.followedAllChangedMs, 0, 'f', 3)
                  .arg(f.followedAllChangedEventMs, 0, 'f', 3));
    }
    const double small = byOperators.value(10).unchangedMs / 10;
    const double large = byOperators.value(1000).unchangedMs / 1000;
    const double smallChanged = byOperators.value(10).allChangedMs / 10;
    const double largeChanged = byOperators.value(1000).allChangedMs / 1000;
    print(QStringLiteral("cost per room and operator at 1000 operators against 10: x%1 (no change), x%2 (all change)")
              .arg(large / std::max(small, 1e-9), 0, 'f', 2)
              .arg(largeChanged / std::max(smallChanged, 1e-9), 0, 'f', 2));
    print(QStringLiteral("clipboard change to a 3840 x 2160 image with %1 rooms open: %2 ms on the GUI thread "
                         "(the change and its three checks)")
              .arg(kRooms)
              .arg(clipboardChangeMs(), 0, 'f', 3));
    return 0;
}

} // namespace room_actions_benchmark_cpp

int main(int argc, char** argv)
{
    return room_actions_benchmark_cpp::run(argc, argv);
}
