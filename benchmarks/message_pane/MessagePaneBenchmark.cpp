// The message pane's speed and memory goals, for rooms of 100, 1 000 and
// 10 000 plain messages, each figure from the model event (or the user's
// action) to the painted pane:
// - a new pane shown at its bottom, and the longest stall of the GUI thread
//   until every message's height is known;
// - a new message at the end; an update and a deletion in the middle;
// - a width change; a page of scrolling, after an idle turn of the event
//   loop (as between two key presses) and back to back;
// - Select All then Copy, and "Copy chat text";
// - the heap the pane holds beyond the model's, per message.
//
// Run offscreen on one core:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_message_pane

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "ModelFixture.h"
#include "ViewTestNetwork.h"
#include "config/Config.h"
#include "text_message_pane/impl/TextMessagePaneImpl.h"
#include "text_message_pane/impl/TextMessageWidgets.h"
#include "text_message_pane/impl/TextMessageWidgetsContextMenu.h"
#include "text_message_pane/impl/TextMessageWidgetsScrollArea.h"
#include "text_message_pane/impl/TextMessageWidgetsSelectionEngine.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <malloc.h>

using benchmark_output::print;
using benchmark_output::threadCpuNs;
using namespace text_message_pane_impl;

namespace message_pane_benchmark_cpp {

// Keeps the longest event delivered on the GUI thread while watching.
class StallWatchingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    // Qt calls this for the events it delivers. Only the outermost one is timed while m_watching
    // is set: an event sent from inside a handler finds m_depth at 1 and passes straight through,
    // so its time counts towards the event that caused it and is not recorded twice.
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_watching || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer timer;
        timer.start();
        const int type = event->type();
        const bool result = QApplication::notify(receiver, event);
        if (timer.nsecsElapsed() > m_longestNs) {
            m_longestNs = timer.nsecsElapsed();
            m_longest = QStringLiteral("event %1 to %2").arg(type).arg(QLatin1String(receiver->metaObject()->className()));
        }
        --m_depth;
        return result;
    }

    // measure() sets this just before it creates the pane and clears it once all heights are
    // known. Code that runs outside event delivery, such as the pane's constructor, does not count
    // as a stall.
    bool m_watching = false;
    int m_depth = 0;
    qint64 m_longestNs = 0;
    QString m_longest;
};

// The cast holds because main() creates a StallWatchingApplication as the program's application
// object before it calls measure().
StallWatchingApplication* app()
{
    return static_cast<StallWatchingApplication*>(qApp);
}

// Turns nanoseconds into milliseconds with two decimals: 1234567 gives "1.23 ms".
QString ms(qint64 ns)
{
    return QString::number(double(ns) / 1e6, 'f', 2) + QStringLiteral(" ms");
}

// Wall and processor time of one run.
struct Cost
{
    qint64 m_wallNs = 0;
    qint64 m_cpuNs = 0;
};

QString ms(const Cost& cost)
{
    return ms(cost.m_wallNs) + QStringLiteral(" (CPU ") + ms(cost.m_cpuNs) + QLatin1Char(')');
}

// Counts the bytes in allocated chunks, not the memory the process holds, so pages that malloc
// keeps for reuse do not distort the difference between two calls.
size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// The author changes with every multiple of four, so the room holds runs of messages by the same
// author: ids 1 to 3 belong to 500, 4 to 7 to 501, 8 to 11 to 500 again.
TextMessage visitorMessage(qint64 id, qint64 created)
{
    const qint64 author = 500 + (id / 4) % 2;
    return TextMessage(id, 1, author, created, 0, 100 + id, QStringLiteral("Visitor %1").arg(author), 0,
                       QStringLiteral("Plain message number %1, a line of ordinary chat text").arg(id), QString(),
                       TextMessageType::Visitor, 0);
}

// Runs the action, lets posted events through and paints the host window.
template <typename Action>
Cost timed(Action action)
{
    const qint64 cpu = threadCpuNs();
    QElapsedTimer timer;
    timer.start();
    action();
    // Braced values are evaluated from left to right, so the wall clock is read first. The
    // processor interval encloses the wall interval, and a busy action may show slightly more CPU
    // than wall time.
    return {timer.nsecsElapsed(), threadCpuNs() - cpu};
}

