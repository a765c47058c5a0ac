// Events per second from the raw text of the chat server's event stream to
// the model updated, on the real code path: the stream cuts the body into
// script chunks, the network core decodes and parses the units and makes the
// chat-server events, the event handler reads their arguments and changes
// the model, which announces every change. The console logs in to the
// chat-server stand-in on 127.0.0.1 first; the measured part then hands the
// stream's body to the stream object piece by piece, as the reply would,
// without sockets or TLS.
//
// Run on one core, with the program built with optimisation:
//   taskset -c 7 build/benchmarks/oc_bench_event_path [--events N] [--piece-bytes N] [--rounds N]
//       [--settings no-sink,logger-quiet,logger]
// It prints the events per second without a log sink (every message is
// made and then dropped by a handler that only counts), with the program's
// logger without debug output, and with the logger at its default settings.

#include "MixedStream.h"

#include "application_logger/ApplicationLogger.h"
#include "application_logger/ApplicationLoggerConfig.h"
#include "BenchmarkOutput.h"
#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_core/impl/HttpChannel.h"
#include "network_core/impl/JsStream.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/NetworkCommandFactory.h"
#include "network_events/NetworkNeeds.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/TlsStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace network_core_impl;

namespace event_path_benchmark_cpp {

using benchmark_output::print;

class BenchmarkNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() override { return QStringLiteral("acme"); }
    bool hasValidLoginInfo() override { return true; }
    Version applicationVersion() override { return Version(3, 1, 4, 0); }
    QString platformName() override { return QStringLiteral("linux"); }
};

// Without a log sink every message is dropped; warnings and worse are
// counted, since the measured stream should cause none.
int g_warnings = 0;
QString g_firstWarning;

void countingHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (g_warnings++ == 0)
        g_firstWarning = text.left(300);
}

bool waitFor(const std::function<bool()>& condition, int timeoutMillis)
{
    QDeadlineTimer deadline(timeoutMillis);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

double threadCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

struct Result
{
    int events = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double eventsPerSecond() const { return events / wallSeconds; }
};

class Bench
{
public:
    bool start()
    {
        if (!sharedTestCertificates().isValid()) {
            print(QStringLiteral("cannot make test certificates: ") + sharedTestCertificates().errorText());
            return false;
        }
        m_server = new ChatServerStandIn(&m_owner);
        m_server->pointDispatchHere();
        m_server->setAutoPingIntervalMillis(1000);
        m_server->onClientFrame([this](qint64, const QString& networkString) {
            if (networkString.startsWith(QLatin1String("OPLOGIN ")))
                m_server->sendEvent(QStringLiteral("StartOperatorConsoleStateLoadingEvent"),
                                    {QString::number(MixedStream::kMyOperatorSessionId), QStringLiteral("Agent 1"),
                                     QStringLiteral("1"), QStringLiteral("ft-acme"), QStringLiteral("77")});
        });
        m_network = static_cast<NetworkImpl*>(Network::create(new BenchmarkNetworkNeeds, &m_owner));
        m_handler = new ChatServerEventHandler(&m_model, nullptr, m_network, &m_owner);
        QObject::connect(m_network, &Network::networkEvent, &m_owner, [this](const NetworkEvent& event) {
            if (event.type() == NetworkEventType(NetworkEventType::AuthenticationRequiredEvent)) {
                m_network->sendCommandToServer(
                    NetworkCommandFactory::createOperatorLoginCommand(QStringLiteral("acme"), QStringLiteral("bob"),
                                                                      QStringLiteral("secret"), 1));
            } else if (event.type() == NetworkEventType(ChatServerNetworkEvent::eventType)) {
                const auto& chatServerEvent = networkEventCast<ChatServerNetworkEvent>(event);
                ++m_chatServerEvents;
                m_handler->onChatServerEvent(chatServerEvent.eventName(), chatServerEvent.argsString());
            }
        });
        // What the views would do: look at every announcement.
        QObject::connect(&m_model, &Model::modelEvent, &m_owner, [this](const ModelEvent&) { ++m_modelEvents; });
        m_network->connectToChatServer();
        if (!waitFor([this] { return m_network->networkState() == NetworkState(NetworkState::LoggedIn)
                                  && m_network->httpChannelState() == HttpChannelState(HttpChannelState::Stream)
                                  && stream(); },
                     20000)) {
            print(QStringLiteral("the console did not log in to the stand-in"));
            return false;
        }
        m_model.visitorPool()->setVisitorMonitoringOn();
        feed(m_stream.streamBody(m_stream.consoleStateEvents()), 16384);
        return m_model.isOperatorConsoleStateLoaded();
    }

    // The body of one round, cut into pieces; not measured.
    QList<QByteArray> makeRound(int eventCount, int pieceBytes, MixedStream::Counts* counts)
    {
        return m_stream.pieces(m_stream.streamBody(m_stream.mixedEvents(eventCount, counts)), pieceBytes);
    }

    // Not inlined, so that a profiler can look at this part alone.
    Q_NEVER_INLINE Result run(const QList<QByteArray>& pieces)
    {
        const int before = m_chatServerEvents;
        Result result;
        QElapsedTimer wall;
        const double cpuStart = threadCpuSeconds();
        wall.start();
        JsStream* jsStream = stream();
        for (const QByteArray& piece : pieces)
            jsStream->takeBody(piece);
        result.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
        result.cpuSeconds = threadCpuSeconds() - cpuStart;
        result.events = m_chatServerEvents - before;
        return result;
    }

    // Lets the stand-in's pings keep the stream up between rounds.
    void pause()
    {
        waitFor([] { return false; }, 200);
    }

    int modelEvents() const { return m_modelEvents; }

private:
    JsStream* stream() const { return m_network->httpChannel()->findChild<JsStream*>(); }

    void feed(const QByteArray& body, int pieceBytes)
    {
        for (const QByteArray& piece : m_stream.pieces(body, pieceBytes))
            stream()->takeBody(piece);
    }

    QObject m_owner;
    Model m_model;
    MixedStream m_stream;
    ChatServerStandIn* m_server = nullptr;
    NetworkImpl* m_network = nullptr;
    ChatServerEventHandler* m_handler = nullptr;
    int m_chatServerEvents = 0;
    int m_modelEvents = 0;
};

Result best(const QList<Result>& results)
{
    return *std::max_element(results.begin(), results.end(), [](const Result& a, const Result& b) {
        return a.eventsPerSecond() < b.eventsPerSecond();
    });
}

void report(const QString& title, const QList<Result>& results)
{
    QStringList rounds;
    for (const Result& result : results)
        rounds << QString::number(qRound(result.eventsPerSecond()));
    const Result top = best(results);
    print(QStringLiteral("%1: %2 events/s (best of %3 rounds: %4), %5 us/event, cpu/wall %6")
              .arg(title)
              .arg(qRound(top.eventsPerSecond()))
              .arg(results.size())
              .arg(rounds.join(QStringLiteral(", ")))
              .arg(1e6 / top.eventsPerSecond(), 0, 'f', 2)
              .arg(top.cpuSeconds / top.wallSeconds, 0, 'f', 2));
}

} // namespace event_path_benchmark_cpp

