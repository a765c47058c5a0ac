// Cost of the input panes on a busy account: every room gets one when it
// appears, hundreds at once when the console state loads. Builds N panes (one
// per talker room, stacked as the chat view stacks its rooms) for N = 10 and
// N = 500 and prints the time to build one and the resident memory each adds.
// Goals: at most 2 ms and 200 KB per pane, and per pane at 500 at most 1.2
// times the figure at 10. Memory is read in a first pass; the times come from
// a second pass, on a heap that the first one has already mapped (fresh pages
// are slow to map in a virtual machine, which is not what is measured).
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_input_pane
// It uses a settings store of its own (Qt's test mode of the standard paths).

#include "BenchmarkHeap.h"
#include "BenchmarkOutput.h"
#include "FakeActionSets.h"

#include "input_pane/InputPane.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedLayout>
#include <QStandardPaths>

#include <memory>

namespace input_pane_benchmark_cpp {

using benchmark_heap::residentBytes;
using benchmark_output::print;

struct Figures
{
    double msPerPane = 0;
    double bytesPerPane = 0;
};

Figures measure(int paneCount)
{
    Profile* profile = Config::instance()->profiles().first();
    std::unique_ptr<ViewContext> viewContext(fake_action_sets::createViewContext(profile));
    for (int i = 0; i <= paneCount; ++i)
        viewContext->model()->roomPool()->createOrUpdateRoom(i + 1, RoomRelationType::Talker,
                                                             QStringLiteral("room %1").arg(i + 1), QString(),
                                                             RoomStatus::Regular, QString(), true);
    auto window = std::make_unique<QWidget>();
    auto* stack = new QStackedLayout(window.get());
    window->resize(700, 200);
    window->show();
    // The room on show; its pane is built outside the measurement, as are the shared icons, styles and fonts.
    stack->addWidget(InputPane::create(1, viewContext.get(), window.get()));
    QCoreApplication::processEvents();

    const qint64 before = residentBytes();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < paneCount; ++i)
        stack->addWidget(InputPane::create(i + 2, viewContext.get(), window.get()));
    QCoreApplication::processEvents();
    Figures figures;
    figures.msPerPane = timer.nsecsElapsed() / 1e6 / paneCount;
    figures.bytesPerPane = double(residentBytes() - before) / paneCount;
    return figures;
}

int run(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("OcBenchmarks"));
    QCoreApplication::setApplicationName(QStringLiteral("oc_bench_input_pane"));
    print(QStringLiteral("Input pane, load average %1").arg(benchmark_output::loadAverage()));
    measure(10); // warms the process-wide caches
    const Figures smallMemory = measure(10);
    const Figures largeMemory = measure(500);
    const Figures small = measure(10);
    const Figures large = measure(500);
    print(QStringLiteral("building one pane: %1 ms at 10 panes, %2 ms at 500 panes (x%3)")
              .arg(small.msPerPane, 0, 'f', 3)
              .arg(large.msPerPane, 0, 'f', 3)
              .arg(large.msPerPane / std::max(small.msPerPane, 1e-6), 0, 'f', 2));
    print(QStringLiteral("resident memory per pane: %1 KB at 10 panes, %2 KB at 500 panes")
              .arg(smallMemory.bytesPerPane / 1024, 0, 'f', 1)
              .arg(largeMemory.bytesPerPane / 1024, 0, 'f', 1));
    return 0;
}

} // namespace input_pane_benchmark_cpp

int main(int argc, char** argv)
{
    return input_pane_benchmark_cpp::run(argc, argv);
}
