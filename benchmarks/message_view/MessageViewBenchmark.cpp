// The message view's two speed goals:
// 1. building the display record of a system message: 10 KiB with 100 links
//    and 1 MiB with 10 000 links, informational and file-transfer; prints the
//    time and the time per character (the large one should cost at most
//    twice as much per character);
// 2. 20 file-transfer messages of 12-megapixel JPEG pictures whose previews
//    are switched on at once (the server answers each request at once): the
//    longest stall of the GUI thread from the switch until every picture is
//    shown, and the resident memory above that of the empty transcript.
//
// Run on one core for the record figures, offscreen:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_message_view [--records] [--previews]
// (the previews decode on the worker pool; give it the cores it has in use:
// without taskset, or with taskset -c 4-7).

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "ModelFixture.h"
#include "ViewTestNetwork.h"
#include "config/Config.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageWidgetData.h"
#include "model_core/Model.h"
#include "model_core/model_entities/TextMessage.h"
#include "network_events/NetworkNeeds.h"
#include "qtaux_core/prime/BackgroundPriority.h"
#include "stand_in/StandInHttpServer.h"
#include "view_context/RoomToImagePreviewRelations.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <ctime>
#include <malloc.h>
#include <memory>

using benchmark_output::print;
using text_message_pane_impl::TextMessageContentWidget;
using text_message_pane_impl::TextMessageWidgetData;

namespace message_view_benchmark_cpp {

// Names the longest event delivered on the GUI thread, which is where a
// stall comes from.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        // Other threads' events (the downloads, the server) stall nothing here.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        // Named before delivery: the event may delete its receiver.
        const char* className = receiver->metaObject()->className();
        QElapsedTimer timer;
        timer.start();
        const int type = event->type();
        const bool result = QApplication::notify(receiver, event);
        const qint64 ms = timer.elapsed();
        if (m_watching && qEnvironmentVariableIsSet("OC_BENCH_EVENTS")) {
            auto& [count, ns] = m_totals[QStringLiteral("event %1 to %2").arg(type).arg(QLatin1String(className))];
            ++count;
            ns += timer.nsecsElapsed();
        }
        if (m_watching && ms > m_longestMs) {
            m_longestMs = ms;
            m_longest = QStringLiteral("event %1 to %2").arg(type).arg(QLatin1String(className));
        }
        return result;
    }

    bool m_watching = false;
    // With OC_BENCH_EVENTS set: the number and time of the events of each kind.
    QHash<QString, std::pair<int, qint64>> m_totals;
    qint64 m_longestMs = 0;
    QString m_longest;
};

// A system message of about size characters holding the given number of links.
QString systemMessage(int size, int links, bool fileTransfer)
{
    const QString filler = QStringLiteral("<p>Some <b>text</b> &amp; more words between the links. </p>");
    QString html;
    html.reserve(size + 200);
    const int gap = qMax(0, size / links - 90);
    for (int i = 0; i < links; ++i) {
        const QString href = fileTransfer
            ? QStringLiteral("https://files.example/file-transfer/download/f%1.png").arg(i)
            : QStringLiteral("https://www.example.com/page/%1").arg(i);
        html += QStringLiteral("<a href=\"%1\">link %2</a> ").arg(href).arg(i);
        while (html.size() < (i + 1) * (size / links) && gap > 0)
            html += filler;
    }
    return html;
}

double recordMillis(const Model& model, const QString& html)
{
    const TextMessage message(1, 1, 5, 1700000000000, 0, 1, QStringLiteral("System"), 0, html, QString(),
                              TextMessageType::System, 0);
    double best = 1e12;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(&model, message);
        best = qMin(best, timer.nsecsElapsed() / 1e6);
        if (data.m_content.isEmpty())
            print(QStringLiteral("empty record"));
    }
    return best;
}

void records()
{
    Model model;
    for (bool fileTransfer : {false, true}) {
        const QString kind = fileTransfer ? QStringLiteral("file-transfer") : QStringLiteral("informational");
        const QString small = systemMessage(10 * 1024, 100, fileTransfer);
        const QString large = systemMessage(1024 * 1024, 10000, fileTransfer);
        const double smallMs = recordMillis(model, small);
        const double largeMs = recordMillis(model, large);
        const double smallPerChar = smallMs * 1e6 / small.size();
        const double largePerChar = largeMs * 1e6 / large.size();
        print(QStringLiteral("record, %1: %2 chars %3 ms (%4 ns/char); %5 chars %6 ms (%7 ns/char); ratio %8")
                  .arg(kind)
                  .arg(small.size())
                  .arg(smallMs, 0, 'f', 2)
                  .arg(smallPerChar, 0, 'f', 1)
                  .arg(large.size())
                  .arg(largeMs, 0, 'f', 1)
                  .arg(largePerChar, 0, 'f', 1)
                  .arg(largePerChar / smallPerChar, 0, 'f', 2));
    }
}

// Processor time the calling thread has used.
double threadCpuMillis()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

qint64 residentKiB()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A 4000 x 3000 photograph-like picture: gradients, shapes and grain.
QByteArray twelveMegapixelJpeg()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(80, 140, 220));
    sky.setColorAt(1, QColor(240, 200, 150));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    QRandomGenerator random(7);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256), 120));
        painter.drawEllipse(QPoint(random.bounded(4000), random.bounded(3000)), random.bounded(20, 300),
                            random.bounded(20, 300));
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

