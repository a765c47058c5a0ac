// Time per item of the model's pools at 1 000, 10 000 and 100 000 items: a
// pool whose work per item grows with its size shows it here as a growing
// time per item. Each operation runs on a fresh model with one receiver of
// the model's announcements (as the views listen to them).
//
// Run on one core, with the program built with optimisation:
//   taskset -c 7 build/benchmarks/oc_bench_pool_scaling [--sizes 1000,10000,100000] [--only text]
//       [--cold-heap] [--repetitions N]
// Before measuring, the heap is given 1.5 GiB of mapped memory (see
// warmHeap); --cold-heap leaves that out.

#include "BenchmarkHeap.h"
#include "BenchmarkOutput.h"
#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "model_core/model_events/ModelEvent.h"
#include "stand_in/ChatServerWire.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace pool_scaling_benchmark_cpp {

using benchmark_output::print;

// Discards whatever Qt logs, so that writing log lines does not enter the measured times. Qt
// warnings from this program are lost as well; the results go out through benchmark_output::print.
void dropMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// A model as a login has it, with a receiver of its announcements.
struct Fixture
{
    // Brings the model to the state in which operations() expects it: visitor monitoring on, the
    // console's state loaded and room 1 present. Room 1 is created between the start and the end
    // of the state loading, so these calls must keep their order.
    Fixture()
        : handler(&model, nullptr, nullptr, nullptr)
    {
        // Announcements have a cost only if somebody receives them, so a minimal receiver counts
        // them. It captures this, so a fixture has to stay where it was built; with the model as
        // context, the connection ends with the model.
        QObject::connect(&model, &Model::modelEvent, &model, [this](const ModelEvent&) { ++modelEvents; });
        model.visitorPool()->setVisitorMonitoringOn();
        model.onStartOperatorConsoleStateLoading(77, 1000, QStringLiteral("Agent"), QStringLiteral("ft"), true);
        model.roomPool()->createOrUpdateRoom(1, RoomRelationType::Talker, QStringLiteral("Room"), QString(),
                                             RoomStatus::Regular, QStringLiteral("ft-1"), false);
        model.roomPool()->onEndRoomStateLoading();
    }

    // Room 1 comes from the constructor, and the result of the lookup is used without a check.
    // Operations call this for each message, so the room lookup is part of their time per item.
    TextMessagePool* messages() const { return model.roomPool()->roomByRoomId(1)->textMessagePool(); }

    // Declared before the handler, which holds on to its address: the model is built first and
    // destroyed last.
    Model model;
    ChatServerEventHandler handler;
    qint64 modelEvents = 0;
};

// Only the id, the presence and the page vary; all other fields are the same for every visitor, so
// the work per visitor does not depend on its data. The id also makes the second text distinct,
// "s5" for visitor 5.
VisitorSnapshot snapshot(qint64 visitorId, int presence, int pageIndex)
{
    return VisitorSnapshot(visitorId, presence, QStringLiteral("s%1").arg(visitorId),
                           QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Firefox/121.0"),
                           QStringLiteral("203.0.113.7"), QStringLiteral("host.example.net"),
                           QStringLiteral("https://www.example.org/"),
                           {WebPage(pageIndex, QStringLiteral("https://shop.example.com/p/%1").arg(pageIndex),
                                    1700000000000LL, 1700000060000LL)},
                           VisitorCustomFields(),
                           GeoLocationInfo(48.1, 11.5, QStringLiteral("DE"), QStringLiteral("Bavaria"),
                                           QStringLiteral("Munich"), QStringLiteral("80331"), 60, 0,
                                           QStringLiteral("Example Telecom"), QStringLiteral("example.net")),
                           1700000000000LL);
}

// The time grows with the id (message 5 is 5 later than the base value), so order by id and order
// by time agree. Fresh messages have modCount 1; the update operation passes 2 for a newer state.
TextMessage message(qint64 id, int modCount = 1, const QString& text = QStringLiteral("Hello, how can I help?"))
{
    return TextMessage(id, 1, 0, 1700000000000LL + id, 0, 2000, QStringLiteral("Visitor"), 1700000000000LL, text,
                       QString(), TextMessageType::Visitor, modCount);
}