template <typename Action>
Cost toPainted(QWidget* window, Action action)
{
    // Posted events go out before the repaint so that layout requests queued by the action take
    // effect in the painted result. repaint() paints at once instead of waiting for the event
    // loop. Work that the action leaves to a timer is not part of the figure.
    return timed([&] {
        action();
        QCoreApplication::sendPostedEvents();
        window->repaint();
    });
}

struct Figures
{
    qint64 m_shownNs = 0;
    qint64 m_stallNs = 0;
    QString m_stallWhere;
    // Counted from the same start as m_shownNs, so it includes that time.
    qint64 m_allHeightsNs = 0;
    // This and the other Cost fields hold wall and processor time together, although their names
    // end in Ns.
    Cost m_newMessageNs;
    Cost m_updateNs;
    Cost m_deleteNs;
    Cost m_widthNs;
    Cost m_pageNs;
    Cost m_pageBackToBackNs;
    Cost m_copyAllNs;
    Cost m_chatTextNs;
    double m_bytesPerMessage = 0;
};

// The run of median wall time among five runs of the action.
template <typename Action>
Cost median(Action action)
{
    QList<Cost> runs;
    // The action gets the run's number, so that it can pick another message or another width each
    // time.
    for (int i = 0; i < 5; ++i)
        runs.append(action(i));
    std::sort(runs.begin(), runs.end(), [](const Cost& a, const Cost& b) { return a.m_wallNs < b.m_wallNs; });
    // The CPU time comes from this same run, so it need not be the median of the five CPU times.
    return runs.at(2);
}

