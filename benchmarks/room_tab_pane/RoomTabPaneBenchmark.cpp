// Cost of the room tab pane on a busy account: N talker and N monitored rooms
// of 50 messages each, for N = 100 and N = 1000. Prints the cost in the pane
// of one model event of each kind (room created and deleted, relation and
// status changed, message created with the ordering option off and on), the
// rebuild on a permission change, one blink step with 100 calling rooms and
// the resident memory per tab. The cost per event at 1000 rooms should stay
// within 12 times that at 100 rooms.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_room_tab_pane
// It uses a settings store of its own (Qt's test mode of the standard paths).

#include "BenchmarkHeap.h"
#include "BenchmarkOutput.h"
#include "FakeActionSets.h"

#include "room_tab_pane/RoomTabPane.h"
#include "room_tab_pane/impl/AcceptCallButton.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/RoomTabPaneConfig.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace room_tab_pane_benchmark_cpp {

using benchmark_heap::residentBytes;
using benchmark_output::print;

// Changes one option and saves the whole config object back to the profile. The setting stays in
// the profile after the caller returns, so measure() puts it back to off at its end. Events are
// processed here so that work posted by the save is not charged to the next timed step.
void setOrdering(Profile* profile, bool on)
{
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile);
    config.setShowChatRoomsWithNewIncomingMessagesAtTheTop(on);
    config.saveTo(profile);
    QCoreApplication::processEvents();
}

// Milliseconds per call of step, over repetitions calls, events processed after each.
double perCall(int repetitions, const std::function<void(int)>& step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repetitions; ++i) {
        step(i);
        // Only DeferredDelete events are delivered, for every receiver in this thread, so the time
        // includes destroying objects released with deleteLater(). Other posted events stay queued
        // until something calls processEvents().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Nanoseconds to milliseconds, then the mean: 40 000 000 ns over 20 calls gives 2 ms.
    return timer.nsecsElapsed() / 1e6 / repetitions;
}

// The results of one measure() run. The keys of perEvent are the printed labels, and run() uses
// them to pair the small run with the large one; being a QMap, it lists them alphabetically, not
// in the order measured.
struct Figures
{
    QMap<QString, double> perEvent;
    double rebuildMs = 0;
    double bytesPerTab = 0;
};

