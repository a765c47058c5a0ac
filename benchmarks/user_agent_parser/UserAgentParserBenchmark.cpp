// The user-agent parser against a peer over 30 366 real user agents:
// 1. the mean time of parse per text over the corpus against the peer's (goal:
//    at most 0.3 times), and the slowest text (goal: at most 0.5 ms), after an
//    untimed pass, the best of three passes;
// 2. runs of one token that many patterns look for, at the 1 024-character cap
//    (goal: at most 40 times the corpus mean) and against the same run at 256
//    characters (goal: at most 5 times);
// 3. the warm-up: the three lists with their icons built on the pool (goal: at
//    most 100 ms).
// The peer walks the user-agent and OS expressions of Debian's uap-core in
// order to the first match and reads its groups, as that parser's ports do;
// each expression is compiled once with the engine the parser uses. Its data
// and the corpus are made by make_peer_data.py beside this file.
//
// Run on one core, offscreen:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_user_agent_parser [--data DIR]

#include "BenchmarkOutput.h"
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QThreadPool>

#include <algorithm>
#include <vector>

namespace user_agent_parser_benchmark_cpp {

using benchmark_output::print;

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One list of the peer: first match wins, its groups are read.
class PeerList
{
public:
    explicit PeerList(const QString& path)
    {
        for (const QString& line : readLines(path)) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            QRegularExpression expression(line.mid(tab + 1), line.left(tab).contains(QLatin1Char('i')) ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
            if (!expression.isValid())
                qFatal("Peer expression not valid: %s", qPrintable(line));
            expression.optimize();
            m_expressions.push_back(expression);
        }
    }

    QString find(const QString& text) const
    {
        for (const QRegularExpression& expression : m_expressions) {
            const QRegularExpressionMatch match = expression.match(text);
            if (match.hasMatch()) {
                QString found;
                for (int group = 1; group <= std::min(4, match.lastCapturedIndex()); ++group)
                    found += match.captured(group);
                return found;
            }
        }
        return QString();
    }

    int size() const { return int(m_expressions.size()); }

private:
    std::vector<QRegularExpression> m_expressions;
};

// Keeps the results alive so that nothing is optimised away.
qsizetype sink = 0;

struct CorpusTimes
{
    double meanMicroseconds = 0;
    double maxMicroseconds = 0;
    QString slowest;
};

// Three timed passes: the mean of the fastest pass, and the slowest text by
// its fastest of the three times (a text's single time on a loaded machine
// may hold a preemption).
template <typename Parse>
CorpusTimes timeCorpus(const QStringList& corpus, Parse parseText)
{
    std::vector<double> fastest(corpus.size(), 1e18);
    CorpusTimes times;
    times.meanMicroseconds = 1e18;
    for (int pass = 0; pass < 3; ++pass) {
        QElapsedTimer total;
        total.start();
        QElapsedTimer one;
        for (qsizetype i = 0; i < corpus.size(); ++i) {
            one.start();
            sink += parseText(corpus.at(i));
            fastest[i] = std::min(fastest[i], one.nsecsElapsed() / 1000.0);
        }
        times.meanMicroseconds = std::min(times.meanMicroseconds, total.nsecsElapsed() / 1000.0 / corpus.size());
    }
    const auto slowest = std::max_element(fastest.begin(), fastest.end());
    times.maxMicroseconds = *slowest;
    times.slowest = corpus.at(slowest - fastest.begin());
    return times;
}

qsizetype parseSize(const QString& text)
{
    const UserAgentInfo info = user_agent_http_header_parser::parse(text);
    return info.browserDisplayText().size() + info.osDisplayText().size();
}

// Mean microseconds of one parse of the text: the fastest of five batches,
// like the corpus figure.
double timeOneText(const QString& text, int repetitions)
{
    double fastest = 1e18;
    for (int batch = 0; batch < 5; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repetitions; ++i)
            sink += parseSize(text);
        fastest = std::min(fastest, timer.nsecsElapsed() / 1000.0 / repetitions);
    }
    return fastest;
}

QString run(const QString& token, int length)
{
    QString text;
    while (text.size() < length)
        text += token;
    return text.left(length);
}

QString figure(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace user_agent_parser_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace user_agent_parser_benchmark_cpp;
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QString defaultData =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../prefab/user_agent_http_header_parser/tests/data");
    options.addOption({"data", "Folder of corpus.txt and the peer's lists.", "dir", defaultData});
    options.addOption({"repetitions", "Parses of each token run per batch (five batches).", "n", "40"});
    options.process(app);
    const QDir data(options.value("data"));
    const int repetitions = std::max(1, options.value("repetitions").toInt());

    print("Load: " + benchmark_output::loadAverage());

    QElapsedTimer warmUpTimer;
    warmUpTimer.start();
    user_agent_http_header_parser::warmUp();
    QThreadPool::globalInstance()->waitForDone();
    print(QString("Warm-up (three lists with their icons, on the pool): %1 ms (goal: at most 100)")
              .arg(figure(warmUpTimer.nsecsElapsed() / 1e6)));

    const QStringList corpus = readLines(data.filePath("corpus.txt"));
    const PeerList peerUserAgents(data.filePath("peer_user_agent.tsv"));
    const PeerList peerSystems(data.filePath("peer_os.tsv"));
    print(QString("Corpus: %1 user agents; peer: %2 + %3 expressions")
              .arg(corpus.size())
              .arg(peerUserAgents.size())
              .arg(peerSystems.size()));

    auto peerParse = [&](const QString& text) {
        return peerUserAgents.find(text).size() + peerSystems.find(text).size();
    };
    // A first pass each, for the expressions' compilation on first use.
    for (const QString& text : corpus)
        sink += parseSize(text) + peerParse(text);
    const CorpusTimes ours = timeCorpus(corpus, parseSize);
    const CorpusTimes peer = timeCorpus(corpus, peerParse);
    print(QString("Corpus mean per text: parse %1 us, peer %2 us, ratio %3 (goal: at most 0.3)")
              .arg(figure(ours.meanMicroseconds), figure(peer.meanMicroseconds),
                   figure(ours.meanMicroseconds / peer.meanMicroseconds)));
    print(QString("Slowest text: parse %1 us (goal: at most 500): %2")
              .arg(figure(ours.maxMicroseconds), ours.slowest.left(160)));
    print(QString("Slowest text of the peer: %1 us").arg(figure(peer.maxMicroseconds)));

    for (const char* token : {"Mobile ", "Safari ", "android ", "Windows NT ", "(", "a"}) {
        const QString name = QString::fromLatin1(token);
        const double atCap = timeOneText(run(name, 1024), repetitions);
        const double atQuarter = timeOneText(run(name, 256), repetitions);
        print(QString("Run of \"%1\": 1024 chars %2 us = %3 x corpus mean (goal: at most 40); 256 chars %4 us; "
                      "ratio %5 (goal: at most 5)")
                  .arg(name, figure(atCap), figure(atCap / ours.meanMicroseconds), figure(atQuarter),
                       figure(atCap / atQuarter)));
    }
    const double mebibyte = timeOneText(run("Mobile ", 1024 * 1024), 4);
    print(QString("Run of \"Mobile \" at 1 MiB: %1 us").arg(figure(mebibyte)));
    return sink == -1 ? 1 : 0;
}
