// The live update's setup file checks and download:
// 1. the 64-bit checksum of a 256 MiB setup file (read from the page cache)
//    against the plain byte loop h = h * 31 + byte over the same bytes in
//    memory (goal: at least 2 times as fast);
// 2. that checksum and the SHA-256 of the file, as the download's verification
//    computes them, together (goal: under 0.4 s);
// 3. a 256 MiB download from the update-server stand-in over TLS on 127.0.0.1
//    in this process: the most the network reply held unread at any of its
//    read notifications (goal: at most 4 MiB), and the throughput.
// 4. the parse of a 64 KiB update-information reply of distinct keys (its
//    size cap) against a plain pass that cuts the same text into lines
//    (goal: within a small multiple).
// Figures are the best of the repetitions.
//
// Run on one core:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_live_update [--repetitions N]

#include "BenchmarkOutput.h"
#include "live_update/LiveUpdateConfig.h"
#include "live_update/impl/LiveUpdateDownloader.h"
#include "live_update/impl/LiveUpdateInfoGetter.h"
#include "live_update/impl/Util.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/LiveUpdateStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace live_update_benchmark_cpp {

using namespace live_update_impl;
using benchmark_output::print;

constexpr qint64 kFileSize = 256LL * 1024 * 1024;
constexpr double kMiB = 1024.0 * 1024.0;

QByteArray setupBytes()
{
    QByteArray bytes(kFileSize, Qt::Uninitialized);
    quint64 x = 0x9e3779b97f4a7c15ULL;
    auto* words = reinterpret_cast<quint64*>(bytes.data());
    for (qint64 i = 0; i < kFileSize / 8; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        words[i] = x;
    }
    return bytes;
}

qint64 plainByteLoop(const QByteArray& bytes)
{
    quint64 h = 0;
    for (const char c : bytes)
        h = h * 31u + static_cast<quint64>(static_cast<qint64>(static_cast<signed char>(c)));
    return static_cast<qint64>(h);
}

// The best time in seconds of work over the repetitions.
double bestSeconds(int repetitions, const std::function<void()>& work)
{
    double best = 1e9;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

// A valid reply padded with distinct keys to the given size.
QString replyOfDistinctKeys(qsizetype size)
{
    QString text = QStringLiteral("Version: 8.1\nFilename: setup.run\nDownloadLink: https://h:8443/x\nSize: 10\n"
                                  "Checksum: -3967\nIsNotify: false\nIsCritical: false\n");
    for (int i = 0;; ++i) {
        const QString line = QStringLiteral("Key%1: value\n").arg(i);
        if (text.size() + line.size() > size)
            return text;
        text += line;
    }
}

// An access manager that watches how much each reply holds before its
// reader takes the bytes: its own read notification comes first.
class WatchingManager : public LoggedNetworkAccessManager
{
public:
    qint64 mostUnread = 0;
    qint64 readBufferSize = -1;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        QNetworkReply* reply = LoggedNetworkAccessManager::createRequest(op, request, outgoingData);
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
            mostUnread = std::max(mostUnread, reply->bytesAvailable());
            readBufferSize = reply->readBufferSize();
        });
        return reply;
    }
};

struct DownloadFigures
{
    double seconds = 0;
    qint64 mostUnread = 0;
    qint64 readBufferSize = -1;
};

DownloadFigures download(LiveUpdateStandIn* update, const LiveUpdateInfo& offer, const QString& path)
{
    QFile::remove(path);
    WatchingManager manager;
    const LiveUpdateConfig config(QStringLiteral("Operator Console"), Version(7, 2, 6, 1), QStringLiteral("win32"),
                                  update->baseUrl(), {}, 3600, 86400);
    LiveUpdateDownloader downloader(config, offer, path, &manager, nullptr);
    QSignalSpy done(&downloader, &LiveUpdateDownloader::done);
    QElapsedTimer timer;
    timer.start();
    downloader.start();
    if (!done.wait(600000) || done.first().at(0).toBool() || QFile(path).size() != kFileSize)
        qFatal("The download failed: %s", qPrintable(downloader.downloadStateMessage()));
    return {timer.nsecsElapsed() / 1e9, manager.mostUnread, manager.readBufferSize};
}

} // namespace live_update_benchmark_cpp

