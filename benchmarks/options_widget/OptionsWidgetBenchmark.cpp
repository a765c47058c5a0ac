// Cost per page of the options widget: building it with N pages of about
// twenty controls each, the first load of every page (at the next turn of
// the event loop) and the first paint, for 6 and for 60 pages. The cost per
// page of 60 pages should stay within 1.5 times that of 6 pages.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_options_widget [--repetitions N]
// It uses a settings store of its own in a temporary folder.

#include "BenchmarkOutput.h"
#include "qtaux_mstyle/MStyle.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSectionBase.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace options_widget_benchmark_cpp {

// The one section the store needs to have a profile.
class BenchSection : public ConfigSectionBase<BenchSection>
{
public:
    // A section without stored values: the constructor reads an empty Opts, so it starts with the
    // same values that fromOpts gives when the key is missing.
    BenchSection()
        : ConfigSectionBase(QStringLiteral("bench"))
    {
        fromOpts(Opts());
    }

    // Returns a reference, which stays valid until the program ends because the string is a
    // function-local static, built at the first call.
    static const QString& staticClassName()
    {
        static const QString name = QStringLiteral("BenchSection");
        return name;
    }

    // The key must be spelled as in fromOpts, or the number does not survive a round trip.
    Opts toOpts() const override
    {
        Opts opts;
        opts.setInt32(QStringLiteral("m_number"), m_number);
        return opts;
    }

    void fromOpts(const Opts& opts) override { m_number = opts.getInt32(QStringLiteral("m_number"), 0); }

    // The defaulted comparison takes in the base class and every field. A field added later is
    // compared without further work, but must be added by hand to toOpts and fromOpts.
    bool operator==(const BenchSection& other) const = default;

    int m_number = 0;
};

// A page of twenty controls: ten check boxes, five spin boxes, five text lines.
class BenchPage : public OptionsPage
{
    Q_OBJECT

public:
    // The index only goes into the title and object name; the controls are the same on every page,
    // so pages cost alike. Column 0 holds the check boxes in rows 0 to 9, column 1 the spin boxes
    // in rows 0 to 4 and the text lines in rows 5 to 9.
    BenchPage(OptionsWidget* widget, int index)
        : OptionsPage(widget)
    {
        // Given the page as parent, the grid becomes its layout. The page is also the parent of
        // every control and so deletes them.
        auto* grid = new QGridLayout(this);
        // Gathers the controls of all three kinds for the single watchControl call at the end.
        QList<QWidget*> controls;
        for (int i = 0; i < 10; ++i) {
            auto* box = new MCheckBox(QStringLiteral("Option %1").arg(i), this);
            grid->addWidget(box, i, 0);
            m_boxes.append(box);
            controls.append(box);
        }
        for (int i = 0; i < 5; ++i) {
            auto* spin = new QSpinBox(this);
            grid->addWidget(spin, i, 1);
            m_spins.append(spin);
            controls.append(spin);
            auto* line = new QLineEdit(this);
            grid->addWidget(line, i + 5, 1);
            m_lines.append(line);
            controls.append(line);
        }
        setTitle(QStringLiteral("Page %1").arg(index));
        // The title has to be set first, since the object name is read back from it.
        setObjectName(title());
        watchControl(controls);
    }

    // Fills the controls with made-up values and reads nothing from the profile. With defaults
    // set, boxes are unchecked, numbers 0 and texts empty; otherwise the values depend on the
    // position, so that a first load really changes most controls.
    void load(bool defaults) override
    {
        // Counts both kinds of load. measure() looks at the count between turns of the event loop
        // on the same thread, so it sees the new value only after this whole method has returned.
        ++loadCount;
        for (int i = 0; i < m_boxes.size(); ++i)
            m_boxes.at(i)->setChecked(!defaults && i % 2 == 0);
        // An ordinary load gives 0, 1, 2, 3, 4. A new QSpinBox already shows 0, so the first load
        // changes four of the five.
        for (int i = 0; i < m_spins.size(); ++i)
            m_spins.at(i)->setValue(defaults ? 0 : i);
        for (int i = 0; i < m_lines.size(); ++i)
            m_lines.at(i)->setText(defaults ? QString() : QStringLiteral("text %1").arg(i));
    }

    void save() override { }

    // Public because measure() polls it to learn when the first load has happened.
    int loadCount = 0;

private:
    // These lists do not own the controls; a control's position in its list decides the value that
    // load() gives it.
    QList<MCheckBox*> m_boxes;
    QList<QSpinBox*> m_spins;
    QList<QLineEdit*> m_lines;
};

