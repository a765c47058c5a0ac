// Cost per row of the profiles window: opening it (build, layout and first
// paint), one rebuild of the list and one change of a profile's active flag,
// for 10 and for 1 000 profiles. Each cost per row at 1 000 profiles should
// stay within 2 times that at 10.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_profile_manager [--repetitions N]
// It uses a settings store of its own in a temporary folder.

#include "BenchmarkOutput.h"
#include "qtaux_mstyle/MStyle.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSectionBase.h"
#include "application_config_core/Profile.h"
#include "profile_manager/ProfileManager.h"
#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "profile_manager/impl/ProfilesDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace profile_manager_benchmark_cpp {

// The one section the store needs to have profiles.
class BenchLoginSection : public ConfigSectionBase<BenchLoginSection>
{
public:
    BenchLoginSection()
        : ConfigSectionBase(QStringLiteral("bench"))
    {
    }

    static const QString& staticClassName()
    {
        // The function-local static is built on the first call, so the returned reference stays
        // valid for later callers.
        static const QString name = QStringLiteral("BenchLoginSection");
        return name;
    }

    // The section carries no options: it hands out an empty set and ignores whatever is loaded
    // into it.
    Opts toOpts() const override { return Opts(); }
    void fromOpts(const Opts&) override { }
};

class BenchNeeds : public ProfileManagerNeeds
{
public:
    BenchNeeds()
        : ProfileManagerNeeds(nullptr)
    {
    }

    void showProfileWindow(Profile*) override { }
    void showContextMenuAtCursor() override { }
    // A profile named "profile 3" yields "company - profile 3", so each row has a text of its own
    // to lay out.
    QString loginInfo(Profile* profile) override { return QStringLiteral("company - ") + profile->profileName(); }
    QString newProfileHint() override { return QString(); }
};

// Holds milliseconds, first for a whole window and later divided per row. main fills it by
// position, so reordering the fields would silently swap the figures.
struct Timing
{
    double openMs = 0;
    double rebuildMs = 0;
    double flagMs = 0;
};

// Lets layouts and deferred deletions run, then paints the window once.
double settleAndPaint(QWidget* window)
{
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // No event loop is running through exec() here, and processEvents() alone would leave deferred
    // deletions pending, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The picture is thrown away; grabbing it forces a full paint while the timer still runs.
    window->grab();
    return timer.nsecsElapsed() / 1e6;
}

// Needs at least one profile in config. The window lives only within this call, and the last
// profile is left active, so repeated runs start from the same state.
Timing measure(ProfileManager* manager, ApplicationConfig* config)
{
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window(manager->createProfilesDialog(nullptr));
    window->resize(405, 490);
    window->show();
    timing.openMs = timer.nsecsElapsed() / 1e6 + settleAndPaint(window.get());

    // The cast is unchecked: it relies on createProfilesDialog() returning a ProfilesDialog, and
    // another widget type would make the next call undefined.
    auto* dialog = static_cast<profile_manager_impl::ProfilesDialog*>(window.get());
    timer.restart();
    dialog->profileListWidget()->rebuild();
    timing.rebuildMs = timer.nsecsElapsed() / 1e6 + settleAndPaint(window.get());

    Profile* last = config->profiles().last();
    timer.restart();
    // Inverting the current value guarantees a real change, whichever state the profile was in.
    last->setActive(!last->isActive());
    timing.flagMs = timer.nsecsElapsed() / 1e6 + settleAndPaint(window.get());
    // Restores the flag after the figure has been taken, so this second change is not measured.
    last->setActive(true);
    window.reset();
    // Clears deletions left by the closed window, which would otherwise be charged to the next
    // run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timing;
}

} // namespace profile_manager_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace profile_manager_benchmark_cpp;
    QTemporaryDir home;
    // Set before the application and the store exist, so that both see the temporary folder. Being
    // declared first, home is also removed last, after config is destroyed.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OcBenchmark"));
    QApplication::setApplicationName(QStringLiteral("profile_manager"));
    QApplication::setStyle(MStyle::create(QApplication::style()));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption repetitionsOption(QStringLiteral("repetitions"), QStringLiteral("Runs per size (median)."),
                                         QStringLiteral("N"), QStringLiteral("5"));
    parser.addOption(repetitionsOption);
    parser.process(app);
    // Text that is not a number converts to 0 and is raised to 1, so runs is never empty when the
    // median is taken.
    const int repetitions = std::max(1, parser.value(repetitionsOption).toInt());

    ApplicationConfig config(nullptr);
    config.registerProfileConfigSections(ConfigSections({new BenchLoginSection}));
    // Declared before the manager that holds a pointer to it, and therefore destroyed after it.
    BenchNeeds needs;
    ProfileManager manager(&needs, nullptr);

    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    const int sizes[2] = {10, 1000};
    Timing perRow[2];
    for (int s = 0; s < 2; ++s) {
        // Only adds the profiles still lacking: from an empty store the first pass creates 0 to 9,
        // the second 10 to 999. The sizes must therefore ascend.
        for (int i = config.profiles().size(); i < sizes[s]; ++i)
            config.createProfile(QStringLiteral("profile %1").arg(i));
        measure(&manager, &config); // warm-up
        std::vector<Timing> runs;
        for (int r = 0; r < repetitions; ++r)
            runs.push_back(measure(&manager, &config));
        // Takes the median of one field on its own, so the three results may come from different
        // runs.
        auto median = [&runs](double Timing::*field) {
            std::vector<double> values;
            for (const Timing& t : runs)
                values.push_back(t.*field);
            std::sort(values.begin(), values.end());
            // Five runs give index 2, the middle value; four also give index 2, the higher of the
            // two middle ones.
            return values.at(values.size() / 2);
        };
        const Timing m{median(&Timing::openMs), median(&Timing::rebuildMs), median(&Timing::flagMs)};
        // The flag cost is divided by the row count too, although just one profile changes. For
        // example, 20 ms at 10 profiles is 2 ms per row, and 3000 ms at 1000 is 3 ms, a ratio of
        // 1.50.
        perRow[s] = Timing{m.openMs / sizes[s], m.rebuildMs / sizes[s], m.flagMs / sizes[s]};
        benchmark_output::print(QStringLiteral("%1 profiles: open %2 ms, rebuild %3 ms, active flag %4 ms")
                                    .arg(sizes[s])
                                    .arg(m.openMs, 0, 'f', 2)
                                    .arg(m.rebuildMs, 0, 'f', 2)
                                    .arg(m.flagMs, 0, 'f', 2));
    }
    benchmark_output::print(QStringLiteral("per row, 1000 against 10: open %1x, rebuild %2x, active flag %3x (target: at most 2x)")
                                .arg(perRow[1].openMs / perRow[0].openMs, 0, 'f', 2)
                                .arg(perRow[1].rebuildMs / perRow[0].rebuildMs, 0, 'f', 2)
                                .arg(perRow[1].flagMs / perRow[0].flagMs, 0, 'f', 2));
    // The target is only printed: a ratio above 2 does not change the exit code.
    return 0;
}
