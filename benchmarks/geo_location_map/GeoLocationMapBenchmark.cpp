// Frame times of the geo-location map at 1920 x 964 device pixels with 1 000
// visitors on the site, 300 of them with chat marks:
//   - one composition with the visitors layer cached and 50 animations
//     running (25 ripples, 25 new-visitor pins);
//   - one composition right after a change of the visitor items, which draws
//     the visitors layer anew;
//   - one update command of 1 000 changed items (half of them on a new page)
//     against 1 000 and against 10 000 stored items, and its cost per item;
//   - the view's paint on the GUI thread (a synchronous repaint);
//   - the scene thread's share of one core while 50 animations run in a
//     real view.
// Each time is the median of its repetitions.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_geo_location_map
// It uses a settings store of its own (Qt's test mode of the standard paths).

#include "BenchmarkOutput.h"

#include "geo_location_map_view/GeoLocationMapView.h"
#include "geo_location_map_view/impl/AnimationsLayer.h"
#include "geo_location_map_view/impl/GeoLocationMapConfig.h"
#include "geo_location_map_view/impl/GeoLocationMapViewImpl.h"
#include "geo_location_map_view/impl/Scene.h"
#include "geo_location_map_view/impl/SceneCommand.h"
#include "geo_location_map_view/impl/SceneCommandHandler.h"
#include "geo_location_map_view/impl/SceneCommandQueue.h"
#include "geo_location_map_view/impl/SceneModel.h"
#include "geo_location_map_view/impl/ThemeBuilder.h"
#include "geo_location_map_view/impl/VisitorsLayer.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "geo_map_renderer/GeoMapImage.h"
#include "qtaux_gui/MPalette.h"
#include "application_config_core/ApplicationConfig.h"
#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

