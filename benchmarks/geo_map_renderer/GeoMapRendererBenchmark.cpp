// The world-map renderer's costs on the render thread's path, at the size of
// a map view on a full-HD screen (1920 x 964) unless asked otherwise:
// - loading and parsing the nine templates (the first call, once per process);
// - a render with unchanged options (rasterising the composed document only);
// - a composition plus render after an options change, as at every minute
//   tick of the night shadow and the clocks;
// - the time per pixel of rasterising at twice the width and height, against
//   the base size;
// - the resident memory one layer stack takes beyond its image.
// Times are the best and the median of a few runs.
//
// Run on one core, with the program built with optimisation:
//   taskset -c 7 build/benchmarks/oc_bench_geo_map_renderer [--size 1920x964] [--repetitions N]

#include "BenchmarkHeap.h"
#include "BenchmarkOutput.h"
#include "geo_map_renderer/GeoMapRendererOptions.h"
#include "geo_map_renderer/impl/RenderingTask.h"
#include "geo_map_renderer/impl/SvgLayerStack.h"
#include "geo_map_renderer/impl/SvgTemplates.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <ctime>
#include <functional>

using namespace benchmark_output;
using namespace geo_map_renderer_impl;

namespace geo_map_renderer_benchmark_cpp {

// Wall time and the processor time of the process (helper threads of the
// painter included): on a busy machine the
// latter is what the work itself costs.
struct Timing
{
    double bestMs = 0;
    double medianMs = 0;
    double bestCpuMs = 0;
};

double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Timing measure(int repetitions, const std::function<void(int)>& run)
{
    QList<double> times;
    QList<double> cpuTimes;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        const double cpuStart = processorMs();
        timer.start();
        run(i);
        times << double(timer.nsecsElapsed()) / 1e6;
        cpuTimes << processorMs() - cpuStart;
    }
    std::sort(times.begin(), times.end());
    return {times.first(), times[times.size() / 2], *std::min_element(cpuTimes.begin(), cpuTimes.end())};
}

QString line(const QString& what, const Timing& timing, double limitMs)
{
    return QStringLiteral("%1 best %2 ms, median %3 ms, processor %4 ms (at most %5 ms)")
        .arg(what, -50)
        .arg(timing.bestMs, 7, 'f', 1)
        .arg(timing.medianMs, 7, 'f', 1)
        .arg(timing.bestCpuMs, 7, 'f', 1)
        .arg(limitMs, 0, 'f', 0);
}

GeoMapRendererOptions optionsAtMinute(int minute)
{
    GeoMapRendererOptions options;
    const QDateTime start(QDate(2024, 12, 21), QTime(15, 0), Qt::UTC);
    options.m_timeMSecsSinceEpoch = start.addSecs(60 * minute).toMSecsSinceEpoch();
    return options;
}

} // namespace geo_map_renderer_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace geo_map_renderer_benchmark_cpp;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Costs of the world-map renderer."));
    parser.addHelpOption();
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Image size, WxH."),
                                        QStringLiteral("size"), QStringLiteral("1920x964"));
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"), QStringLiteral("Runs per figure."),
                                               QStringLiteral("count"), QStringLiteral("9"));
    parser.addOptions({sizeOption, repetitionsOption});
    parser.process(app);
    const int repetitions = qMax(1, parser.value(repetitionsOption).toInt());
    const QStringList sizeParts = parser.value(sizeOption).split(QLatin1Char('x'));
    const QSize size(sizeParts.value(0).toInt(), sizeParts.value(1).toInt());
    if (size.isEmpty()) {
        print(QStringLiteral("wrong size: %1").arg(parser.value(sizeOption)));
        return 1;
    }
    const QSize doubleSize = size * 2;

    print(QStringLiteral("load average before: %1").arg(loadAverage()));
    const long long residentAtStart = benchmark_heap::residentBytes();

    print(line(QStringLiteral("loading and parsing the templates (once)"), measure(1, [](int) { svgTemplates(); }),
               150));
    const long long residentWithTemplates = benchmark_heap::residentBytes();

    SvgLayerStack stack;
    const GeoMapRendererOptions options = optionsAtMinute(0);
    QImage image = stack.render(RenderingTask(size, options));
    if (image.isNull() || stack.compositionCount() != 1) {
        print(QStringLiteral("the first render failed"));
        return 1;
    }
    const long long residentAfterRender = benchmark_heap::residentBytes();

    const Timing rasterise = measure(repetitions, [&](int) { image = stack.render(RenderingTask(size, options)); });
    print(line(QStringLiteral("render, options unchanged (%1x%2)").arg(size.width()).arg(size.height()), rasterise,
               120));

    const Timing compose =
        measure(repetitions, [&](int i) { image = stack.render(RenderingTask(size, optionsAtMinute(i + 1))); });
    print(line(QStringLiteral("composition and render after an options change"), compose, 250));
    if (stack.compositionCount() != repetitions + 1) {
        print(QStringLiteral("expected a composition per options change"));
        return 1;
    }

    const GeoMapRendererOptions lastOptions = optionsAtMinute(repetitions);
    const Timing large =
        measure(repetitions, [&](int) { image = stack.render(RenderingTask(doubleSize, lastOptions)); });
    const Timing base = measure(repetitions, [&](int) { image = stack.render(RenderingTask(size, lastOptions)); });
    const double basePerPixel = base.bestCpuMs / (double(size.width()) * size.height());
    const double largePerPixel = large.bestCpuMs / (double(doubleSize.width()) * doubleSize.height());
    print(line(QStringLiteral("render, options unchanged (%1x%2)").arg(doubleSize.width()).arg(doubleSize.height()),
               large, 4 * 120));
    print(QStringLiteral("processor time per pixel at %1x%2 / at %3x%4: %5 (at most 1.2)")
              .arg(doubleSize.width())
              .arg(doubleSize.height())
              .arg(size.width())
              .arg(size.height())
              .arg(largePerPixel / basePerPixel, 0, 'f', 2));

    const double imageMb = double(size.width()) * size.height() * 4 / (1024.0 * 1024.0);
    const auto mb = [](long long bytes) { return double(bytes) / (1024.0 * 1024.0); };
    print(QStringLiteral("resident memory: templates %1 MB; one layer stack after its first render %2 MB, "
                         "of which its image %3 MB: %4 MB beyond the image (at most 40 MB)")
              .arg(mb(residentWithTemplates - residentAtStart), 0, 'f', 1)
              .arg(mb(residentAfterRender - residentWithTemplates), 0, 'f', 1)
              .arg(imageMb, 0, 'f', 1)
              .arg(mb(residentAfterRender - residentAtStart) - imageMb, 0, 'f', 1));
    print(QStringLiteral("load average after: %1").arg(loadAverage()));
    return 0;
}