// The company state of n operators, from the first number on; every
// hundredth of them away instead of online when changed is set.
QString companyStateArgs(int n, bool changed)
{
    // The head of the list is the number of operators and then "9", which is also how many strings
    // the loop adds for each operator. If the loop gains or loses a string, check this value too.
    QStringList args{QString::number(n), QStringLiteral("9")};
    for (int i = 0; i < n; ++i) {
        // Operators are numbered from 1, so i = 0 gives operator 1 with 10000 as its second value.
        // The same n yields the same operators in every call, which lets a second event meet
        // operators already known.
        const QString number = QString::number(i + 1);
        // The last string is the one that changed affects: it becomes "3" for i = 0, 100, 200 and
        // so on. With 1000 operators that makes ten, namely 1, 101, up to 901.
        args << number << QString::number(10000 + i) << QStringLiteral("agent") + number
             << QStringLiteral("Agent ") + number << QStringLiteral("Agent Number ") + number
             << QStringLiteral("agent") + number + QStringLiteral("@example.com") << QStringLiteral("Support")
             << QStringLiteral("1") << ((changed && i % 100 == 0) ? QStringLiteral("3") : QStringLiteral("1"));
    }
    return ChatServerWire::argsString(args);
}

// Ids 1..n in the order a chat sees them when some messages come late: each
// block of 64 in random order.
QList<qint64> lateArrivalOrder(int n, std::mt19937& random)
{
    // The generator is taken by reference and advances with each shuffle, so the blocks get
    // different orders.
    QList<qint64> ids;
    for (qint64 id = 1; id <= n; ++id)
        ids << id;
    // For n = 100 the blocks are ids 1 to 64 and 65 to 100; qMin keeps the end of the last,
    // shorter block inside the list. No id leaves its block, so a message comes at most 63 places
    // late.
    for (qsizetype block = 0; block < ids.size(); block += 64)
        std::shuffle(ids.begin() + block, ids.begin() + qMin<qsizetype>(block + 64, ids.size()), random);
    return ids;
}

// One measured operation: prepare (not timed) builds the fixture's state,
// run does n items of the operation.
struct Operation
{
    // Printed in the table and searched by --only, with upper and lower case told apart.
    QString name;
    std::function<void(Fixture&, int n, std::mt19937&)> prepare;
    // Has to do n items, since main() divides the measured time by n.
    std::function<void(Fixture&, int n, std::mt19937&)> run;
    // When false, the operation is still measured, and its line is marked as being for
    // information.
    bool isChatPattern = true;
};

