// A short fuzzing run without libFuzzer, for the test suite: every seed of
// the harness's corpus once, then inputs made from the seeds by a few random
// edits each (bits flipped, bytes inserted, runs dropped, repeated or taken
// from another seed) until the time is up. The edits follow a fixed seed, so
// that a run repeats the inputs of the one before as far as it got.
//
//   fuzz_X [--seconds N] [--seed N] CORPUS_FOLDER...
//
// A harness that finds something stops the program (an assertion or
// fuzz_support::finding); the input that did it is written beside the
// program's working folder as fuzz-finding-<program> first.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz_replay_cpp {

constexpr qsizetype maxInputSize = 65536;

struct Options
{
    double seconds = 5;
    unsigned seed = 1;
    QStringList folders;
    bool valid = true;
};

Options optionsFrom(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool ok = true;
        if (arg == QLatin1String("--seconds") && i + 1 < argc)
            options.seconds = QString::fromLocal8Bit(argv[++i]).toDouble(&ok);
        else if (arg == QLatin1String("--seed") && i + 1 < argc)
            options.seed = QString::fromLocal8Bit(argv[++i]).toUInt(&ok);
        else if (arg.startsWith(QLatin1String("--")))
            ok = false;
        else
            options.folders << arg;
        options.valid = options.valid && ok;
    }
    options.valid = options.valid && !options.folders.isEmpty() && options.seconds >= 0;
    return options;
}

QList<QByteArray> seedsIn(const QStringList& folders)
{
    QList<QByteArray> seeds;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                seeds << file.read(maxInputSize);
        }
    }
    if (seeds.isEmpty())
        seeds << QByteArray();
    return seeds;
}

class Mutator
{
public:
    Mutator(unsigned seed, const QList<QByteArray>& seeds)
        : m_random(seed)
        , m_seeds(seeds)
    {
    }

    QByteArray next()
    {
        QByteArray input = pick();
        const int edits = 1 + below(4);
        for (int i = 0; i < edits; ++i)
            edit(input);
        if (input.size() > maxInputSize)
            input.truncate(maxInputSize);
        return input;
    }

private:
    int below(qsizetype bound) { return bound <= 0 ? 0 : int(m_random() % quint64(bound)); }
    const QByteArray& pick() { return m_seeds.at(below(m_seeds.size())); }

    void edit(QByteArray& input)
    {
        const qsizetype size = input.size();
        const int at = below(size + 1);
        switch (below(6)) {
        case 0:
            if (size > 0)
                input[at % size] = char(input.at(at % size) ^ (1 << below(8)));
            break;
        case 1:
            input.insert(at, char(below(256)));
            break;
        case 2:
            input.remove(at, 1 + below(16));
            break;
        case 3: {
            const QByteArray run = input.mid(at, 1 + below(32));
            input.insert(at, run.repeated(1 + below(8)));
            break;
        }
        case 4: {
            const QByteArray& other = pick();
            const int from = below(other.size() + 1);
            input.insert(at, other.mid(from, 1 + below(64)));
            break;
        }
        default: {
            static const char* const specials[] = {"<", ">", "\"", "&", "%", "\\", "\n", "\r\n", "\0", "\xff", "\xcc\x81", "=", ":", "/"};
            const char* special = specials[below(std::size(specials))];
            input.insert(at, QByteArray(special, special[0] ? qsizetype(qstrlen(special)) : 1));
            break;
        }
        }
    }

    std::mt19937_64 m_random;
    const QList<QByteArray>& m_seeds;
};

// Keeps the input about to be tried on disk, so that a finding that aborts
// the program leaves it behind; removed when the run ends without one.
class FindingFile
{
public:
    explicit FindingFile(const QString& program)
        : m_path(QStringLiteral("fuzz-finding-") + program)
    {
    }
    ~FindingFile() { QFile::remove(m_path); }

    void hold(const QByteArray& input)
    {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(input);
    }

private:
    QString m_path;
};

int run(int argc, char** argv)
{
    const Options options = optionsFrom(argc, argv);
    if (!options.valid) {
        std::fprintf(stderr, "usage: %s [--seconds N] [--seed N] CORPUS_FOLDER...\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    const QList<QByteArray> seeds = seedsIn(options.folders);
    FindingFile finding(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    auto tryInput = [&finding](const QByteArray& input) {
        finding.hold(input);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    };

    for (const QByteArray& seed : seeds)
        tryInput(seed);
    Mutator mutator(options.seed, seeds);
    QElapsedTimer clock;
    clock.start();
    qint64 runs = 0;
    while (clock.elapsed() < qint64(options.seconds * 1000)) {
        tryInput(mutator.next());
        ++runs;
    }
    std::printf("%lld seeds and %lld edited inputs in %.1f s (seed %u), no finding\n",
                static_cast<long long>(seeds.size()), static_cast<long long>(runs), clock.elapsed() / 1000.0,
                options.seed);
    return 0;
}

} // namespace fuzz_replay_cpp

int main(int argc, char** argv)
{
    return fuzz_replay_cpp::run(argc, argv);
}