Figures measure(int count)
{
    Figures figures;
    ViewContext context(
        Config::instance()->profiles().first(),
        &ViewTestNetwork::make,
        nullptr);
    context.model()->onStartOperatorConsoleStateLoading(7, 1, QString(), QString(), false);
    Room* room = model_fixture::addRoom(context.model(), 1);
    TextMessagePool* pool = room->textMessagePool();
    const qint64 start = 1700000000000;
    // Messages are 20 seconds apart; 10 000 of them span about 55 hours.
    for (int i = 1; i <= count; ++i)
        pool->addTextMessage(visitorMessage(i, start + i * 20000));

    QWidget window;
    window.resize(700, 800);
    window.show();
    QCoreApplication::processEvents();
    // Taken after the model is filled and the empty window is shown, so that neither counts as the
    // pane's heap.
    const size_t heapBefore = heapInUse();

    // A new pane, shown at its bottom.
    app()->m_longestNs = 0;
    app()->m_watching = true;
    QElapsedTimer timer;
    timer.start();
    auto* pane = static_cast<TextMessagePaneImpl*>(TextMessagePane::create(1, &context, &window));
    pane->setGeometry(window.rect());
    pane->show();
    QCoreApplication::sendPostedEvents();
    window.repaint();
    figures.m_shownNs = timer.nsecsElapsed();
    TextMessageWidgets* list = pane->scrollArea()->textMessageWidgets();
    QScrollBar* bar = pane->scrollArea()->verticalScrollBar();
    if (bar->value() != bar->maximum())
        print(QStringLiteral("  (not at the bottom after showing)"));
    // Each turn sleeps until an event arrives instead of spinning. The loop ends only when the
    // list reports all heights known, so the remaining measuring has to be driven by the event
    // loop.
    while (!list->allHeightsKnown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figures.m_allHeightsNs = timer.nsecsElapsed();
    app()->m_watching = false;
    figures.m_stallNs = app()->m_longestNs;
    figures.m_stallWhere = app()->m_longest;
    // Both sizes become double before the subtraction, because size_t would wrap if the heap had
    // shrunk. The field holds the total until the next line divides it.
    figures.m_bytesPerMessage = double(heapInUse()) - double(heapBefore);
    figures.m_bytesPerMessage /= count;

    // New ids go on after the last one, so each run appends a different message: 101 to 105 for a
    // room of 100.
    qint64 nextId = count + 1;
    figures.m_newMessageNs = median([&](int) {
        const qint64 id = nextId++;
        return toPainted(&window, [&] { pool->addTextMessage(visitorMessage(id, start + id * 20000)); });
    });
    figures.m_updateNs = median([&](int run) {
        // Five neighbouring messages are edited, ids 50 to 54 in a room of 100. Id, author and
        // creation time are kept.
        TextMessage message = visitorMessage(count / 2 + run, start + (count / 2 + run) * 20000);
        message = TextMessage(message.textMessageId(), 1, message.messageAuthorId(), message.createdUtcMillis(),
                              start + count * 30000, message.originatorSessionId(), message.originatorNickName(), 0,
                              QStringLiteral("Edited message text"), QString(), TextMessageType::Visitor, 0);
        return toPainted(&window, [&] { pool->updateTextMessage(message); });
    });
    figures.m_deleteNs = median([&](int run) {
        // Each run removes another existing message, ids 33 to 37 in a room of 100, clear of those
        // just edited. The five deletions offset the five additions above.
        return toPainted(&window, [&] { pool->removeTextMessageByTextMessageId(count / 3 + run); });
    });
    figures.m_widthNs = median([&](int run) {
        // The pane starts 700 wide, so beginning with 660 makes every run a real change: 660, 700,
        // 660, 700, 660.
        return toPainted(&window, [&] { pane->resize(run % 2 ? 700 : 660, pane->height()); });
    });
    figures.m_pageNs = median([&](int) {
        // This idle turn is outside the timed part; it lets the pane finish work it has waiting
        // before the next page.
        QCoreApplication::processEvents();
        return toPainted(&window, [&] { bar->setValue(bar->value() - bar->pageStep()); });
    });
    // Without the idle turn, each page starts right after the last paint.
    figures.m_pageBackToBackNs = median([&](int) {
        return toPainted(&window, [&] { bar->setValue(bar->value() - bar->pageStep()); });
    });
    figures.m_copyAllNs = median([&](int) {
        // Uses timed() and not toPainted(), so painting the selection is not included.
        return timed([&] {
            list->selectionEngine()->selectAll();
            list->selectionEngine()->copySelection();
        });
    });
    figures.m_chatTextNs = median([&](int) {
        return timed([&] { QApplication::clipboard()->setText(TextMessageWidgetsContextMenu::chatText(list)); });
    });
    // The pane is deleted while the window and the context it was created with still exist.
    delete pane;
    return figures;
}

} // namespace message_pane_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace message_pane_benchmark_cpp;
    StallWatchingApplication application(argc, argv);
    const BenchmarkHome home(QStringLiteral("OcBenchmarkMessagePane"));
    print(QStringLiteral("load average before: ") + benchmark_output::loadAverage());

    QMap<int, Figures> all;
    // The ratios after the loop look up 100, 1000 and 10000, so these counts must stay in the
    // list: operator[] of QMap would insert empty figures for a missing one.
    for (int count : {100, 1000, 10000}) {
        const Figures f = measure(count);
        all.insert(count, f);
        print(QStringLiteral("%1 messages:").arg(count));
        print(QStringLiteral("  new pane shown at its bottom: %1; all heights known after %2, longest stall %3")
                  .arg(ms(f.m_shownNs), ms(f.m_allHeightsNs), ms(f.m_stallNs) + QStringLiteral(" (") + f.m_stallWhere + QLatin1Char(')')));
        print(QStringLiteral("  new message: %1; update in the middle: %2; deletion in the middle: %3")
                  .arg(ms(f.m_newMessageNs), ms(f.m_updateNs), ms(f.m_deleteNs)));
        print(QStringLiteral("  width change: %1; page of scrolling: %2, back to back %3")
                  .arg(ms(f.m_widthNs), ms(f.m_pageNs), ms(f.m_pageBackToBackNs)));
        print(QStringLiteral("  Select All then Copy: %1; Copy chat text: %2")
                  .arg(ms(f.m_copyAllNs), ms(f.m_chatTextNs)));
        print(QStringLiteral("  heap of the pane: %1 bytes per message").arg(f.m_bytesPerMessage, 0, 'f', 0));
    }
    // A ratio near 1 means the cost does not grow with the room: 1.2 ms against 0.8 ms prints
    // 1.50.
    print(QStringLiteral("new message at 10 000 / at 100: %1 (CPU %2)")
              .arg(double(all[10000].m_newMessageNs.m_wallNs) / double(all[100].m_newMessageNs.m_wallNs), 0, 'f', 2)
              .arg(double(all[10000].m_newMessageNs.m_cpuNs) / double(all[100].m_newMessageNs.m_cpuNs), 0, 'f', 2));
    print(QStringLiteral("heap per message at 10 000 / at 1 000: %1")
              .arg(all[10000].m_bytesPerMessage / all[1000].m_bytesPerMessage, 0, 'f', 2));
    print(QStringLiteral("load average after: ") + benchmark_output::loadAverage());
    return 0;
}
