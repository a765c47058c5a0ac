// Texts of any length from outside, in the views that lay them out:
// 1. the visitor table with one visitor whose IP address, host, city or ISP
//    is 1 MiB: the time of one repaint of the table; goal: within 2x of a
//    table whose texts are all short;
// 2. a new-message notification whose message is 64 KiB, 256 KiB or 1 MiB
//    without a space, and a call notification whose room name is 1 MiB:
//    the time to build it and to lay its body out again (as on a resize);
//    goal: about what a short text takes, well under 50 ms.
//
// Run offscreen (optionally with the message lengths in KiB for step 2):
//   QT_QPA_PLATFORM=offscreen build/benchmarks/oc_bench_long_texts [KiB...]

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "ViewTestNetwork.h"

#include "corner_notifications/impl/NewCallNotification.h"
#include "corner_notifications/impl/NewMessageNotification.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/TextMessage.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"
#include "visitor_list_view/VisitorListView.h"
#include "visitor_list_view/impl/VisitorListViewImpl.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <memory>

using namespace corner_notifications_impl;
using namespace visitor_list_view_impl;

namespace long_texts_benchmark_cpp {

std::unique_ptr<ViewContext> makeContext(QWidget* mainWindow)
{
    auto context = std::make_unique<ViewContext>(
        Config::instance()->profiles().first(),
        &ViewTestNetwork::make,
        nullptr);
    context->setMainWindowWidget(mainWindow);
    return context;
}

double millisOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Builds the notification and lays its body out once more.
double notificationMillis(const std::function<NotificationWidget*()>& make)
{
    std::unique_ptr<NotificationWidget> notification;
    return millisOf([&] {
        notification.reset(make());
        notification->updateText();
    });
}

void notifications(const QList<int>& kibs)
{
    QWidget mainWindow;
    auto context = makeContext(&mainWindow);
    RoomPool* rooms = context->model()->roomPool();
    rooms->createOrUpdateRoom(5, RoomRelationType::Talker, QStringLiteral("room"), QStringLiteral("room"),
                              RoomStatus::Regular, QString(), true);
    qint64 id = 100;
    const auto message = [&](const QString& text) {
        rooms->roomByRoomId(5)->textMessagePool()->addTextMessage(TextMessage(
            ++id, 5, 7, 1000, 0, 70, QStringLiteral("nick"), 0, text, QString(), TextMessageType::Visitor, 0));
        return notificationMillis([&] { return new NewMessageNotification(context.get(), 5, id); });
    };
    message(QStringLiteral("warm up"));
    benchmark_output::print(QStringLiteral("message notification, short text: %1 ms")
                                .arg(message(QStringLiteral("hello there")), 0, 'f', 2));
    for (int kib : kibs)
        benchmark_output::print(QStringLiteral("message notification, %1 KiB without a space: %2 ms")
                                    .arg(kib)
                                    .arg(message(QString(kib * 1024, QLatin1Char('w'))), 0, 'f', 2));
    rooms->createOrUpdateRoom(6, RoomRelationType::Talker, QString(1 << 20, QLatin1Char('n')), QString(),
                              RoomStatus::VisitorCalling, QString(), true);
    benchmark_output::print(
        QStringLiteral("call notification, 1 MiB room name: %1 ms")
            .arg(notificationMillis([&] { return new NewCallNotification(context.get(), 6); }), 0, 'f', 2));
}

VisitorSnapshot visitor(qint64 id, const QString& ip, const QString& host, const QString& city, const QString& isp)
{
    return VisitorSnapshot(id, 1, QStringLiteral("s"), QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Firefox/120"),
                           ip, host, QStringLiteral("Unknown"),
                           {WebPage(1, QStringLiteral("https://shop.example/item"), 1000, 2000)}, VisitorCustomFields(),
                           GeoLocationInfo(48, 11, QStringLiteral("DE"), QStringLiteral("Bavaria"), city, QString(),
                                           60, 0, isp, QStringLiteral("isp.example")),
                           1000);
}

// The time of one repaint of a visitor table that holds the visitor, the
// fastest of ten.
double tableRepaintMillis(const VisitorSnapshot& snapshot)
{
    QWidget mainWindow;
    auto context = makeContext(&mainWindow);
    VisitorPool* pool = context->model()->visitorPool();
    pool->setVisitorMonitoringOn();
    for (QTimer* timer : pool->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
    // Few enough that every row is on the screen.
    for (qint64 id = 1; id <= 3; ++id)
        pool->addOrUpdateVisitor(visitor(id, QStringLiteral("10.0.0.%1").arg(id), QStringLiteral("host.example"),
                                         QStringLiteral("City"), QStringLiteral("ISP")));
    pool->addOrUpdateVisitor(snapshot);
    std::unique_ptr<VisitorListView> list(VisitorListView::create(context.get(), nullptr));
    list->resize(1400, 600);
    list->show();
    QApplication::processEvents();
    VisitorTableView* table = static_cast<VisitorListViewImpl*>(list.get())->tableView();
    if (table->model()->rowCount() != 4)
        benchmark_output::print(QStringLiteral("unexpected row count %1").arg(table->model()->rowCount()));
    QWidget* viewport = table->viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    double fastest = 1e12;
    for (int i = 0; i < 10; ++i)
        fastest = qMin(fastest, millisOf([&] { viewport->render(&image); }));
    return fastest;
}

void visitorTable()
{
    const QString long1M(1 << 20, QLatin1Char('7'));
    const QString shortIp = QStringLiteral("10.1.1.1");
    const QString host = QStringLiteral("host.example");
    const QString city = QStringLiteral("City");
    const QString isp = QStringLiteral("ISP");
    const struct
    {
        const char* name;
        VisitorSnapshot snapshot;
    } cases[] = {
        {"short texts", visitor(99, shortIp, host, city, isp)},
        {"1 MiB IP address", visitor(99, long1M, host, city, isp)},
        {"1 MiB host", visitor(99, shortIp, long1M, city, isp)},
        {"1 MiB city", visitor(99, shortIp, host, long1M, isp)},
        {"1 MiB ISP", visitor(99, shortIp, host, city, long1M)},
    };
    for (const auto& each : cases)
        benchmark_output::print(QStringLiteral("visitor table repaint, %1: %2 ms")
                                    .arg(QLatin1String(each.name))
                                    .arg(tableRepaintMillis(each.snapshot), 0, 'f', 2));
}

} // namespace long_texts_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace long_texts_benchmark_cpp;
    QApplication app(argc, argv);
    const BenchmarkHome home(QStringLiteral("OcBenchmarkLongTexts"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    QList<int> kibs;
    for (int i = 1; i < argc; ++i)
        kibs.append(QByteArray(argv[i]).toInt());
    if (kibs.isEmpty())
        kibs = {64, 256, 1024};
    visitorTable();
    notifications(kibs);
    return 0;
}
