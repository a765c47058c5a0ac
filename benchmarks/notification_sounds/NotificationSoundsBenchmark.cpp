// Notification sounds on a private PulseAudio server with a null sink:
// 1. one 48 kHz sound of 3 s alone: the process's CPU time while it plays,
//    less the idle cost, as a share of one core (goal: at most 2 %);
// 2. a burst of 50 such sounds started within one second: how many streams
//    the server saw playing at once and whether every sound opened its
//    stream (goal: all 50), the growth of resident memory (goal: at most
//    30 MB), the thread count 2 s after the last sound (goal: back to where
//    it started) and the CPU cost per sound (goal: within 1.5 times that of
//    one sound alone);
// 3. a busy site: a short message sound (0.4 s, 44.1 kHz mono, as the
//    built-in ones) started 20 times a second for 10 s, so that about eight
//    play at once: the processor time per sound, in all and per thread
//    (the player's, the connection's audio thread, the rest), and whether
//    every sound opened its stream.
//
// Needs the Debian packages pulseaudio and pulseaudio-utils. Run:
//   taskset -c 4-7 build/benchmarks/oc_bench_notification_sounds

#include "BenchmarkOutput.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "audio/PulseAudioTestServer.h"
#include "audio/TestWaves.h"
#include "audio_kit/SoundEffectPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace notification_sounds_benchmark_cpp {

std::atomic<int> g_streamsOpened{0};
QtMessageHandler g_previousHandler = nullptr;

void countStreams(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("Initialized output")))
        ++g_streamsOpened;
    else if (type >= QtWarningMsg)
        g_previousHandler(type, context, text);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

qint64 statusField(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QRegularExpression field(QStringLiteral("^%1:\\s+(\\d+)").arg(QLatin1String(name)),
                                   QRegularExpression::MultilineOption);
    return field.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Runs the event loop for ms, calling probe about every 50 ms.
template <typename Probe>
void runFor(int ms, Probe probe)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        probe();
        QThread::msleep(std::min<qint64>(50, std::max<qint64>(1, deadline.remainingTime())));
    }
}

int playingStreams(const PulseAudioTestServer& server)
{
    return int(server.sinkInputSinks().size());
}

// The processor time of every thread of the process seen so far, by thread
// id, with its name; a thread that ended keeps what it had last.
class ThreadTimes
{
public:
    struct Thread
    {
        QString name;
        qint64 startNs = -1; // -1: born after the first sample
        qint64 lastNs = 0;
    };

