// Time per attribute of the XML configuration reader on one element with
// 1 000 and 32 000 attributes (and any other counts asked for): a reader
// whose work per attribute grows with their number shows it here as a
// growing time per attribute. The document is made once per count; only
// XmlConfig::fromText is timed, the best of a few runs.
//
// Run on one core, with the program built with optimisation:
//   taskset -c 7 build/benchmarks/oc_bench_xml_config [--counts 1000,32000] [--repetitions N]

#include "BenchmarkOutput.h"
#include "xml_config/XmlConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace xml_config_benchmark_cpp {

// <config a0="value 0" a1="value 1" ...>text</config>
QString elementWithAttributes(int count)
{
    QString text = QStringLiteral("<config");
    text.reserve(count * 24 + 32);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral(" a%1=\"value %1\"").arg(i);
    text += QStringLiteral(">text</config>");
    return text;
}

} // namespace xml_config_benchmark_cpp

using namespace benchmark_output;
using namespace xml_config_benchmark_cpp;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Time per attribute of the XML configuration reader."));
    parser.addHelpOption();
    const QCommandLineOption countsOption(QStringLiteral("counts"),
                                          QStringLiteral("Attribute counts, comma-separated."),
                                          QStringLiteral("counts"), QStringLiteral("1000,32000"));
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"),
                                               QStringLiteral("Runs per count; the best counts."),
                                               QStringLiteral("count"), QStringLiteral("5"));
    parser.addOptions({countsOption, repetitionsOption});
    parser.process(app);
    const int repetitions = qMax(1, parser.value(repetitionsOption).toInt());
    QList<int> counts;
    for (const QString& count : parser.value(countsOption).split(QLatin1Char(',')))
        counts << count.toInt();

    print(QStringLiteral("load average before: %1").arg(loadAverage()));
    QString header = QStringLiteral("%1").arg(QStringLiteral("reading"), -40);
    for (int n : counts)
        header += QStringLiteral("%1").arg(QStringLiteral("us/attr @%1").arg(n), 18);
    header += QStringLiteral("   last/first");
    print(header);
    QList<double> microsPerAttribute;
    for (int n : counts) {
        const QString document = elementWithAttributes(n);
        double best = std::numeric_limits<double>::max();
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            QElapsedTimer timer;
            timer.start();
            const XmlConfig config = XmlConfig::fromText(document);
            const qint64 nanos = timer.nsecsElapsed();
            if (config.attributes().size() != n) {
                print(QStringLiteral("wrong result: %1 attributes read of %2").arg(config.attributes().size()).arg(n));
                return 1;
            }
            best = std::min(best, double(nanos) / 1000.0 / n);
        }
        microsPerAttribute << best;
    }
    QString line = QStringLiteral("%1").arg(QStringLiteral("one element, its attributes"), -40);
    for (double micros : microsPerAttribute)
        line += QStringLiteral("%1").arg(micros, 18, 'f', 3);
    line += QStringLiteral("%1x").arg(microsPerAttribute.last() / microsPerAttribute.first(), 14, 'f', 2);
    print(line);
    print(QStringLiteral("load average after: %1").arg(loadAverage()));
    return 0;
}