// Pages are known by their class names: one class per page.
class BenchPage00 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
// Q_OBJECT in each class gives it a meta-object, and with it a class name, of its own; without the
// macro it would report the name of BenchPage. The constructor is inherited, so the classes differ
// in nothing else. A further page needs both a class here and an entry in pageMakers.
class BenchPage01 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage02 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage03 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage04 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage05 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage06 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage07 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage08 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage09 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage10 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage11 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage12 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage13 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage14 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage15 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage16 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage17 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage18 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage19 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage20 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage21 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage22 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage23 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage24 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage25 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage26 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage27 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage28 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage29 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage30 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage31 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage32 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage33 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage34 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage35 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage36 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage37 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage38 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage39 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage40 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage41 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage42 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage43 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage44 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage45 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage46 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage47 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage48 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage49 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage50 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage51 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage52 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage53 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage54 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage55 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage56 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage57 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage58 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};
class BenchPage59 : public BenchPage
{
    Q_OBJECT public : using BenchPage::BenchPage;
};

// The address of a constructor cannot be taken, so this template wraps each page class in a
// function. All of them have the same signature and fit into one array.
template <typename Page>
BenchPage* makePage(OptionsWidget* widget, int index)
{
    return new Page(widget, index);
}

using PageMaker = BenchPage* (*)(OptionsWidget*, int);
// Indexed by page number: entry 7 makes a BenchPage07. Each class stands here once, so no two
// pages of a widget share a class name. measure() takes the first pageCount entries without a
// bounds check, so the table must be at least as long as the largest size measured.
const PageMaker pageMakers[] = {
    &makePage<BenchPage00>,
    &makePage<BenchPage01>,
    &makePage<BenchPage02>,
    &makePage<BenchPage03>,
    &makePage<BenchPage04>,
    &makePage<BenchPage05>,
    &makePage<BenchPage06>,
    &makePage<BenchPage07>,
    &makePage<BenchPage08>,
    &makePage<BenchPage09>,
    &makePage<BenchPage10>,
    &makePage<BenchPage11>,
    &makePage<BenchPage12>,
    &makePage<BenchPage13>,
    &makePage<BenchPage14>,
    &makePage<BenchPage15>,
    &makePage<BenchPage16>,
    &makePage<BenchPage17>,
    &makePage<BenchPage18>,
    &makePage<BenchPage19>,
    &makePage<BenchPage20>,
    &makePage<BenchPage21>,
    &makePage<BenchPage22>,
    &makePage<BenchPage23>,
    &makePage<BenchPage24>,
    &makePage<BenchPage25>,
    &makePage<BenchPage26>,
    &makePage<BenchPage27>,
    &makePage<BenchPage28>,
    &makePage<BenchPage29>,
    &makePage<BenchPage30>,
    &makePage<BenchPage31>,
    &makePage<BenchPage32>,
    &makePage<BenchPage33>,
    &makePage<BenchPage34>,
    &makePage<BenchPage35>,
    &makePage<BenchPage36>,
    &makePage<BenchPage37>,
    &makePage<BenchPage38>,
    &makePage<BenchPage39>,
    &makePage<BenchPage40>,
    &makePage<BenchPage41>,
    &makePage<BenchPage42>,
    &makePage<BenchPage43>,
    &makePage<BenchPage44>,
    &makePage<BenchPage45>,
    &makePage<BenchPage46>,
    &makePage<BenchPage47>,
    &makePage<BenchPage48>,
    &makePage<BenchPage49>,
    &makePage<BenchPage50>,
    &makePage<BenchPage51>,
    &makePage<BenchPage52>,
    &makePage<BenchPage53>,
    &makePage<BenchPage54>,
    &makePage<BenchPage55>,
    &makePage<BenchPage56>,
    &makePage<BenchPage57>,
    &makePage<BenchPage58>,
    &makePage<BenchPage59>,
};

// The three phases of one run in milliseconds. They do not overlap, so their sum is the cost of an
// opening, without the time to destroy the widget.
struct Timing
{
    double buildMs = 0;
    double loadMs = 0;
    double paintMs = 0;

    double total() const { return buildMs + loadMs + paintMs; }
};