    void sample()
    {
        for (const benchmark_output::ThreadTime& now : benchmark_output::threadTimes()) {
            Thread& thread = m_threads[now.id];
            if (thread.startNs < 0)
                thread.startNs = m_sampled ? 0 : now.cpuNs;
            thread.lastNs = now.cpuNs;
            // A new thread carries its creator's name until it names itself.
            thread.name = now.name;
        }
        m_sampled = true;
    }
    // Processor time since the first sample, by thread name.
    QMap<QString, qint64> byName() const
    {
        QMap<QString, qint64> result;
        for (const Thread& thread : m_threads)
            result[thread.name] += thread.lastNs - thread.startNs;
        return result;
    }

private:
    QMap<QString, Thread> m_threads;
    bool m_sampled = false;
};

} // namespace notification_sounds_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace notification_sounds_benchmark_cpp;
    QCoreApplication app(argc, argv);
    ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    g_previousHandler = qInstallMessageHandler(countStreams);
    using benchmark_output::print;

    PulseAudioTestServer server;
    if (!server.start()) {
        print(QStringLiteral("No private sound server: ") + server.why());
        return 1;
    }
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("sound.wav"));
    {
        QFile file(sound);
        file.open(QIODevice::WriteOnly);
        file.write(test_waves::sineWave(48000, 2, 3000, 0.37, 660));
    }
    print(QStringLiteral("Load average: ") + benchmark_output::loadAverage());

    // Warm-up: the first play loads the libraries and the server's caches.
    SoundEffectPlayer::play(sound, MediaDeviceInfo(), 1.0);
    runFor(4000, [] {});

    const qint64 threadsBefore = statusField("Threads");
    double cpu = cpuSeconds();
    runFor(3000, [] {});
    const double idleShare = (cpuSeconds() - cpu) / 3.0;

    cpu = cpuSeconds();
    SoundEffectPlayer::play(sound, MediaDeviceInfo(), 1.0);
    runFor(3000, [] {});
    const double oneShare = (cpuSeconds() - cpu) / 3.0 - idleShare;
    runFor(1000, [] {});
    print(QStringLiteral("One sound: %1 % of one core").arg(oneShare * 100, 0, 'f', 2));

    const qint64 rssBefore = statusField("VmRSS");
    qint64 rssPeak = rssBefore;
    int mostPlaying = 0;
    g_streamsOpened = 0;
    cpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 50; ++i) {
        SoundEffectPlayer::play(sound, MediaDeviceInfo(), 1.0);
        runFor(10, [] {});
    }
    const qint64 burstMs = clock.elapsed();
    // From the last start until the first sounds end, all 50 overlap.
    const double overlapStart = cpuSeconds();
    QElapsedTimer overlapClock;
    overlapClock.start();
    runFor(1000, [&] { rssPeak = std::max(rssPeak, statusField("VmRSS")); });
    const double perSoundShare = ((cpuSeconds() - overlapStart) / (overlapClock.elapsed() / 1000.0) - idleShare) / 50;
    // Asking the server is left out of the CPU figure above.
    runFor(500, [&] {
        rssPeak = std::max(rssPeak, statusField("VmRSS"));
        mostPlaying = std::max(mostPlaying, playingStreams(server));
    });
    runFor(2500, [&] { rssPeak = std::max(rssPeak, statusField("VmRSS")); });
    // 2 s after the last sound ended (3 s + 500 ms after its start).
    runFor(2000, [] {});
    const qint64 threadsAfter = statusField("Threads");

    print(QStringLiteral("Burst of 50 started in %1 ms: %2 streams opened, at most %3 playing at once on the null sink")
              .arg(burstMs)
              .arg(g_streamsOpened.load())
              .arg(mostPlaying));
    print(QStringLiteral("Resident memory: %1 MB before, %2 MB at most (+%3 MB)")
              .arg(rssBefore / 1024.0, 0, 'f', 1)
              .arg(rssPeak / 1024.0, 0, 'f', 1)
              .arg((rssPeak - rssBefore) / 1024.0, 0, 'f', 1));
    print(QStringLiteral("Threads: %1 before, %2 two seconds after the last sound").arg(threadsBefore).arg(threadsAfter));
    print(QStringLiteral("CPU per sound with 50 overlapping: %1 % of one core (%2 times one sound alone)")
              .arg(perSoundShare * 100, 0, 'f', 2)
              .arg(oneShare > 0 ? perSoundShare / oneShare : 0.0, 0, 'f', 2));

    // A busy site: 20 short sounds a second for 10 s.
    const QString message = dir.filePath(QStringLiteral("message.wav"));
    {
        QFile file(message);
        file.open(QIODevice::WriteOnly);
        file.write(test_waves::sineWave(44100, 1, 400, 0.37, 880));
    }
    runFor(2000, [] {});
    constexpr int kSounds = 200;
    constexpr int kPeriodMs = 50;
    g_streamsOpened = 0;
    ThreadTimes threads;
    threads.sample();
    cpu = cpuSeconds();
    clock.restart();
    for (int i = 0; i < kSounds; ++i) {
        SoundEffectPlayer::play(message, MediaDeviceInfo(), 0.8);
        if (i % 10 == 0)
            threads.sample();
        runFor(int(std::max<qint64>(1, qint64(i + 1) * kPeriodMs - clock.elapsed())), [] {});
    }
    // Until the last sound is over (its thread ends with it).
    runFor(1500, [&] {
        if (SoundEffectPlayer::soundsInProgress() > 0)
            threads.sample();
    });
    const double busyCpu = cpuSeconds() - cpu - idleShare * (clock.elapsed() / 1000.0);
    const QMap<QString, qint64> perThread = threads.byName();
    print(QStringLiteral("%1 sounds at %2 a second: %3 streams opened, %4 ms of processor time per sound")
              .arg(kSounds)
              .arg(1000 / kPeriodMs)
              .arg(g_streamsOpened.load())
              .arg(busyCpu * 1000 / kSounds, 0, 'f', 3));
    for (auto it = perThread.begin(); it != perThread.end(); ++it) {
        print(QStringLiteral("  thread %1: %2 ms per sound")
                  .arg(it.key(), -16)
                  .arg(it.value() / 1e6 / kSounds, 0, 'f', 3));
    }
    return 0;
}