namespace geo_location_map_benchmark_cpp {

using namespace geo_location_map_view_impl;
using benchmark_output::print;
using geo_location_map_view_model::VisitorItem;

constexpr QSize kFrameSize(1920, 964);
constexpr int kVisitors = 1000;
constexpr int kChatMarks = 300;

double medianMs(int repetitions, const std::function<void()>& prepare, const std::function<void()>& measured)
{
    QList<qint64> times;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2) / 1e6;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

QList<VisitorItem> visitors(int count, int chatMarks, const QString& page)
{
    QRandomGenerator random(42);
    QList<VisitorItem> items;
    for (int i = 0; i < count; ++i) {
        const auto mark = i < chatMarks ? geo_location_map_view_model::ChatMarkType(1 + i % 3)
                                        : geo_location_map_view_model::NoMark;
        items.append(VisitorItem(i + 1, -55.0 + random.bounded(125.0), -170.0 + random.bounded(340.0), page, mark,
                                 true));
    }
    return items;
}

GeoMapImage mapImage()
{
    QImage image(kFrameSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, kFrameSize.height());
    gradient.setColorAt(0, QColor(0x40, 0x70, 0xa0));
    gradient.setColorAt(1, QColor(0x20, 0x40, 0x60));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return GeoMapImage(image);
}

void compositions(const Theme& theme)
{
    SceneModel model(nullptr);
    VisitorsLayer visitorsLayer(&model, nullptr);
    AnimationsLayer animationsLayer(&model, nullptr);
    model.setGeoMapImage(mapImage());
    model.setTheme(theme);
    model.setVisitorItems(visitors(kVisitors, kChatMarks, "/"));
    auto compose = [&] {
        QImage image = model.geoMapImage().image();
        visitorsLayer.draw(&image);
        animationsLayer.draw(&image);
    };
    compose();

    // 50 animations, restarted before each composition so that all run.
    const QList<VisitorItem> animated = visitors(25, 0, "/");
    auto startAnimations = [&] {
        model.navigationItems().clear();
        model.newMarkItems().clear();
        for (const VisitorItem& item : animated) {
            model.navigationItems().append(NavigationItem{item.m_latitude, item.m_longitude, 10, &model});
            model.newMarkItems().append(NewMarkItem{item.m_latitude, item.m_longitude, 600, &model, 0});
        }
    };
    const double cached = medianMs(200, startAnimations, compose);
    print(QStringLiteral("composition, visitors layer cached, 50 animations: %1 ms (goal 3 ms)").arg(cached, 0, 'f', 2));

    int flip = 0;
    auto changeItems = [&] {
        startAnimations();
        model.updateVisitorItems({VisitorItem(1, 10, 10, "/", geo_location_map_view_model::RegularMark, ++flip % 2)});
        model.navigationItems().clear();
    };
    const double redrawn = medianMs(50, changeItems, compose);
    print(QStringLiteral("composition after a change of the visitor items: %1 ms (goal 8 ms)").arg(redrawn, 0, 'f', 2));
}

double updateCommandMs(int stored)
{
    SceneCommandQueue queue;
    SceneModel model(nullptr);
    SceneCommandHandler handler(&queue, &model, nullptr);
    const QList<VisitorItem> storedItems = visitors(stored, kChatMarks, "/a");
    QList<VisitorItem> changed = visitors(1000, 0, "/a");
    for (int i = 0; i < changed.size(); i += 2)
        changed[i].m_currentPage = QStringLiteral("/b");
    return medianMs(
        30,
        [&] {
            // The stored list shares its data with storedItems until its
            // first change copies it: that copy belongs to the set, not to
            // the update measured.
            model.setVisitorItems(storedItems);
            model.updateVisitorItems({storedItems.first()});
            model.navigationItems().clear();
            queue.push(new UpdateVisitorsCommand({}, changed, {}, 600));
        },
        [&] { handler.executeQueuedCommands(); });
}

void updateCommands()
{
    const double small = updateCommandMs(1000);
    const double large = updateCommandMs(10000);
    print(QStringLiteral("update command of 1 000 changed items, 1 000 stored: %1 ms (%2 us per item)")
              .arg(small, 0, 'f', 3)
              .arg(small, 0, 'f', 3));
    print(QStringLiteral("update command of 1 000 changed items, 10 000 stored: %1 ms (%2 us per item; goal 5 ms, "
                         "%3x the cost per item at 1 000, goal at most 2x)")
              .arg(large, 0, 'f', 3)
              .arg(large, 0, 'f', 3)
              .arg(large / small, 0, 'f', 2));
}

class BenchViewModel : public geo_location_map_view_model::GeoLocationMapViewModel
{
public:
    BenchViewModel()
        : GeoLocationMapViewModel(nullptr)
    {
    }
    QList<VisitorItem> visitorItems() const override { return visitors(kVisitors, kChatMarks, "/"); }
    bool isVisitorPoolLoading() const override { return false; }
    void send(const QList<VisitorItem>& created, const QList<VisitorItem>& updated)
    {
        emit viewModelUpdatedEvent(geo_location_map_view_model::ViewModelUpdatedEvent(created, updated, {}));
    }
};

void realView()
{
    ApplicationConfig config(nullptr);
    registerGeoLocationMapConfigSection();
    BenchViewModel viewModel;
    QWidget window;
    window.resize(kFrameSize);
    auto* view = static_cast<GeoLocationMapViewImpl*>(
        GeoLocationMapView::create(config.profiles().first(), &viewModel, &window));
    view->resize(kFrameSize);
    window.show();
    if (!QTest::qWaitFor([&] { return view->scene()->viewportImage().size() == kFrameSize; }, 20000)) {
        print(QStringLiteral("the view composed no frame"));
        return;
    }
    const double paint = medianMs(
        100, [] {}, [&] { view->repaint(); });
    print(QStringLiteral("paintEvent on the GUI thread (synchronous repaint): %1 ms (goal 2 ms)").arg(paint, 0, 'f', 2));

    // 25 new visitors and 25 page changes: 50 animations, the pins for 30 s.
    QList<VisitorItem> created = visitors(25, 0, "/");
    for (VisitorItem& item : created)
        item.m_visitorId += 100000;
    QList<VisitorItem> moved = visitors(25, 0, "/elsewhere");
    double startCpu = 0;
    QMetaObject::invokeMethod(
        view->scene(), [&] { startCpu = threadCpuMs(); }, Qt::BlockingQueuedConnection);
    QElapsedTimer wall;
    wall.start();
    // Ripples last 2 s: a fresh set every 1.5 s keeps 50 animations running.
    while (wall.elapsed() < 6000) {
        viewModel.send(created, moved);
        for (VisitorItem& item : moved)
            item.m_currentPage += QLatin1Char('x');
        created.clear();
        QTest::qWait(1500);
    }
    double endCpu = 0;
    QMetaObject::invokeMethod(
        view->scene(), [&] { endCpu = threadCpuMs(); }, Qt::BlockingQueuedConnection);
    const double share = (endCpu - startCpu) / wall.elapsed();
    print(QStringLiteral("scene thread while 50 animations run: %1 % of one core (goal under 25 %)")
              .arg(share * 100, 0, 'f', 1));
}

} // namespace geo_location_map_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace geo_location_map_benchmark_cpp;
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("OcBenchmarks"));
    QCoreApplication::setApplicationName(QStringLiteral("GeoLocationMapBenchmark"));
    ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));

    MPalette palette;
    palette.buildLight(QColor(0x80, 0x80, 0x80));
    compositions(ThemeBuilder(&palette).build());
    updateCommands();
    realView();
    return 0;
}