using namespace benchmark_output;
int main(int argc, char** argv)
{
    using namespace event_path_benchmark_cpp;
    qInstallMessageHandler(countingHandler);
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Events per second of the chat-server event path."));
    parser.addHelpOption();
    const QCommandLineOption eventsOption(QStringLiteral("events"), QStringLiteral("Events per round."),
                                          QStringLiteral("count"), QStringLiteral("200000"));
    const QCommandLineOption piecesOption(QStringLiteral("piece-bytes"),
                                          QStringLiteral("Mean size of the pieces the body arrives in."),
                                          QStringLiteral("bytes"), QStringLiteral("8192"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds per setting."),
                                          QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("Log settings to measure, in this order: no-sink (every message dropped), "
                       "logger-quiet (the logger without debug output), logger (the logger at its defaults)."),
        QStringLiteral("names"), QStringLiteral("no-sink,logger-quiet,logger"));
    parser.addOptions({eventsOption, piecesOption, roundsOption, settingsOption});
    parser.process(app);
    const int eventCount = parser.value(eventsOption).toInt();
    const int pieceBytes = parser.value(piecesOption).toInt();
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    const QStringList settings = parser.value(settingsOption).split(QLatin1Char(','));

    print(QStringLiteral("load average before: %1; cpus allowed: %2")
              .arg(loadAverage())
              .arg(QThread::idealThreadCount()));
    print(QStringLiteral("mixed stream after a console-state load of 50 rooms, 5000 visitors, 20 operators: "
                         "40 % new messages, 15 % visitor updates, 20 % page-history updates, 20 % typing, "
                         "5 % operator presence (company state of 20 operators); %1 events per round, "
                         "pieces of about %2 bytes")
              .arg(eventCount)
              .arg(pieceBytes));

    Bench bench;
    if (!bench.start())
        return 1;

    for (const QString& setting : settings) {
        QString title;
        if (setting == QLatin1String("no-sink")) {
            qInstallMessageHandler(countingHandler);
            title = QStringLiteral("without a log sink (debug lines made, then dropped)");
        } else if (setting == QLatin1String("logger-quiet")) {
            // The logger's defaults with the severity one step down: no
            // debug output.
            const ApplicationLoggerConfig defaults = ApplicationLoggerConfig::applicationDefault();
            ApplicationLogger::instance()->setConfig(ApplicationLoggerConfig(
                defaults.writeLogEventsToSystemConsole(), defaults.writeLogEventsToLogFile(),
                LogSeverity(LogSeverity::Info), defaults.logFileMaximumSizeInBytes(), defaults.logFilesMaximumNumber(),
                defaults.isLogFilterEnabled(), defaults.logEventFilterConfig(), defaults.logFilesDirectory()));
            title = QStringLiteral("with the logger, debug output off");
        } else if (setting == QLatin1String("logger")) {
            // The program's logger as a fresh installation has it: everything
            // from debug level on into the buffer of recent lines, no console,
            // no file.
            ApplicationLogger::instance()->setConfig(ApplicationLoggerConfig::applicationDefault());
            title = QStringLiteral("with the logger at its default settings");
        } else {
            print(QStringLiteral("unknown setting: ") + setting);
            return 2;
        }
        QList<Result> results;
        for (int round = 0; round < rounds; ++round) {
            MixedStream::Counts counts;
            const QList<QByteArray> pieces = bench.makeRound(eventCount, pieceBytes, &counts);
            results << bench.run(pieces);
            if (results.last().events != counts.total())
                print(QStringLiteral("  %1 of %2 events reached the handler").arg(results.last().events).arg(counts.total()));
            bench.pause();
        }
        qInstallMessageHandler(countingHandler);
        report(title, results);
    }

    print(QStringLiteral("model events announced: %1; warnings and errors logged: %2%3")
              .arg(bench.modelEvents())
              .arg(g_warnings)
              .arg(g_firstWarning.isEmpty() ? QString() : QStringLiteral(" (first: ") + g_firstWarning + ')'));
    print(QStringLiteral("load average after: %1").arg(loadAverage()));
    return 0;
}