// Fills a fresh model, shows a pane on it and then times the events one kind after another on that
// same pane. The order matters: later steps work on the rooms as the earlier ones left them, and
// the permission is withdrawn last because that changes the whole pane.
Figures measure(int roomsPerRelation)
{
    Profile* profile = Config::instance()->profiles().first();
    setOrdering(profile, false);
    std::unique_ptr<ViewContext> viewContext(fake_action_sets::createViewContext(profile));
    Model* model = viewContext->model();
    // Granted before the rooms exist, so that withdrawing it at the end is a real change.
    model->myOperatorPermissions()->setMonitorChats(true);
    qint64 messageId = 0;
    // Message ids come from one counter shared by all rooms, so they are unique within the run.
    auto addMessage = [&](Room* room, qint64 at, qint64 author) {
        room->textMessagePool()->addTextMessage(TextMessage(++messageId, room->roomId(), author, at, 0, author * 10,
                                                            QStringLiteral("Ann"), 0, QStringLiteral("hello there"),
                                                            QString(), TextMessageType::Visitor, 0));
    };
    // Odd ids become talker rooms and even ids monitored ones; with 100 per relation the ids run
    // from 1 to 200. The steps below pick rooms by this parity.
    for (int i = 0; i < 2 * roomsPerRelation; ++i) {
        const qint64 id = i + 1;
        model->roomPool()->createOrUpdateRoom(id, i % 2 == 0 ? RoomRelationType::Talker : RoomRelationType::Monitor,
                                              QStringLiteral("room %1").arg(id), QString(), RoomStatus::Regular,
                                              QString(), true);
        Room* room = model->roomPool()->roomByRoomId(id);
        // Times are 1000 apart within a room and shifted by the room's index, so rooms interleave
        // and no two messages share a time as long as there are at most 1000 rooms; authors
        // alternate between 7 and 0.
        for (int m = 0; m < 50; ++m)
            addMessage(room, 1000 * m + i, m % 2 == 0 ? 7 : 0);
    }
    // The baseline is taken after the model is filled, so rooms and messages do not count towards
    // the memory per tab. The window and its layout do, spread over all the tabs.
    const qint64 before = residentBytes();
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(RoomTabPane::create(viewContext.get(), window.get()));
    window->resize(260, 800);
    window->show();
    QCoreApplication::processEvents();
    Figures figures;
    figures.bytesPerTab = double(residentBytes() - before) / (2 * roomsPerRelation);

    const int repetitions = 20;
    // Far above the ids in use, which end at 2000 in the larger run, so each creation adds a new
    // room.
    qint64 extraId = 1000000;
    figures.perEvent["room created"] = perCall(repetitions, [&](int) {
        model->roomPool()->createOrUpdateRoom(++extraId, RoomRelationType::Talker, QStringLiteral("x"), QString(),
                                              RoomStatus::Regular, QString(), true);
    });
    // Deletes what the previous step created, newest first: 1000020 down to 1000001. The room
    // count is then back at its starting value.
    figures.perEvent["room deleted"] = perCall(repetitions, [&](int) { model->roomPool()->deleteRoom(extraId--); });
    // Takes ids 1, 3, ... 39, all talker rooms until now, so each call is a real change.
    figures.perEvent["relation changed"] = perCall(repetitions, [&](int i) {
        model->roomPool()->roomByRoomId(2 * i + 1)->setRelationType(RoomRelationType::Monitor);
    });
    // Takes ids 2, 4, ... 40, the monitored rooms, which have been Regular so far.
    figures.perEvent["status changed"] = perCall(repetitions, [&](int i) {
        model->roomPool()->roomByRoomId(2 * i + 2)->setStatus(RoomStatus::VisitorCalling);
    });
    // Later than every seeded message, the last of which is below 51 000, so each message added
    // from here on is the newest in the model.
    qint64 now = 10000000;
    figures.perEvent["message created, option off"] = perCall(repetitions, [&](int i) {
        addMessage(model->roomPool()->roomByRoomId(2 * roomsPerRelation - 2 * i), ++now, 7);
    });
    setOrdering(profile, true);
    // The same twenty rooms in the same order as with the option off (200, 198, ... 162 in the
    // small run), so the two figures can be compared.
    figures.perEvent["message created, option on"] = perCall(repetitions, [&](int i) {
        addMessage(model->roomPool()->roomByRoomId(2 * roomsPerRelation - 2 * i), ++now, 7);
    });
    // Timed once rather than through perCall(), since a second withdrawal would change nothing.
    // The deferred deletions are delivered inside the timed span, so removing old widgets counts.
    QElapsedTimer timer;
    timer.start();
    model->myOperatorPermissions()->setMonitorChats(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    figures.rebuildMs = timer.nsecsElapsed() / 1e6;
    // The window goes before the option is switched back, so the pane does not react to that
    // change, and before the view context it was created with.
    window.reset();
    setOrdering(profile, false);
    return figures;
}

// Calls blink() directly on the shared style instance instead of waiting for a timer. Unlike the
// events in measure(), each step runs processEvents() inside the timed span, so the updates it
// causes are counted too.
double blinkStepMs()
{
    Profile* profile = Config::instance()->profiles().first();
    std::unique_ptr<ViewContext> viewContext(fake_action_sets::createViewContext(profile));
    for (int i = 1; i <= 100; ++i)
        viewContext->model()->roomPool()->createOrUpdateRoom(i, RoomRelationType::Talker, QStringLiteral("call"),
                                                             QString(), RoomStatus::VisitorCalling, QString(), true);
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(RoomTabPane::create(viewContext.get(), window.get()));
    window->resize(260, 800);
    window->show();
    QCoreApplication::processEvents();
    auto* style = room_tab_pane_impl::AcceptCallButtonBlinkStyle::instance();
    return perCall(50, [style](int) {
        style->blink();
        QCoreApplication::processEvents();
    });
}

int run(int argc, char** argv)
{
    // Has to come before the first use of Config::instance(), which measure() makes, so that
    // standard paths already point to the test locations.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("OcBenchmarks"));
    QCoreApplication::setApplicationName(QStringLiteral("oc_bench_room_tab_pane"));
    print(QStringLiteral("Room tab pane, load average %1").arg(benchmark_output::loadAverage()));
    const Figures small = measure(100);
    const Figures large = measure(1000);
    for (auto it = small.perEvent.cbegin(); it != small.perEvent.cend(); ++it) {
        const double big = large.perEvent.value(it.key());
        print(QStringLiteral("%1: %2 ms at 100 rooms, %3 ms at 1000 rooms (x%4)")
                  .arg(it.key())
                  .arg(it.value(), 0, 'f', 3)
                  .arg(big, 0, 'f', 3)
                  .arg(big / std::max(it.value(), 1e-6), 0, 'f', 1));
    }
    print(QStringLiteral("rebuild on a permission change: %1 ms at 2 x 100 rooms, %2 ms at 2 x 1000 rooms")
              .arg(small.rebuildMs, 0, 'f', 1)
              .arg(large.rebuildMs, 0, 'f', 1));
    print(QStringLiteral("blink step with 100 calling rooms: %1 ms").arg(blinkStepMs(), 0, 'f', 3));
    print(QStringLiteral("resident memory per tab: %1 KB").arg(large.bytesPerTab / 1024, 0, 'f', 1));
    return 0;
}

} // namespace room_tab_pane_benchmark_cpp

int main(int argc, char** argv)
{
    return room_tab_pane_benchmark_cpp::run(argc, argv);
}
