// The visitor details at 1 000 and 100 000 visitors, with a details window
// open on each tab, a room details view and a visitor list tool tip:
// 1. a visitor-pool event about another visitor, per event, through all of
//    them (goal: under 5 us, within 1.2 times between the two sizes);
// 2. one visitor's general information page rebuilt in a shown pane (goal:
//    under 1 ms);
// 3. a room with ten operators rebuilt in a shown room details view (goal:
//    under 2 ms), and in one hidden after it was shown (a details window on
//    another tab);
// 2a, 3a. the shown page and room updated in place: the visitor's current
//    page changed, or the operators' departments (cells change, the tables
//    stay);
// 4. an update of a 500-page visitor merged into the navigation table
//    (goal: under 1 ms);
// 5. rebuilds as the model causes them: an update of the shown visitor's
//    current page rebuilds the shown page (goal: under 1 ms) and the room
//    it chats in (goal: under 2 ms); the operators' departments changed
//    rebuild the room.
// Figures 1, 4 and 5 are the time with the views minus the same work
// without them; figure 1 is taken at both pool sizes in turns. Figures 2
// and 3 switch the shown view between two visitors or two rooms, so that
// every step makes, sets and lays out a whole new page. Each figure is the
// median of the repetitions.
//
// Run on one core, offscreen:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_visitor_details [--repetitions N]
//   [--visitors N]

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "VisitorViewsFixture.h"

#include "qtaux_gui/MPalette.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "room_details_view/RoomDetailsView.h"
#include "room_details_view/impl/RoomDetailsDialogImpl.h"
#include "room_details_view/impl/RoomDetailsHtmlGenerator.h"
#include "visitor_details_view/VisitorDetailsView.h"
#include "visitor_details_view/VisitorDetailsWindow.h"
#include "visitor_details_view/impl/VisitorDetailsViewImpl.h"
#include "visitor_details_view/impl/VisitorGeneralInfoPane.h"
#include "visitor_list_view/impl/VisitorListToolTip.h"
#include "visitor_navigations_view/VisitorNavigationsView.h"
#include "qtaux_widgets_base/widget_util/TextEditHtml.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace visitor_details_benchmark_cpp {

using namespace visitor_views_fixture;

constexpr qint64 kShownVisitorId = 1;
constexpr qint64 kRoomId = 1;
// The second room and its visitor: the rebuild figures switch between the two.
constexpr qint64 kOtherVisitorId = 3;
constexpr qint64 kOtherRoomId = 2;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QList<WebPage> pagesOf(int count, qint64 lastExit)
{
    QList<WebPage> pages;
    for (int i = 0; i < count; ++i)
        pages.append(WebPage(i, QStringLiteral("https://shop.example/page/%1").arg(i), i * 60000LL,
                             i + 1 == count ? lastExit : (i + 1) * 60000LL));
    return pages;
}

void fill(Model* model, int visitors)
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::darkGreen);
    for (int id = 1; id <= visitors; ++id) {
        VisitorData data;
        data.visitorId = id;
        data.ipAddress = QStringLiteral("203.0.%1.%2").arg(id / 256 % 256).arg(id % 256);
        data.hostName = QStringLiteral("host-%1.example.net").arg(id);
        data.userAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0");
        data.geo = GeoLocationInfo(48.1, 11.6, QStringLiteral("DE"), QStringLiteral("Bavaria"),
                                   QStringLiteral("Munich"), QStringLiteral("80331"), 60, 0, QString(), QString());
        data.userAgentSummary = Visitor::UserAgentSummary(QStringLiteral("Firefox (115.0)"), icon,
                                                          QStringLiteral("Linux"), icon);
        data.customFields = {{QStringLiteral("Order"), QStringLiteral("&lt;b&gt;A-%1&lt;/b&gt;").arg(id)},
                             {QStringLiteral("Contact"), QStringLiteral("visitor%1@example.com").arg(id)}};
        if (id == kShownVisitorId)
            data.pages = pagesOf(500, 500 * 60000LL);
        addVisitor(model, data);
    }
    setOperators(model, 10, QStringLiteral("Sales<br>Support"));
    for (const auto& [roomId, name] :
         {std::pair{kRoomId, QStringLiteral("Anna")}, std::pair{kOtherRoomId, QStringLiteral("Bert")}}) {
        Room* room = addRoom(model, roomId, name);
        QList<TalkerData> talkers{
            {900 + roomId, name, {{QStringLiteral("Order"), QStringLiteral("A-%1").arg(roomId)}}}};
        for (int i = 0; i < 10; ++i)
            talkers.append({100 + i, QStringLiteral("op%1").arg(i + 1), {}});
        setTalkers(room, talkers);
    }
    // Both rooms with their visitor (relate() sets one relation only).
    model->visitorToRoomRelations()->setRelations({{kShownVisitorId, kRoomId}, {kOtherVisitorId, kOtherRoomId}});
}