// Builds the table of operations in the order of printing. The fill functions serve twice: as the
// timed work where growth itself is measured, and as the untimed preparation where existing
// entries are updated or deleted.
QList<Operation> operations()
{
    // With no preparation, the pool grows during the timed part, so the time per item is an
    // average over all fill levels up to n.
    const auto nothing = [](Fixture&, int, std::mt19937&) {};
    // Ids rise from 1, so each message belongs at the end.
    const auto fillMessages = [](Fixture& fixture, int n, std::mt19937&) {
        for (qint64 id = 1; id <= n; ++id)
            fixture.messages()->addTextMessage(message(id));
    };
    // Visitors get the ids 1 to n without gaps; the update operations rely on this when they draw
    // an id at random.
    const auto loadVisitors = [](Fixture& fixture, int n, std::mt19937&) {
        for (int i = 0; i < n; ++i)
            fixture.model.visitorPool()->addOrUpdateVisitor(snapshot(i + 1, 1, 1));
    };
    QList<Operation> list;
    list << Operation{QStringLiteral("visitors loaded"), nothing, loadVisitors};
    list << Operation{QStringLiteral("visitors updated"), loadVisitors, [](Fixture& fixture, int n, std::mt19937& random) {
                          // 1 + random() % n lies between 1 and n, so a loaded visitor is always
                          // hit and none is added. Presence alternates between 1 and 2 and the
                          // page runs through 1, 2 and 3, so the updates carry varying values.
                          for (int i = 0; i < n; ++i)
                              fixture.model.visitorPool()->addOrUpdateVisitor(
                                  snapshot(1 + random() % n, 1 + i % 2, 1 + i % 3));
                      }};
    list << Operation{QStringLiteral("page histories updated"), loadVisitors,
                      [](Fixture& fixture, int n, std::mt19937& random) {
                          // The page numbers run from 2 to 21 and so never equal page 1, which the
                          // visitors were loaded with.
                          for (int i = 0; i < n; ++i)
                              fixture.model.visitorPool()->updateVisitorNavigations(
                                  1 + random() % n, {WebPage(2 + i % 20, QStringLiteral("https://shop.example.com/"), 1700000000000LL + i, 1700000001000LL + i)});
                      }};
    list << Operation{QStringLiteral("messages appended"), nothing, fillMessages};
    list << Operation{QStringLiteral("messages inserted out of order (up to 63 late)"), nothing,
                      [](Fixture& fixture, int n, std::mt19937& random) {
                          // The order is drawn inside the timed part; its share per item is small
                          // and does not grow with n.
                          for (qint64 id : lateArrivalOrder(n, random))
                              fixture.messages()->addTextMessage(message(id));
                      }};
    list << Operation{QStringLiteral("message updates (any message)"), fillMessages,
                      [](Fixture& fixture, int n, std::mt19937& random) {
                          // A message may be drawn more than once; its later updates then carry
                          // the same modCount 2 and the same text as the first.
                          for (int i = 0; i < n; ++i)
                              fixture.messages()->updateTextMessage(message(1 + random() % n, 2, QStringLiteral("edited")));
                      }};
    list << Operation{QStringLiteral("message deletes (among the 64 newest)"), fillMessages,
                      [](Fixture& fixture, int n, std::mt19937& random) {
                          // As many deletes as messages were filled in, so the list shrinks from n
                          // to nothing and is never empty when a round begins.
                          for (int i = 0; i < n; ++i) {
                              const TextMessageList& messages = fixture.messages()->textMessages();
                              // Near the end fewer than 64 messages are left. With 1000 messages
                              // the index lies between 936 and 999; with 10 left, between 0 and 9.
                              const qsizetype newest = qMin<qsizetype>(64, messages.size());
                              fixture.messages()->removeTextMessageByTextMessageId(
                                  messages.at(messages.size() - 1 - random() % newest).textMessageId());
                          }
                      }};
    list << Operation{QStringLiteral("rooms created"), nothing, [](Fixture& fixture, int n, std::mt19937&) {
                          // The ids start at 100 to stay clear of room 1 from the fixture, so each
                          // call creates a room and updates none.
                          for (int i = 0; i < n; ++i)
                              fixture.model.roomPool()->createOrUpdateRoom(
                                  100 + i, RoomRelationType::Talker, QStringLiteral("Room %1").arg(i), QString(),
                                  RoomStatus::Regular, QStringLiteral("ft"), false);
                      }};
    list << Operation{QStringLiteral("display events"), nothing, [](Fixture& fixture, int n, std::mt19937&) {
                          for (int i = 0; i < n; ++i)
                              fixture.model.displayEventList()->addInfo(QStringLiteral("Operator Agent is now Away"));
                      }};
    list << Operation{QStringLiteral("company state, new operators (per operator)"), nothing,
                      [](Fixture& fixture, int n, std::mt19937&) {
                          // One event carries all n operators, and the time divided by n is the
                          // cost per operator. Building the argument string is timed with it.
                          fixture.handler.onChatServerEvent(QStringLiteral("ServerCompanyStateChangedEvent"),
                                                            companyStateArgs(n, false));
                      }};
    list << Operation{QStringLiteral("company state, known operators (per operator)"),
                      [](Fixture& fixture, int n, std::mt19937&) {
                          // The untimed first event makes the operators known; the timed second
                          // one names the same operators, with one in a hundred changed.
                          fixture.handler.onChatServerEvent(QStringLiteral("ServerCompanyStateChangedEvent"),
                                                            companyStateArgs(n, false));
                      },
                      [](Fixture& fixture, int n, std::mt19937&) {
                          fixture.handler.onChatServerEvent(QStringLiteral("ServerCompanyStateChangedEvent"),
                                                            companyStateArgs(n, true));
                      }};
    // The contrast to the deletes among the newest: a place anywhere in the list has half of it
    // behind it on average, and moving that part makes the time per item grow with the size. For
    // this reason it is not counted as a chat pattern.
    list << Operation{QStringLiteral("message deletes at random places (moves the tail)"), fillMessages,
                      [](Fixture& fixture, int n, std::mt19937& random) {
                          for (int i = 0; i < n; ++i) {
                              const TextMessageList& messages = fixture.messages()->textMessages();
                              fixture.messages()->removeTextMessageByTextMessageId(
                                  messages.at(random() % messages.size()).textMessageId());
                          }
                      },
                      false};
    return list;
}

} // namespace pool_scaling_benchmark_cpp

