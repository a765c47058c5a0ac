// Opening a profile's options: the console's page set built, every page's
// first load (at the next turn of the event loop) and the first paint, on
// the GUI thread; the font previews that the zoom-and-font pickers draw on
// the worker pool and the system proxy query (also on the worker pool) are
// not counted. The first opening should stay under 200 ms on one core, and
// later openings no slower.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_options_dialog [--repetitions N]
// It uses a settings store of its own in a temporary folder.

#include "BenchmarkOutput.h"
#include "qtaux_mstyle/MStyle.h"
#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "options_dialog/OptionsDialog.h"
#include "options_dialog/impl/OperatorConsoleOptionsWidget.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/impl/OptionsPageView.h"
#include "options_gui_kit/impl/OptionsWidgetImpl.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <vector>

namespace options_dialog_benchmark_cpp {

struct Opening
{
    double wallMs;
    double threadCpuMs;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// From nothing to the painted options of the profile: wall time, and the GUI
// thread's processor time (which other load on the core does not inflate).
Opening openOnce(Profile* profile)
{
    const double cpuStart = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    OptionsWidget* widget = OptionsDialog::createOperatorConsoleOptionsWidget(profile, nullptr);
    widget->resize(900, 700);
    widget->show();
    // The first load runs at the next turn of the event loop; the paint follows.
    QCoreApplication::processEvents();
    widget->grab();
    const Opening opening{double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart};
    delete widget;
    QCoreApplication::processEvents();
    return opening;
}

} // namespace options_dialog_benchmark_cpp

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(MStyle::create(QApplication::style()));
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("repetitions"), QStringLiteral("Later openings to time."), QStringLiteral("N"),
                      QStringLiteral("20")});
    parser.process(app);
    const int repetitions = std::max(1, parser.value(QStringLiteral("repetitions")).toInt());

    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("OcBenchOrganization"));
    QCoreApplication::setApplicationName(QStringLiteral("OcBenchOptionsDialog"));
    Profile* profile = Config::instance()->profiles().first();

    using options_dialog_benchmark_cpp::openOnce;
    const options_dialog_benchmark_cpp::Opening first = openOnce(profile);
    std::vector<double> laterWall;
    std::vector<double> laterCpu;
    for (int i = 0; i < repetitions; ++i) {
        const options_dialog_benchmark_cpp::Opening opening = openOnce(profile);
        laterWall.push_back(opening.wallMs);
        laterCpu.push_back(opening.threadCpuMs);
    }
    std::sort(laterWall.begin(), laterWall.end());
    std::sort(laterCpu.begin(), laterCpu.end());
    benchmark_output::print(QStringLiteral("options opened the first time: %1 ms wall, %2 ms GUI-thread processor "
                                           "time (target under 200 ms)")
                                .arg(first.wallMs, 0, 'f', 1)
                                .arg(first.threadCpuMs, 0, 'f', 1));
    benchmark_output::print(QStringLiteral("options opened again, median of %1: %2 ms wall (slowest %3 ms), %4 ms "
                                           "GUI-thread processor time")
                                .arg(repetitions)
                                .arg(laterWall.at(laterWall.size() / 2), 0, 'f', 1)
                                .arg(laterWall.back(), 0, 'f', 1)
                                .arg(laterCpu.at(laterCpu.size() / 2), 0, 'f', 1));
    return 0;
}