// Microseconds per event of a pool update about another visitor, sent
// straight to the model's listeners.
double otherVisitorEventMicros(Model* model, int events)
{
    const Visitor other = *model->visitorPool()->visitorByVisitorId(2);
    const VisitorPoolUpdatedModelEvent event({}, {other}, {});
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < events; ++i)
        emit model->modelEvent(event);
    return timer.nsecsElapsed() / 1e3 / events;
}

// Milliseconds per update of the shown visitor's last page through the pool.
double lastPageUpdateMillis(Model* model, int updates)
{
    QElapsedTimer timer;
    qint64 elapsed = 0;
    for (int i = 0; i < updates; ++i) {
        const WebPage page(499, QStringLiteral("https://shop.example/page/499"), 499 * 60000LL,
                           500 * 60000LL + (i + 1) * 1000LL);
        timer.start();
        model->visitorPool()->updateVisitorNavigations(kShownVisitorId, {page});
        elapsed += timer.nsecsElapsed();
    }
    return elapsed / 1e6 / updates;
}

// Milliseconds per step of update(step).
double perStepMillis(const std::function<void(int)>& update, int steps)
{
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < steps; ++step)
        update(step);
    return timer.nsecsElapsed() / 1e6 / steps;
}

// The shown visitor's current page, one of two addresses by the step's parity.
void moveCurrentPage(Model* model, int step)
{
    model->visitorPool()->updateVisitorNavigations(
        kShownVisitorId, {WebPage(500, QStringLiteral("https://shop.example/page/%1").arg(500 + step % 2), 500 * 60000LL, 501 * 60000LL)});
}

void changeDepartments(Model* model, int step)
{
    setOperators(model, 10, step % 2 ? QStringLiteral("Sales") : QStringLiteral("Sales<br>Support"));
}

// A room details view filling a shown host of a details window's size.
RoomDetailsView* createShownRoomView(ViewContext* context, QWidget* host)
{
    auto* view = RoomDetailsView::create(context, 0, host);
    host->resize(760, 560);
    view->resize(760, 560);
    host->show();
    return view;
}

// A details window open on each tab, a room details view and a list tool
// tip: the views every figure runs beside.
struct OpenViews
{
    explicit OpenViews(ViewContext* context)
    {
        for (int tab = 0; tab < 3; ++tab) {
            auto* window = new VisitorDetailsWindow(context, nullptr);
            auto* view = static_cast<visitor_details_view_impl::VisitorDetailsViewImpl*>(window->view());
            tab == 0 ? view->showGeneralInfo() : tab == 1 ? view->showNavigations()
                                                          : view->showRoomDetails();
            window->setVisitor(kShownVisitorId);
            windows.append(window);
        }
        RoomDetailsView::create(context, 0, &roomHost)->setRoom(kRoomId);
        toolTip = std::make_unique<visitor_list_view_impl::VisitorListToolTip>(context, &list);
        QApplication::processEvents();
    }
    ~OpenViews() { qDeleteAll(windows); }

    QList<VisitorDetailsWindow*> windows;
    QWidget roomHost;
    QTableView list;
    std::unique_ptr<visitor_list_view_impl::VisitorListToolTip> toolTip;
};

