// The files transfer window's uploads, against the chat-server stand-in over
// TLS on 127.0.0.1 in this process:
// 1. a 100 MB sparse file uploaded by the window's manager: the rise of the
//    process's resident memory while it runs (goal: under 16 MiB) and its
//    throughput against a bare QNetworkAccessManager multipart POST of the
//    same file (goal: at least 80 %);
// 2. one progress report with 1 000 records in the shown window against one
//    with 10 (goal: at most 2 times), repaint included.
// Figures are medians of the repetitions.
//
// Run on two cores, offscreen:
//   QT_QPA_PLATFORM=offscreen taskset -c 6,7 build/benchmarks/oc_bench_files_transfer [--repetitions N]

#include "BenchmarkOutput.h"
#include "ViewTestNetwork.h"
#include "config/Config.h"
#include "files_transfer_dialog/impl/FilesTransferDialogImpl.h"
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferManager.h"
#include "files_transfer_dialog/impl/UploadRequest.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "network_events/NetworkNeeds.h"
#include "stand_in/ChatServerStandIn.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace files_transfer_benchmark_cpp {

using files_transfer_dialog_impl::FilesTransferDialogImpl;
using files_transfer_dialog_impl::FilesTransferInfoPool;
using files_transfer_dialog_impl::FilesTransferManager;
using files_transfer_dialog_impl::FileTransferInfo;
using files_transfer_dialog_impl::UploadRequest;

// The throughput figures in main() have this size built in as 100000.0, so both must change
// together.
constexpr qint64 kFileSize = 100 * 1024 * 1024;

class UploadNetwork : public ViewTestNetwork
{
public:
    using ViewTestNetwork::ViewTestNetwork;
    QNetworkRequest fileTransferRequestTemplate() override
    {
        return QNetworkRequest(QUrl(server->baseUrl() + QStringLiteral("/file-transfer/upload")));
    }
    const QString& connectionId() override { return m_id; }
    QPointer<ChatServerStandIn> server;

private:
    // A member because connectionId() returns a reference, which a local string would leave
    // dangling.
    QString m_id = QStringLiteral("bench");
};

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    // The second field of statm counts resident pages, taken here as 4 KiB each: 25600 pages make
    // 100 MiB.
    return fields.value(1).toLongLong() * 4096;
}

// Takes a copy because it sorts. For an even number of values it returns the upper of the middle
// two: 3 for 1, 2, 3, 4.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

// Milliseconds of one bare multipart POST of the file.
double bareUploadMillis(ChatServerStandIn* server, const QString& path)
{
    // A new manager for every call, so each bare upload also pays for its own connection and TLS
    // handshake.
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(server->baseUrl() + QStringLiteral("/file-transfer/upload/a/b?ftid=1")));
    auto* file = new QFile(path);
    file->open(QIODevice::ReadOnly);
    // Started before makeBody(), so putting the multipart body together is part of the time.
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = manager.post(request, UploadRequest::makeBody(QStringLiteral("nick"), QStringLiteral("f"), file));
    // post() only starts the request. Its reply finishes from the event loop, so connecting
    // afterwards does not miss the signal.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const double millis = timer.nsecsElapsed() / 1e6;
    reply->deleteLater();
    return millis;
}

struct ConsoleFigures
{
    double millis = 0;
    qint64 residentRise = 0;
};

// Room 1 must already exist in the model and the pool must be empty, since the end of the upload
// is recognised by the pool running empty.
ConsoleFigures consoleUpload(FilesTransferManager* manager, FilesTransferInfoPool* pool, const QString& path)
{
    ConsoleFigures figures;
    const qint64 before = residentBytes();
    qint64 peak = before;
    QTimer sampler;
    // Runs in the same event loop as the upload, so peak needs no lock. A rise that comes and goes
    // between two samples 20 ms apart stays unseen.
    QObject::connect(&sampler, &QTimer::timeout, [&] { peak = std::max(peak, residentBytes()); });
    sampler.start(20);
    QElapsedTimer timer;
    timer.start();
    manager->sendFilesToRoom(1, {path}, false);
    QEventLoop loop;
    // Quits on the update that finds no record left; other updates, such as progress, keep it
    // waiting. With loop as the context the connection ends with this call, which matters because
    // the pool lives on and the lambda refers to locals.
    QObject::connect(pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, &loop, [&] {
        if (pool->fileTransferIds().isEmpty())
            loop.quit();
    });
    loop.exec();
    figures.millis = timer.nsecsElapsed() / 1e6;
    // A last sample, taken after the time is read so that reading /proc does not count. As peak
    // starts at before, the rise is never negative.
    peak = std::max(peak, residentBytes());
    figures.residentRise = peak - before;
    return figures;
}

