// The side bar's room details after a room switch: details rebuilt, laid out
// and painted (a grab of the side bar) for
// 1. a visitor with 200 custom fields and 50 survey answers of up to 2 000
//    characters (goal: at most 60 ms), and the time per field at 200 fields
//    against that at 20 (goal: at most 1.5 times);
// 2. a switch between two rooms with ten fields each (goal: at most 15 ms).
// Each figure is the median of the repetitions.
//
// Run on one core, offscreen:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_side_bar [--repetitions N]

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "ViewTestNetwork.h"
#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "network_events/NetworkNeeds.h"
#include "side_bar/SideBar.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace side_bar_benchmark_cpp {

// A room whose visitor talker sends surveyAnswers answers (their lengths
// cycling up to 2 000 characters, with a link in each) and whose visitor has
// customFields custom fields.
void addRoom(ViewContext* context, qint64 roomId, int surveyAnswers, int customFields)
{
    Model* model = context->model();
    model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("room"),
                                          QStringLiteral("room"), RoomStatus::Regular, QString(), true);
    Room* room = model->roomPool()->roomByRoomId(roomId);
    TalkerDetails details;
    details.add(QStringLiteral("IP Address"), QStringLiteral("203.0.113.7"));
    details.add(QStringLiteral("Called From"), QStringLiteral("https://shop.example/contact"));
    for (int i = 0; i < surveyAnswers; ++i) {
        const int length = 20 + (i * 397) % 1980;
        QString answer = QStringLiteral("see https://shop.example/item/%1 ").arg(i);
        while (answer.size() < length)
            answer += QStringLiteral("words of the answer ");
        details.add(QStringLiteral("Question %1").arg(i), answer.left(length));
    }
    RoomTalkerList talkers;
    talkers.append(RoomTalker(1000 + roomId, QStringLiteral("Visitor"), details, true));
    room->setOnlineTalkers(talkers);

    VisitorCustomFields fields;
    for (int i = 0; i < customFields; ++i)
        fields.add(QStringLiteral("Field %1").arg(i), QStringLiteral("value %1 of the visitor").arg(i));
    const qint64 visitorId = roomId;
    QHash<qint64, qint64> relations;
    for (Room* each : model->roomPool()->rooms())
        relations.insert(each->roomId(), each->roomId());
    model->visitorToRoomRelations()->setRelations(relations);
    model->visitorPool()->addOrUpdateVisitor(VisitorSnapshot(visitorId, 1, QStringLiteral("s"),
                                                             QStringLiteral("Agent/1.0"), QStringLiteral("203.0.113.7"), QStringLiteral("host.example"),
                                                             QStringLiteral("Unknown"), {WebPage(1, QStringLiteral("https://shop.example/"), 1000, 2000)}, fields,
                                                             GeoLocationInfo(0, 0, QStringLiteral("DE"), QStringLiteral("Bavaria"), QStringLiteral("Munich"), QString(), 60,
                                                                             0, QString(), QString()),
                                                             1000));
}

// Milliseconds from making the room current until the side bar is painted.
double switchMillis(ViewContext* context, SideBar* sideBar, qint64 roomId)
{
    QElapsedTimer timer;
    timer.start();
    context->setCurrentRoomId(roomId);
    QApplication::processEvents();
    sideBar->grab();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace side_bar_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace side_bar_benchmark_cpp;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("repetitions"), QStringLiteral("Runs of each figure."), QStringLiteral("N"),
                      QStringLiteral("15")});
    parser.process(app);
    const int repetitions = std::max(1, parser.value(QStringLiteral("repetitions")).toInt());

    const BenchmarkHome home(QStringLiteral("OcBenchmarkSideBar"));

    ViewContext context(
        Config::instance()->profiles().first(),
        &ViewTestNetwork::make,
        nullptr);
    addRoom(&context, 1, 50, 200);
    addRoom(&context, 2, 5, 20);
    addRoom(&context, 3, 5, 5);
    addRoom(&context, 4, 5, 5);
    SideBar* sideBar = SideBar::create(&context, nullptr);
    sideBar->resize(340, 900);
    sideBar->show();
    QApplication::processEvents();

    std::vector<double> big, small, ten;
    for (int i = 0; i < repetitions; ++i) {
        switchMillis(&context, sideBar, 3);
        big.push_back(switchMillis(&context, sideBar, 1));
        switchMillis(&context, sideBar, 3);
        small.push_back(switchMillis(&context, sideBar, 2));
        ten.push_back(switchMillis(&context, sideBar, i % 2 ? 3 : 4));
    }
    const double bigMs = median(big);
    const double smallMs = median(small);
    const double perFieldBig = bigMs / 250.0;
    const double perFieldSmall = smallMs / 25.0;
    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    benchmark_output::print(QStringLiteral("200 custom fields + 50 answers: %1 ms (goal <= 60)").arg(bigMs, 0, 'f', 1));
    benchmark_output::print(QStringLiteral("20 custom fields + 5 answers: %1 ms").arg(smallMs, 0, 'f', 1));
    benchmark_output::print(QStringLiteral("per field: %1 ms at 250, %2 ms at 25, ratio %3 (goal <= 1.5)")
                                .arg(perFieldBig, 0, 'f', 3)
                                .arg(perFieldSmall, 0, 'f', 3)
                                .arg(perFieldBig / perFieldSmall, 0, 'f', 2));
    benchmark_output::print(QStringLiteral("switch between rooms of ten fields: %1 ms (goal <= 15)")
                                .arg(median(ten), 0, 'f', 1));
    delete sideBar;
    return 0;
}
