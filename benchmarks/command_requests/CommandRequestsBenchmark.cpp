// Command requests to the chat server over TLS, as the console sends them
// while logged in: each from the command request template (its own
// connection, "Connection: close"), one after the other with a pause between
// them as between the console's commands (long enough for Qt to drop a
// connection object it keeps for no time), with the event stream to the same
// server open all along, and the default TLS configuration holding the
// program's CA set (the built-in root store and the stand-in's CA as the
// extra bundle). Per request it prints
// 1. the processor time of the network access manager's thread, where Qt does
//    the client's TLS work (goal: no TLS context set up with the whole CA set
//    for each request, which took about a third of it);
// 2. the processor time of the whole process, the stand-in's server side
//    included;
// 3. the heap that stays in use, with the stand-in's records forgotten
//    (goal: none, where the TLS sessions of a kept context once left 14 KB).
// The first round also fills Qt's and the TLS library's one-time set-up.
// Figures are the best of the rounds (memory: the last round).
//
// Run on one core:
//   taskset -c 7 build/benchmarks/oc_bench_command_requests [--requests N] [--rounds N] [--pause-ms N]

#include "BenchmarkOutput.h"
#include "network_core/impl/RequestTemplates.h"
#include "network_profile/ChatWebConfig.h"
#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "stand_in/ChatServerStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace command_requests_benchmark_cpp {

using namespace network_core_impl;
using benchmark_output::print;

// The threads Qt's network access runs on, named after their QThread ("QNetworkAccessManager
// thread", cut to 15 characters).
const QString kNetworkThreadName = QStringLiteral("QNetworkAccessM");

// The processor time the process's network access threads have used.
qint64 networkThreadNs()
{
    qint64 total = 0;
    for (const benchmark_output::ThreadTime& thread : benchmark_output::threadTimes()) {
        if (thread.name.startsWith(kNetworkThreadName))
            total += thread.cpuNs;
    }
    return total;
}

qint64 processNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void drainEvents(int millis)
{
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

class Bench
{
public:
    bool setUp()
    {
        if (!m_server.isListening()) {
            print(QStringLiteral("The stand-in does not listen."));
            return false;
        }
        // The stand-in's CA is in the default configuration now; the program's
        // own set joins it as in the program.
        CaCertificateLoader::ensureLoaded();
        const NetworkProfileUrlConfig https(QStringLiteral("127.0.0.1"), m_server.port(), QString(), QString(), true);
        m_chatWeb = ChatWebConfig(QStringLiteral("web1"), 1, 1, https, https, https, https);
        m_templates = std::make_unique<RequestTemplates>(m_chatWeb, QStringLiteral("acme"), true);

        QNetworkRequest streamRequest = m_templates->jsStreamRequestTemplate();
        LoggedNetworkAccessManager::setNetworkRequestId(streamRequest);
        m_stream.reset(m_manager.get(streamRequest));
        QEventLoop loop;
        QObject::connect(&m_server, &ChatServerStandIn::streamOpened, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        if (m_server.openStreamCount() != 1) {
            print(QStringLiteral("The event stream did not open."));
            return false;
        }
        return true;
    }

    bool commandRequests(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                drainEvents(m_pauseMs);
            QNetworkRequest request = m_templates->commandRequestTemplate();
            LoggedNetworkAccessManager::setNetworkRequestId(request);
            std::unique_ptr<QNetworkReply> reply(m_manager.get(request));
            if (!reply->isFinished()) {
                QEventLoop loop;
                QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
                loop.exec();
            }
            if (reply->error() != QNetworkReply::NoError) {
                print(QStringLiteral("Request %1 failed: %2").arg(i).arg(reply->errorString()));
                return false;
            }
        }
        return true;
    }

    // The heap in use once what the stand-in recorded is forgotten.
    size_t heapInUse()
    {
        m_server.reset();
        m_server.server()->clearRequests();
        drainEvents(100);
        malloc_trim(0);
        return mallinfo2().uordblks;
    }

    void setPauseMs(int millis) { m_pauseMs = millis; }

    bool streamStillOpen() const { return m_stream && !m_stream->isFinished() && m_server.openStreamCount() == 1; }

private:
    ChatServerStandIn m_server;
    ChatWebConfig m_chatWeb;
    std::unique_ptr<RequestTemplates> m_templates;
    LoggedNetworkAccessManager m_manager;
    std::unique_ptr<QNetworkReply> m_stream;
    int m_pauseMs = 20;
};

int run(int requests, int rounds, int pauseMs)
{
    print(QStringLiteral("Command requests over TLS to the stand-in on 127.0.0.1, event stream open; load %1")
              .arg(benchmark_output::loadAverage()));
    Bench bench;
    bench.setPauseMs(pauseMs);
    if (!bench.setUp())
        return 1;
    print(QStringLiteral("CA certificates in the default configuration: %1")
              .arg(QSslConfiguration::defaultConfiguration().caCertificates().size()));
    if (!bench.commandRequests(50)) // Qt's and the TLS library's one-time set-up
        return 1;

    double bestNetworkUs = 1e18;
    double bestProcessUs = 1e18;
    double heapPerRequest = 0;
    for (int round = 0; round < rounds; ++round) {
        const size_t heapBefore = bench.heapInUse();
        const qint64 networkBefore = networkThreadNs();
        const qint64 processBefore = processNs();
        if (!bench.commandRequests(requests))
            return 1;
        const double networkUs = double(networkThreadNs() - networkBefore) / requests / 1000.0;
        const double processUs = double(processNs() - processBefore) / requests / 1000.0;
        heapPerRequest = (double(bench.heapInUse()) - double(heapBefore)) / requests;
        print(QStringLiteral("  round %1: network thread %2 us, process %3 us a request; heap %4 bytes a request")
                  .arg(round + 1)
                  .arg(networkUs, 0, 'f', 1)
                  .arg(processUs, 0, 'f', 1)
                  .arg(heapPerRequest, 0, 'f', 0));
        bestNetworkUs = std::min(bestNetworkUs, networkUs);
        bestProcessUs = std::min(bestProcessUs, processUs);
    }
    print(QStringLiteral("Per command request: network thread %1 us, process %2 us; heap left %3 bytes (%4 requests "
                         "a round %5 ms apart, best of %6)")
              .arg(bestNetworkUs, 0, 'f', 1)
              .arg(bestProcessUs, 0, 'f', 1)
              .arg(heapPerRequest, 0, 'f', 0)
              .arg(requests)
              .arg(pauseMs)
              .arg(rounds));
    if (!bench.streamStillOpen()) {
        print(QStringLiteral("The event stream did not stay open."));
        return 1;
    }
    return 0;
}

} // namespace command_requests_benchmark_cpp

int main(int argc, char* argv[])
{
    using namespace command_requests_benchmark_cpp;
    qInstallMessageHandler(quietMessages);
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption requestsOption(QStringLiteral("requests"), QStringLiteral("Requests a round."),
                                            QStringLiteral("count"), QStringLiteral("300"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds."), QStringLiteral("count"),
                                          QStringLiteral("3"));
    const QCommandLineOption pauseOption(QStringLiteral("pause-ms"), QStringLiteral("Pause between requests."),
                                         QStringLiteral("millis"), QStringLiteral("20"));
    parser.addOption(requestsOption);
    parser.addOption(roundsOption);
    parser.addOption(pauseOption);
    parser.process(app);
    return run(std::max(1, parser.value(requestsOption).toInt()), std::max(1, parser.value(roundsOption).toInt()),
               std::max(0, parser.value(pauseOption).toInt()));
}
