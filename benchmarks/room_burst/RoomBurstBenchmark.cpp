// A burst of rooms in the chats view: N rooms created within one turn of
// the event loop, as a console state or a flood of calls brings them, then
// all of them left within one turn, in a shown top splitter (room tabs,
// workspace, room splitters, side bar). Prints the time of each burst until
// the window has settled (laid out, deferred deletions done), for N = 100
// and N = 500; goal for 500 rooms opened: under 2 s.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_room_burst
// It uses a settings store of its own (Qt's test mode of the standard paths).

#include "BenchmarkOutput.h"
#include "FakeActionSets.h"

#include "top_splitter/TopSplitter.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <memory>

namespace room_burst_benchmark_cpp {

using benchmark_output::print;

struct Figures
{
    double openMs = 0;
    double leaveMs = 0;
};

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Figures measure(int roomCount)
{
    Profile* profile = Config::instance()->profiles().first();
    std::unique_ptr<ViewContext> viewContext(fake_action_sets::createViewContext(profile));
    auto window = std::make_unique<QWidget>();
    window->resize(1200, 800);
    TopSplitter* splitter = TopSplitter::create(viewContext.get(), window.get());
    splitter->resize(1200, 800);
    window->show();
    settle();
    RoomPool* pool = viewContext->model()->roomPool();

    Figures figures;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < roomCount; ++i)
        pool->createOrUpdateRoom(i + 1, RoomRelationType::Talker, QStringLiteral("room %1").arg(i + 1), QString(),
                                 RoomStatus::Regular, QString(), true);
    settle();
    figures.openMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    for (int i = 0; i < roomCount; ++i)
        pool->deleteRoom(i + 1);
    settle();
    figures.leaveMs = timer.nsecsElapsed() / 1e6;
    return figures;
}

int run(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("OcBenchmarks"));
    QCoreApplication::setApplicationName(QStringLiteral("oc_bench_room_burst"));
    print(QStringLiteral("Room bursts, load average %1").arg(benchmark_output::loadAverage()));
    measure(10); // warms the process-wide caches
    for (int rooms : {100, 500}) {
        const Figures figures = measure(rooms);
        print(QStringLiteral("%1 rooms within one turn: opened %2 ms (%3 ms a room), then left %4 ms")
                  .arg(rooms)
                  .arg(figures.openMs, 0, 'f', 0)
                  .arg(figures.openMs / rooms, 0, 'f', 2)
                  .arg(figures.leaveMs, 0, 'f', 0));
    }
    return 0;
}

} // namespace room_burst_benchmark_cpp

int main(int argc, char** argv)
{
    return room_burst_benchmark_cpp::run(argc, argv);
}