void previews()
{
    const BenchmarkHome home(QStringLiteral("OcBenchmarkMessageView"));
    const QByteArray jpeg = qEnvironmentVariableIsSet("OC_BENCH_TINY") ? QByteArray() : twelveMegapixelJpeg();

    // The server runs on a thread of its own, so that its writing counts
    // in no stall of the GUI thread; it stands for another machine, so it
    // gives way to the program's threads.
    QThread serverThread;
    serverThread.start();
    auto* server = new StandInHttpServer;
    server->moveToThread(&serverThread);
    QString baseUrl;
    QMetaObject::invokeMethod(
        server,
        [server, &jpeg, &baseUrl] {
            BackgroundPriority::lowerCurrentThread();
            server->listenOnLoopback();
            server->setHandler([&jpeg](StandInExchange* exchange) {
                exchange->respond(200, jpeg, {{"Content-Type", "image/jpeg"}});
            });
            baseUrl = server->baseUrl();
        },
        Qt::BlockingQueuedConnection);

    ViewContext context(
        Config::instance()->profiles().first(),
        &ViewTestNetwork::make,
        nullptr);
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    area.setWidget(list);
    area.resize(900, 1000);
    area.show();
    QApplication::processEvents();
    malloc_trim(0);
    const qint64 emptyKiB = residentKiB();

    model_fixture::addRoom(context.model(), 1);
    context.roomToImagePreviewRelations()->set(1, false);

    constexpr int count = 20;
    QList<TextMessageContentWidget*> widgets;
    for (int i = 0; i < count; ++i) {
        const QString url = baseUrl + QStringLiteral("/file-transfer/download/photo%1.jpg").arg(i);
        const TextMessage message(i + 1, 1, 5, 1700000000000, 0, 1, QStringLiteral("System"), 0,
                                  QStringLiteral("<a href=\"%1\">photo%2.jpg</a>").arg(url).arg(i), QString(),
                                  TextMessageType::System, 0);
        auto* widget = new TextMessageContentWidget(1, &context, TextMessageWidgetData::fromTextMessage(&context, message),
                                                    list);
        layout->addWidget(widget);
        widgets.append(widget);
    }
    QApplication::processEvents();

    qint64 longestStallMs = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStallMs = qMax(longestStallMs, sinceTick.restart());
    });
    // The same ticker with nothing to do: what the machine's load alone
    // costs the GUI thread in waiting for a processor.
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    ticker.start();
    while (total.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const qint64 idleStallMs = longestStallMs;
    longestStallMs = 0;
    total.restart();
    sinceTick.restart();
    const double cpuBefore = threadCpuMillis();
    static_cast<TimingApplication*>(qApp)->m_watching = true;
    context.roomToImagePreviewRelations()->set(1, true);

    // Every picture shown at the size it was received with.
    const auto allShown = [&widgets] {
        for (TextMessageContentWidget* widget : widgets) {
            const QList<QUrl> names = {QUrl(widget->data().m_content.section(QStringLiteral("src=\""), 1).section('"', 0, 0))};
            const QImage image = widget->document()->resource(QTextDocument::ImageResource, names.first()).value<QImage>();
            if (widget->imagePixelSize(names.first(), image) != QSize(4000, 3000))
                return false;
        }
        return true;
    };

    // Sleeps until the next event (the ticker wakes it at the latest), so
    // that the processor time counted is the view's, not this loop's.
    while (!allShown() && total.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const qint64 doneMs = total.elapsed();
    auto* timing = static_cast<TimingApplication*>(qApp);
    timing->m_watching = false;
    print(QStringLiteral("GUI thread: %1 ms of processor time in %2 ms; longest event: %3 ms, %4")
              .arg(threadCpuMillis() - cpuBefore, 0, 'f', 0)
              .arg(doneMs)
              .arg(timing->m_longestMs)
              .arg(timing->m_longest));
    ticker.stop();
    for (auto it = timing->m_totals.cbegin(); it != timing->m_totals.cend(); ++it) {
        if (it.value().second > 5000000)
            print(QStringLiteral("  %1: %2 events, %3 ms").arg(it.key()).arg(it.value().first).arg(it.value().second / 1e6, 0, 'f', 1));
    }
    QApplication::processEvents();
    const qint64 afterKiB = residentKiB();
    malloc_trim(0);
    const qint64 trimmedKiB = residentKiB();
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    print(QStringLiteral("previews: %1 pictures of 4000 x 3000, %2 KiB each; all shown after %3 ms; "
                         "longest GUI-thread stall %4 ms (%8 ms in 3 s of idling before); resident memory %5 MB "
                         "above the empty transcript, %6 MB after returning freed heap (decoded at full size they "
                         "would take about %7 MB)")
              .arg(count)
              .arg(jpeg.size() / 1024)
              .arg(doneMs)
              .arg(longestStallMs)
              .arg((afterKiB - emptyKiB) / 1024)
              .arg((trimmedKiB - emptyKiB) / 1024)
              .arg(qint64(count) * 4000 * 3000 * 4 / (1024 * 1024))
              .arg(idleStallMs));
}

} // namespace message_view_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace message_view_benchmark_cpp;
    TimingApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool all = !arguments.contains(QStringLiteral("--records")) && !arguments.contains(QStringLiteral("--previews"));
    print(QStringLiteral("load average before: ") + benchmark_output::loadAverage());
    if (all || arguments.contains(QStringLiteral("--records")))
        records();
    if (all || arguments.contains(QStringLiteral("--previews")))
        previews();
    print(QStringLiteral("load average after: ") + benchmark_output::loadAverage());
    return 0;
}