int main(int argc, char* argv[])
{
    using namespace live_update_benchmark_cpp;
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"), QStringLiteral("Repetitions."),
                                               QStringLiteral("n"), QStringLiteral("3"));
    parser.addOption(repetitionsOption);
    parser.process(app);
    const int repetitions = std::max(1, parser.value(repetitionsOption).toInt());
    // The access manager logs every request; only what goes wrong is shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    benchmark_output::print(QStringLiteral("load average: ") + benchmark_output::loadAverage());

    const QString reply = replyOfDistinctKeys(LiveUpdateInfoGetter::maxReplyBytes);
    const double replySeconds = bestSeconds(std::max(repetitions, 5), [&] {
        LiveUpdateInfo info;
        if (!LiveUpdateInfoGetter::parse(reply, &info))
            qFatal("The reply does not parse");
    });
    qsizetype lines = 0;
    const double linesSeconds = bestSeconds(std::max(repetitions, 5), [&] {
        lines = reply.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    });
    print(QStringLiteral("64 KiB update reply of %1 lines with distinct keys: parse %2 ms, a plain pass (cut into "
                         "lines) %3 ms")
              .arg(lines)
              .arg(replySeconds * 1000, 0, 'f', 3)
              .arg(linesSeconds * 1000, 0, 'f', 3));

    const QByteArray bytes = setupBytes();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.run"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != kFileSize)
            qFatal("Cannot write %s", qPrintable(path));
    }

    qint64 plain = 0;
    qint64 checksum = 0;
    QString sha256;
    const double plainSeconds = bestSeconds(repetitions, [&] { plain = plainByteLoop(bytes); });
    const double checksumSeconds = bestSeconds(repetitions, [&] {
        if (!Util::int64HashCode(path, &checksum))
            qFatal("Cannot read %s", qPrintable(path));
    });
    if (checksum != plain || checksum != LiveUpdateStandIn::checksumOf(bytes, kFileSize))
        qFatal("The checksums differ");
    print(QStringLiteral("256 MiB checksum: plain byte loop %1 s, the file's checksum %2 s: %3 times as fast (goal >= 2)")
              .arg(plainSeconds, 0, 'f', 3)
              .arg(checksumSeconds, 0, 'f', 3)
              .arg(plainSeconds / checksumSeconds, 0, 'f', 2));
    const double sha256Seconds = bestSeconds(repetitions, [&] {
        if (!Util::sha256(path, &sha256))
            qFatal("Cannot read %s", qPrintable(path));
    });
    print(QStringLiteral("256 MiB verification: checksum %1 s + SHA-256 %2 s = %3 s (goal < 0.4 s); SHA-256 %4 MiB/s")
              .arg(checksumSeconds, 0, 'f', 3)
              .arg(sha256Seconds, 0, 'f', 3)
              .arg(checksumSeconds + sha256Seconds, 0, 'f', 3)
              .arg(kFileSize / kMiB / sha256Seconds, 0, 'f', 0));

    ChatServerStandIn server;
    LiveUpdateStandIn update(&server);
    update.setSetupFile(bytes);
    LiveUpdateInfo offer;
    LiveUpdateInfoGetter::parse(QString::fromUtf8(update.offerText(true, false)), &offer);
    const QString downloaded = dir.filePath(QStringLiteral("downloaded.run"));
    DownloadFigures best;
    best.seconds = 1e9;
    for (int i = 0; i < repetitions; ++i) {
        const DownloadFigures figures = download(&update, offer, downloaded);
        best.seconds = std::min(best.seconds, figures.seconds);
        best.mostUnread = std::max(best.mostUnread, figures.mostUnread);
        best.readBufferSize = figures.readBufferSize;
    }
    print(QStringLiteral("256 MiB download over TLS: most held unread %1 MiB (read buffer %2 MiB, goal <= 4 MiB), %3 s, %4 MiB/s")
              .arg(best.mostUnread / kMiB, 0, 'f', 2)
              .arg(best.readBufferSize / kMiB, 0, 'f', 0)
              .arg(best.seconds, 0, 'f', 2)
              .arg(kFileSize / kMiB / best.seconds, 0, 'f', 0));
    return 0;
}