// Microseconds per event about another visitor at each pool size, with the
// views against without them. The pools are filled first and measured in
// turns, so that the machine's changes of speed meet every size alike.
QList<double> otherEventMicrosInTurns(const QList<int>& sizes, int repetitions)
{
    std::vector<std::unique_ptr<ViewContext>> contexts;
    for (int visitors : sizes) {
        contexts.emplace_back(createViewContext());
        fill(contexts.back()->model(), visitors);
    }
    const auto measureInTurns = [&] {
        std::vector<std::vector<double>> micros(contexts.size());
        for (int r = 0; r < repetitions; ++r) {
            for (std::size_t i = 0; i < contexts.size(); ++i)
                micros[i].push_back(otherVisitorEventMicros(contexts[i]->model(), 2000));
        }
        return micros;
    };
    const std::vector<std::vector<double>> baseline = measureInTurns();
    std::vector<std::unique_ptr<OpenViews>> views;
    for (const auto& context : contexts)
        views.push_back(std::make_unique<OpenViews>(context.get()));
    const std::vector<std::vector<double>> withViews = measureInTurns();
    QList<double> costs;
    for (std::size_t i = 0; i < contexts.size(); ++i)
        costs.append(median(withViews[i]) - median(baseline[i]));
    views.clear(); // before their contexts
    return costs;
}

struct Figures
{
    double generalInfoMillis = 0;
    double generalInfoMadeMillis = 0;
    double roomMillis = 0;
    double roomMadeMillis = 0;
    double hiddenRoomMillis = 0;
    double generalInfoUpdateMillis = 0;
    double roomUpdateMillis = 0;
    double mergeMillis = 0;
    double pageEventMillis = 0;
    double roomPageEventMillis = 0;
    double roomOperatorsEventMillis = 0;
};

