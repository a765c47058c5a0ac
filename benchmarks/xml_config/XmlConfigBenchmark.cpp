// Time per attribute of the XML configuration reader on one element with
// 1 000 and 32 000 attributes (and any other counts asked for): a reader
// whose work per attribute grows with their number shows it here as a
// growing time per attribute. The reader refuses an element with more than
// 1 024 attributes before parsing it; for such counts the time shown is
// that of the refusal. A document of 32 elements with 1 000 attributes each
// holds as many attributes as the largest count, all of them read: it must
// cost about 32 times the single element of 1 000. Each document is made
// once; only XmlConfig::fromText is timed, the best of a few runs (of
// more runs for the single element compared with the 32).
//
// Run on one core, with the program built with optimisation:
//   taskset -c 7 build/benchmarks/oc_bench_xml_config [--counts 1000,32000] [--repetitions N]

#include "BenchmarkOutput.h"
#include "qtaux_core/xml_config/XmlConfig.h"
#include "qtaux_core/xml_config/XmlConfigBuilder_p.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

namespace xml_config_benchmark_cpp {

constexpr int elementsOfTheSpreadDocument = 32;
constexpr int attributesPerSpreadElement = 1000;

QString attributes(int count)
{
    QString text;
    text.reserve(count * 24);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral(" a%1=\"value %1\"").arg(i);
    return text;
}

// <config a0="value 0" a1="value 1" ...>text</config>
QString elementWithAttributes(int count)
{
    return QStringLiteral("<config") + attributes(count) + QStringLiteral(">text</config>");
}

// <config><e a0=... /><e a0=... />...</config>
QString elementsWithAttributes(int elements, int count)
{
    const QString element = QStringLiteral("<e") + attributes(count) + QStringLiteral("/>");
    return QStringLiteral("<config>") + element.repeated(elements) + QStringLiteral("</config>");
}

// The best time in microseconds of reading the document, or a negative
// value when the check of its result fails.
double bestMicros(const QString& document, int repetitions, const std::function<bool(const XmlConfig&)>& check)
{
    double best = std::numeric_limits<double>::max();
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        QElapsedTimer timer;
        timer.start();
        const XmlConfig config = XmlConfig::fromText(document);
        const qint64 nanos = timer.nsecsElapsed();
        if (!check(config))
            return -1;
        best = std::min(best, double(nanos) / 1000.0);
    }
    return best;
}

} // namespace xml_config_benchmark_cpp

using namespace benchmark_output;
int main(int argc, char** argv)
{
    using namespace xml_config_benchmark_cpp;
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
    const int cap = xml_config_impl::XmlConfigBuilder::maxElementAttributes;

    print(QStringLiteral("load average before: %1").arg(loadAverage()));
    QString header = QStringLiteral("%1").arg(QStringLiteral("reading"), -40);
    for (int n : counts)
        header += QStringLiteral("%1").arg(QStringLiteral("us/attr @%1").arg(n), 18);
    header += QStringLiteral("   last/first");
    print(header);
    QList<double> microsPerAttribute;
    for (int n : counts) {
        const double micros = bestMicros(elementWithAttributes(n), repetitions, [&](const XmlConfig& config) {
            return n > cap ? config.isNull() : config.attributes().size() == n;
        });
        if (micros < 0) {
            print(QStringLiteral("wrong result for %1 attributes (the cap is %2)").arg(n).arg(cap));
            return 1;
        }
        microsPerAttribute << micros / n;
    }
    QString line = QStringLiteral("%1").arg(QStringLiteral("one element, its attributes"), -40);
    for (double micros : microsPerAttribute)
        line += QStringLiteral("%1").arg(micros, 18, 'f', 4);
    line += QStringLiteral("%1x").arg(microsPerAttribute.last() / microsPerAttribute.first(), 14, 'f', 2);
    print(line);
    for (int n : counts) {
        if (n > cap) {
            print(QStringLiteral("  %1 attributes: refused by the cap of %2 attributes per element; "
                                 "the time is the refusal's")
                      .arg(n)
                      .arg(cap));
        }
    }

    const int spreadTotal = elementsOfTheSpreadDocument * attributesPerSpreadElement;
    // The single element runs as many times over as the document has
    // elements, so that both bests come from the same length of time.
    const double single = bestMicros(elementWithAttributes(attributesPerSpreadElement),
                                     repetitions * elementsOfTheSpreadDocument,
                                     [](const XmlConfig& config) {
                                         return config.attributes().size() == attributesPerSpreadElement;
                                     });
    const double spread = bestMicros(
        elementsWithAttributes(elementsOfTheSpreadDocument, attributesPerSpreadElement), repetitions,
        [](const XmlConfig& config) {
            return config.children().size() == elementsOfTheSpreadDocument
                && config.children().last().attributes().size() == attributesPerSpreadElement;
        });
    if (single < 0 || spread < 0) {
        print(QStringLiteral("wrong result for the spread document"));
        return 1;
    }
    print(QStringLiteral("%1 elements of %2 attributes (%3 in all, all read):")
              .arg(elementsOfTheSpreadDocument)
              .arg(attributesPerSpreadElement)
              .arg(spreadTotal));
    print(QStringLiteral("  one element %1 ms, %2 elements %3 ms: %4x (%5 expected); %6 us/attr")
              .arg(single / 1000.0, 0, 'f', 2)
              .arg(elementsOfTheSpreadDocument)
              .arg(spread / 1000.0, 0, 'f', 2)
              .arg(spread / single, 0, 'f', 1)
              .arg(elementsOfTheSpreadDocument)
              .arg(spread / spreadTotal, 0, 'f', 3));
    print(QStringLiteral("load average after: %1").arg(loadAverage()));
    return 0;
}