// One run from an empty widget to a painted one, then the clean-up. pageCount must lie between 1
// and the length of pageMakers, because the first and last page are used without a check.
Timing measure(Profile* profile, int pageCount)
{
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    // Without a parent, the widget belongs to this function, which deletes it at the end.
    auto* widget = new OptionsWidget(profile, nullptr);
    // Plain pointers for polling and for choosing the page to show; they are not used after the
    // widget is deleted.
    std::vector<BenchPage*> pages;
    for (int i = 0; i < pageCount; ++i) {
        BenchPage* page = pageMakers[i](widget, i);
        pages.push_back(page);
        widget->addPage(page);
    }
    // Nanoseconds divided by a floating-point million, so fractions are kept: 2 500 000 ns become
    // 2.5 ms.
    timing.buildMs = timer.nsecsElapsed() / 1e6;

    // Only the time from here on counts as loading; the build phase has already been read off.
    timer.restart();
    // Loading is put off to the event loop, so the loop is turned by hand until the last page
    // added reports a load. One turn may not be enough, and the wait ends only when that page's
    // load() has run.
    while (pages.back()->loadCount == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    timing.loadMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    // A fixed size, so that the same area is painted whether there are 6 pages or 60.
    widget->resize(800, 600);
    widget->setCurrentPage(pages.front()->name());
    // grab() lays out and renders the widget into a pixmap before it returns, so the paint can be
    // timed although the widget is never shown. The pixmap is kept in a variable and freed only on
    // return, after the time is read.
    const QPixmap picture = widget->grab();
    timing.paintMs = timer.nsecsElapsed() / 1e6;

    // From here on nothing is timed.
    delete widget;
    // Calls of processEvents() made outside a running event loop leave deleteLater() requests
    // pending. Carrying them out here keeps the remains of this run from piling up over the
    // following ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timing;
}

} // namespace options_widget_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace options_widget_benchmark_cpp;
    // Declared first, so destroyed last: the folder is removed only after the configuration and
    // the application are gone.
    QTemporaryDir home;
    // Set before the application object and the configuration exist, so that settings looked up
    // under this variable land in the temporary folder and not in the user's own.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    // A QSettings made without arguments takes its file from these two names, so they are set
    // before the configuration is created.
    QApplication::setOrganizationName(QStringLiteral("OcBenchmark"));
    QApplication::setApplicationName(QStringLiteral("options_widget"));
    // Set before the first widget is built, so that every run, the warm-up included, has the same
    // style.
    QApplication::setStyle(MStyle::create(QApplication::style()));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption repetitionsOption(QStringLiteral("repetitions"), QStringLiteral("Runs per size (median)."),
                                         QStringLiteral("N"), QStringLiteral("7"));
    parser.addOption(repetitionsOption);
    parser.process(app);
    // toInt() gives 0 for text that is not a number, so "abc", 0 and -3 all lead to one run. The
    // median below needs at least one.
    const int repetitions = std::max(1, parser.value(repetitionsOption).toInt());

    ApplicationConfig config(nullptr);
    // Must come before the profile is fetched: first() may not be called on an empty list.
    config.registerProfileConfigSections(ConfigSections({new BenchSection}));
    Profile* profile = config.profiles().first();

    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    // The result is dropped. One-time costs would otherwise fall on the 6-page runs, which come
    // first, raise their cost per page and make the final ratio look better than it is.
    measure(profile, 6); // warm-up
    double perPage[2] = {0, 0};
    const int sizes[2] = {6, 60};
    for (int s = 0; s < 2; ++s) {
        std::vector<Timing> runs;
        for (int r = 0; r < repetitions; ++r)
            runs.push_back(measure(profile, sizes[s]));
        // Sorted by the sum, so the median is one whole run and its three printed phases belong
        // together; separate medians might come from different runs.
        std::sort(runs.begin(), runs.end(), [](const Timing& a, const Timing& b) { return a.total() < b.total(); });
        // With the default 7 runs this is index 3, the fourth fastest; with an even number it is
        // the slower of the two middle runs.
        const Timing& median = runs.at(runs.size() / 2);
        // As an example, 12 ms for 6 pages are 2 ms per page and 150 ms for 60 pages are 2.5 ms,
        // which gives a ratio of 1.25.
        perPage[s] = median.total() / sizes[s];
        benchmark_output::print(QStringLiteral("%1 pages: build %2 ms, first load %3 ms, first paint %4 ms; %5 ms per page")
                                    .arg(sizes[s])
                                    .arg(median.buildMs, 0, 'f', 2)
                                    .arg(median.loadMs, 0, 'f', 2)
                                    .arg(median.paintMs, 0, 'f', 2)
                                    .arg(perPage[s], 0, 'f', 3));
    }
    // The ratio is only printed: the exit code is 0 even when the target is missed.
    benchmark_output::print(QStringLiteral("per page, 60 against 6: %1x (target: at most 1.5x)")
                                .arg(perPage[1] / perPage[0], 0, 'f', 2));
    return 0;
}

#include "OptionsWidgetBenchmark.moc"