using namespace benchmark_output;
int main(int argc, char** argv)
{
    using namespace pool_scaling_benchmark_cpp;
    // Installed before the application object, so that messages from its start are dropped as
    // well.
    qInstallMessageHandler(dropMessages);
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Time per item of the model's pools at growing sizes."));
    parser.addHelpOption();
    const QCommandLineOption sizesOption(QStringLiteral("sizes"), QStringLiteral("Pool sizes, comma-separated."),
                                         QStringLiteral("sizes"), QStringLiteral("1000,10000,100000"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("Only the operations whose name holds this text."),
                                        QStringLiteral("text"));
    const QCommandLineOption coldHeapOption(QStringLiteral("cold-heap"),
                                            QStringLiteral("Do not give the heap mapped memory first."));
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"),
                                               QStringLiteral("Runs per operation and size; the best counts."),
                                               QStringLiteral("count"), QStringLiteral("3"));
    parser.addOptions({sizesOption, onlyOption, coldHeapOption, repetitionsOption});
    parser.process(app);
    // Zero, negative numbers and text that is no number become one run, so that best is always
    // measured.
    const int repetitions = qMax(1, parser.value(repetitionsOption).toInt());
    // Done once, after the options are read and before the first model is built, so that the runs
    // find the memory already mapped. The size is 1 610 612 736 bytes.
    if (!parser.isSet(coldHeapOption))
        benchmark_heap::warmHeap(size_t(1536) * 1024 * 1024);
    QList<int> sizes;
    // Each size has to be a whole number above 0, since it serves as a divisor. Their order
    // matters too: the last column compares the last size with the first, so they should rise.
    for (const QString& size : parser.value(sizesOption).split(QLatin1Char(',')))
        sizes << size.toInt();

    print(QStringLiteral("load average before: %1").arg(loadAverage()));
    // A negative width aligns to the left: names fill 52 places, and each size gets 18 places
    // aligned to the right, the same widths as in the result lines below.
    QString header = QStringLiteral("%1").arg(QStringLiteral("operation"), -52);
    for (int n : sizes)
        header += QStringLiteral("%1").arg(QStringLiteral("us/item @%1").arg(n), 18);
    header += QStringLiteral("   last/first");
    print(header);
    for (const Operation& operation : operations()) {
        if (parser.isSet(onlyOption) && !operation.name.contains(parser.value(onlyOption)))
            continue;
        QList<double> microsPerItem;
        for (int n : sizes) {
            // The best of a few runs, each on a fresh model: on a shared
            // machine a run is only ever slowed down by others.
            double best = std::numeric_limits<double>::max();
            for (int repetition = 0; repetition < repetitions; ++repetition) {
                // The same seed for every run, so that repetitions draw identical ids and orders
                // and their times can be compared. The generator passes from prepare to run
                // without a reset.
                std::mt19937 random(16);
                // Destroyed at the end of each repetition, after the time has been read, so
                // tearing down the model is not counted.
                Fixture fixture;
                operation.prepare(fixture, n, random);
                QElapsedTimer timer;
                timer.start();
                operation.run(fixture, n, random);
                // From nanoseconds to microseconds per item: 2 500 000 ns for 1000 items are 2500
                // us, so 2.5 us each.
                best = std::min(best, double(timer.nsecsElapsed()) / 1000.0 / n);
            }
            microsPerItem << best;
        }
        QString line = QStringLiteral("%1").arg(operation.name, -52);
        for (double micros : microsPerItem)
            line += QStringLiteral("%1").arg(micros, 18, 'f', 3);
        // Near 1 means that the time per item does not depend on the size: 0.5 us at the first
        // size and 0.6 us at the last give 1.20x. With a single size it is 1.00x.
        line += QStringLiteral("%1x").arg(microsPerItem.last() / microsPerItem.first(), 14, 'f', 2);
        if (!operation.isChatPattern)
            line += QStringLiteral("  (for information)");
        print(line);
    }
    // Printed before and after, so that a reader can tell whether other work kept the machine busy
    // during the measurement.
    print(QStringLiteral("load average after: %1").arg(loadAverage()));
    return 0;
}