Figures measure(int visitors, int repetitions)
{
    // Declared first, so that the views below go before it.
    const std::unique_ptr<ViewContext> contextOwner(createViewContext());
    ViewContext* context = contextOwner.get();
    Model* model = context->model();
    fill(model, visitors);
    Figures figures;
    std::vector<double> generalInfo, generalInfoMade, room, roomMade, hiddenRoom, mergeBase, merge,
        generalInfoUpdate, roomUpdate;

    for (int r = 0; r < repetitions; ++r)
        mergeBase.push_back(lastPageUpdateMillis(model, 20));

    // The navigation table alone, for the merge.
    {
        QWidget host;
        VisitorNavigationsView* table = VisitorNavigationsView::createTableView(context->profile(), model, &host);
        table->setVisitor(kShownVisitorId);
        for (int r = 0; r < repetitions; ++r)
            merge.push_back(lastPageUpdateMillis(model, 20));
    }

    // Rebuilds through the model: each view as a details window shows it,
    // against the same updates without it (before the other views exist).
    std::vector<double> pageUpdates, operatorUpdates, pageEvent, roomPageEvent, roomOperatorsEvent;
    const auto pageUpdate = [model](int step) { moveCurrentPage(model, step); };
    const auto operatorsUpdate = [model](int step) { changeDepartments(model, step); };
    for (int r = 0; r < repetitions; ++r) {
        pageUpdates.push_back(perStepMillis(pageUpdate, 20));
        operatorUpdates.push_back(perStepMillis(operatorsUpdate, 20));
    }
    {
        visitor_details_view_impl::VisitorGeneralInfoPane eventPane(model, nullptr);
        eventPane.resize(760, 560);
        eventPane.setVisitor(kShownVisitorId);
        eventPane.show();
        QApplication::processEvents();
        for (int r = 0; r < repetitions; ++r)
            pageEvent.push_back(perStepMillis(pageUpdate, 20));
    }
    {
        QWidget eventRoomHost;
        createShownRoomView(context, &eventRoomHost)->setRoom(kRoomId);
        QApplication::processEvents();
        for (int r = 0; r < repetitions; ++r) {
            roomPageEvent.push_back(perStepMillis(pageUpdate, 20));
            roomOperatorsEvent.push_back(perStepMillis(operatorsUpdate, 20));
        }
    }
    figures.pageEventMillis = median(pageEvent) - median(pageUpdates);
    figures.roomPageEventMillis = median(roomPageEvent) - median(pageUpdates);
    figures.roomOperatorsEventMillis = median(roomOperatorsEvent) - median(operatorUpdates);

    const OpenViews views(context);

    MPalette* palette = MPalette::defaultPalette();
    const Visitor* shown = model->visitorPool()->visitorByVisitorId(kShownVisitorId);
    auto shownVisitor = [model] { return model->visitorPool()->visitorByVisitorId(kShownVisitorId); };
    const Room* shownRoom = model->roomPool()->roomByRoomId(kRoomId);
    // The pane and the room details view as a details window shows them.
    visitor_details_view_impl::VisitorGeneralInfoPane pane(model, nullptr);
    pane.resize(760, 560);
    pane.show();
    QWidget shownRoomHost;
    RoomDetailsView* shownRoomView = createShownRoomView(context, &shownRoomHost);
    QWidget hiddenRoomHost;
    RoomDetailsView* hiddenRoomView = createShownRoomView(context, &hiddenRoomHost);
    hiddenRoomView->setRoom(kRoomId);
    QApplication::processEvents();
    hiddenRoomView->hide();

    // Two states of the shown visitor's page and of the shown room that
    // differ in some cells only.
    auto* shownRoomImpl = static_cast<room_details_dialog::RoomDetailsDialogImpl*>(shownRoomView);
    shownRoomView->setRoom(kRoomId);
    changeDepartments(model, 0);
    const QString roomBefore = shownRoomImpl->html();
    changeDepartments(model, 1);
    const QString roomAfter = shownRoomImpl->html();
    changeDepartments(model, 0);
    const QString pageBefore = VisitorDetailsView::generalInfoHtml(shownVisitor(), palette);
    model->visitorPool()->updateVisitorNavigations(
        kShownVisitorId, {WebPage(500, QStringLiteral("https://shop.example/page/500"), 500 * 60000LL, 501 * 60000LL)});
    const QString pageAfter = VisitorDetailsView::generalInfoHtml(shownVisitor(), palette);
    if (roomBefore == roomAfter || pageBefore == pageAfter)
        qFatal("The two states of the page or of the room are the same.");
    shown = shownVisitor();
    QApplication::processEvents();
    QElapsedTimer timer;
    for (int r = 0; r < repetitions; ++r) {
        timer.start();
        for (int i = 0; i < 20; ++i)
            pane.setVisitor(i % 2 ? kShownVisitorId : kOtherVisitorId);
        generalInfo.push_back(timer.nsecsElapsed() / 1e6 / 20);

        timer.start();
        for (int i = 0; i < 20; ++i)
            shownRoomView->setRoom(i % 2 ? kRoomId : kOtherRoomId);
        room.push_back(timer.nsecsElapsed() / 1e6 / 20);

        timer.start();
        for (int i = 0; i < 20; ++i)
            hiddenRoomView->setRoom(i % 2 ? kOtherRoomId : kRoomId);
        hiddenRoom.push_back(timer.nsecsElapsed() / 1e6 / 20);

        timer.start();
        for (int i = 0; i < 20; ++i)
            TextEditHtml::replace(&pane, i % 2 ? pageBefore : pageAfter);
        generalInfoUpdate.push_back(timer.nsecsElapsed() / 1e6 / 20);

        timer.start();
        for (int i = 0; i < 20; ++i)
            TextEditHtml::replace(shownRoomImpl->textBrowser(), i % 2 ? roomBefore : roomAfter);
        roomUpdate.push_back(timer.nsecsElapsed() / 1e6 / 20);

        // The texts alone, without the text document.
        timer.start();
        for (int i = 0; i < 20; ++i)
            VisitorDetailsView::generalInfoHtml(shown, palette);
        generalInfoMade.push_back(timer.nsecsElapsed() / 1e6 / 20);
        timer.start();
        for (int i = 0; i < 20; ++i) {
            room_details_dialog::RoomDetailsHtmlGenerator generator(model, palette);
            generator.generateTalkersHtml(shownRoom, false);
            generator.generateTalkersHtml(shownRoom, true);
        }
        roomMade.push_back(timer.nsecsElapsed() / 1e6 / 20);
    }
    figures.generalInfoMillis = median(generalInfo);
    figures.roomMillis = median(room);
    figures.generalInfoMadeMillis = median(generalInfoMade);
    figures.roomMadeMillis = median(roomMade);
    figures.hiddenRoomMillis = median(hiddenRoom);
    figures.generalInfoUpdateMillis = median(generalInfoUpdate);
    figures.roomUpdateMillis = median(roomUpdate);
    figures.mergeMillis = median(merge) - median(mergeBase);
    return figures;
}

} // namespace visitor_details_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace visitor_details_benchmark_cpp;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("repetitions"), QStringLiteral("Runs of each figure."), QStringLiteral("N"),
                      QStringLiteral("9")});
    parser.addOption({QStringLiteral("visitors"), QStringLiteral("Only this pool size (for profiling)."),
                      QStringLiteral("N")});
    parser.process(app);
    QList<int> sizes{1000, 100000};
    if (parser.isSet(QStringLiteral("visitors")))
        sizes = {std::max(3, parser.value(QStringLiteral("visitors")).toInt())};
    const int repetitions = std::max(1, parser.value(QStringLiteral("repetitions")).toInt());

    const BenchmarkHome home(QStringLiteral("OcBenchmarkVisitorDetails"));

    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    const QList<double> otherEventMicros = otherEventMicrosInTurns(sizes, repetitions);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const Figures figures = measure(sizes.at(i), repetitions);
        benchmark_output::print(QStringLiteral("%1 visitors:").arg(sizes.at(i)));
        benchmark_output::print(QStringLiteral("  event about another visitor: %1 us (goal < 5)")
                                    .arg(otherEventMicros.at(i), 0, 'f', 2));
        benchmark_output::print(QStringLiteral("  general info page made: %1 ms, rebuilt in the pane: %2 ms (goal < 1)")
                                    .arg(figures.generalInfoMadeMillis, 0, 'f', 3)
                                    .arg(figures.generalInfoMillis, 0, 'f', 3));
        benchmark_output::print(QStringLiteral("  room with ten operators made: %1 ms, rebuilt in the view: %2 ms (goal < 2)")
                                    .arg(figures.roomMadeMillis, 0, 'f', 3)
                                    .arg(figures.roomMillis, 0, 'f', 3));
        benchmark_output::print(QStringLiteral("  the same room rebuilt in a hidden view (shown before): %1 ms")
                                    .arg(figures.hiddenRoomMillis, 0, 'f', 3));
        benchmark_output::print(QStringLiteral("  updated in place: the page (new current page) %1 ms, "
                                               "the room (operators' departments) %2 ms")
                                    .arg(figures.generalInfoUpdateMillis, 0, 'f', 3)
                                    .arg(figures.roomUpdateMillis, 0, 'f', 3));
        benchmark_output::print(QStringLiteral("  500-page visitor's update merged: %1 ms (goal < 1)")
                                    .arg(figures.mergeMillis, 0, 'f', 3));
        benchmark_output::print(QStringLiteral("  rebuilt for the model's events: the page for a new current page %1 ms "
                                               "(goal < 1); the room for it %2 ms, for the operators' "
                                               "departments %3 ms (goal < 2)")
                                    .arg(figures.pageEventMillis, 0, 'f', 3)
                                    .arg(figures.roomPageEventMillis, 0, 'f', 3)
                                    .arg(figures.roomOperatorsEventMillis, 0, 'f', 3));
    }
    if (sizes.size() < 2)
        return 0;
    benchmark_output::print(QStringLiteral("event cost at 100 000 against 1 000: %1 (goal within 1.2)")
                                .arg(otherEventMicros.at(1) / std::max(0.001, otherEventMicros.at(0)), 0, 'f', 2));
    return 0;
}