// Microseconds of one progress report of a sending record, with the window shown.
double progressReportMicros(ViewContext* context, int records, const QTemporaryDir& dir, int reports)
{
    FilesTransferDialogImpl dialog(context);
    dialog.show();
    const QString path = dir.filePath(QStringLiteral("small.bin"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    QStringList paths;
    for (int i = 0; i < records; ++i)
        paths.append(path + QStringLiteral("#%1").arg(i)); // missing files: failed records
    // The one existing file goes last, so that last() below finds its record. The pool therefore
    // gets records + 1 entries.
    paths.append(path);
    FilesTransferInfoPool* pool = dialog.fileTransferInfoPool();
    pool->addFiles(1, paths, false);
    const QString id = pool->fileTransferIds().last();
    pool->updateTransferStatus(id, FileTransferInfo::Sending);
    // A pretended size of 1 TiB: 200 reports reach only 200000 bytes, so the transfer never looks
    // complete.
    pool->updateBytesToSend(id, 1LL << 40);
    // Deals with the pending show and layout work first, so that it is not charged to the reports.
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= reports; ++i) {
        pool->updateBytesSent(id, i * 1000);
        // repaint() paints at once, where update() could merge several reports into one paint.
        // processEvents() then delivers what the report has queued.
        dialog.repaint();
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed() / 1e3 / reports;
}

} // namespace files_transfer_benchmark_cpp

int main(int argc, char* argv[])
{
    using namespace files_transfer_benchmark_cpp;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir home;
    // Set before the application object and the first use of Config, so that whatever reads the
    // variable finds the temporary folder instead of the user's settings.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"), QStringLiteral("Repetitions."),
                                               QStringLiteral("n"), QStringLiteral("3"));
    parser.addOption(repetitionsOption);
    parser.process(app);
    // toInt() gives 0 for text that is no number, so such input, zero and negative values all mean
    // one repetition.
    const int repetitions = std::max(1, parser.value(repetitionsOption).toInt());
    QApplication::setOrganizationName(QStringLiteral("OcBenchmarkOrganization"));
    QApplication::setApplicationName(QStringLiteral("OcBenchmarkFilesTransfer"));
    // The access manager logs every request; only what goes wrong is shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });

    // Declared before the context, so it is destroyed after it and outlives the network object
    // that points to it.
    ChatServerStandIn server;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bin"));
    {
        // The block closes the file before any upload opens it. resize() extends it without
        // writing data, so reading it back costs little disk work.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.resize(kFileSize);
    }

    ViewContext context(
        Config::instance()->profiles().first(),
        [&server](NetworkNeeds* needs, QObject* parent) {
            // The network belongs to the given parent and takes over the needs object, so both are
            // deleted together.
            auto* network = new UploadNetwork(parent);
            network->server = &server;
            needs->setParent(network);
            return network;
        },
        nullptr);
    context.model()->onStartOperatorConsoleStateLoading(1, 2, QStringLiteral("nick"), QStringLiteral("k1"), false);
    // Room 1 is the room that consoleUpload() and progressReportMicros() send to.
    context.model()->roomPool()->createOrUpdateRoom(1, RoomRelationType::Talker, QStringLiteral("r"), QString(),
                                                    RoomStatus::Regular, QStringLiteral("k2"), true);
    auto* pool = new FilesTransferInfoPool(context.model(), &context);
    auto* manager = new FilesTransferManager(&context, pool, &context);

    benchmark_output::print(QStringLiteral("load average: ") + benchmark_output::loadAverage());
    bareUploadMillis(&server, path); // warm-up: TLS session, heap
    std::vector<double> bare, console, rises;
    // Bare and console uploads take turns, so a change in the machine's load affects both series
    // alike.
    for (int i = 0; i < repetitions; ++i) {
        bare.push_back(bareUploadMillis(&server, path));
        const ConsoleFigures figures = consoleUpload(manager, pool, path);
        console.push_back(figures.millis);
        rises.push_back(figures.residentRise / 1024.0 / 1024.0);
    }
    const double bareMillis = median(bare);
    const double consoleMillis = median(console);
    // 100000.0 / ms is 100 MB over the time in seconds: 2000 ms give 50 MB/s. Both send the same
    // file, so the share of throughput is the inverse ratio of the times: 1600 ms bare against
    // 2000 ms is 80 %.
    benchmark_output::print(QStringLiteral("100 MB upload: bare %1 ms (%2 MB/s), console %3 ms (%4 MB/s): %5 % of bare (goal >= 80 %)")
                                .arg(bareMillis, 0, 'f', 0)
                                .arg(100000.0 / bareMillis, 0, 'f', 1)
                                .arg(consoleMillis, 0, 'f', 0)
                                .arg(100000.0 / consoleMillis, 0, 'f', 1)
                                .arg(100.0 * bareMillis / consoleMillis, 0, 'f', 0));
    benchmark_output::print(QStringLiteral("resident memory rise during the console's upload: %1 MiB (goal < 16 MiB)")
                                .arg(median(rises), 0, 'f', 1));

    std::vector<double> few, many;
    for (int i = 0; i < repetitions; ++i) {
        few.push_back(progressReportMicros(&context, 10, dir, 200));
        many.push_back(progressReportMicros(&context, 1000, dir, 200));
    }
    benchmark_output::print(QStringLiteral("one progress report: %1 us with 10 records, %2 us with 1 000: %3 times (goal <= 2)")
                                .arg(median(few), 0, 'f', 0)
                                .arg(median(many), 0, 'f', 0)
                                .arg(median(many) / median(few), 0, 'f', 2));
    // The goals are only printed: the exit status is 0 whether they are met or not.
    return 0;
}
