// Costs of the referrer parser and the country table:
// - building each table (the warm-up's work), once, in a fresh process;
// - parse of 10 000 mixed referrers, half matching rows spread over the
//   table (each row's sample host with a query), half matching none;
// - the host lookup against the full table and against its first 10 rows
//   with referrers that match no row: with the index in front of the scan
//   the two stay close; the plain scan of every row is shown beside them;
// - parse of a 64 KiB referrer;
// - parse of a 4 KiB referrer made for the rows that search anywhere in the
//   text, beside a plain pass over it.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_referrer_parser

#include "BenchmarkOutput.h"
#include "country_info/CountryInfo.h"
#include "referrer_http_header_parser/ReferrerHttpHeaderParser.h"
#include "referrer_http_header_parser/impl/HostPatternIndex.h"
#include "referrer_http_header_parser/impl/ReferrerSourceList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegExp>

#include <algorithm>

using namespace referrer_http_header_parser_impl;
using benchmark_output::print;

namespace referrer_parser_benchmark_cpp {

QStringList sampleHosts()
{
    QFile file(QStringLiteral(":/referrer_test_data/referrer_sources.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList samples;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            samples.append(QString::fromUtf8(line).split(QLatin1Char('\t')).value(5));
    }
    return samples;
}

QString unknownReferrer(int i)
{
    return QStringLiteral("http://www.example-%1.org/articles/page-%2.html?ref=%3").arg(i % 97).arg(i).arg(i * 7);
}

// Micro-seconds per lookup of every text, best of three rounds.
double lookupMicros(const QStringList& patterns, const QStringList& texts, bool indexed)
{
    QList<QRegExp> regExps;
    for (const QString& pattern : patterns)
        regExps.append(QRegExp(pattern));
    const HostPatternIndex index(patterns);
    double best = 1e100;
    int found = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& text : texts) {
            const auto matches = [&](int row) { return regExps[row].indexIn(text) >= 0; };
            if (indexed) {
                found += index.findFirst(text, matches) >= 0;
            } else {
                for (int row = 0; row < regExps.size(); ++row) {
                    if (matches(row)) {
                        ++found;
                        break;
                    }
                }
            }
        }
        best = std::min(best, timer.nsecsElapsed() / 1000.0 / texts.size());
    }
    return found < 0 ? -1 : best;
}

int run(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));

    QElapsedTimer timer;
    timer.start();
    const ReferrerSourceList& list = ReferrerSourceList::instance();
    print(QStringLiteral("referrer source table built: %1 ms (%2 rows)")
              .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1)
              .arg(list.sources().size()));
    timer.restart();
    const qsizetype countries = countryInfoList().size();
    print(QStringLiteral("country table built: %1 ms (%2 countries)").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1).arg(countries));

    const QStringList samples = sampleHosts();
    QStringList mixed;
    for (int i = 0; i < 10000; ++i) {
        if (i % 2 == 0)
            mixed.append(QStringLiteral("http://") + samples.at((i / 2) % samples.size()) + QStringLiteral("/search?q=word%20") + QString::number(i));
        else
            mixed.append(unknownReferrer(i));
    }
    double best = 1e100;
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        int known = 0;
        for (const QString& referrer : std::as_const(mixed))
            known += referrer_http_header_parser::parse(referrer).category() != OtherSite;
        best = std::min(best, timer.nsecsElapsed() / 1000.0 / mixed.size());
        if (known != 5000)
            print(QStringLiteral("unexpected: %1 referrers of 10 000 matched a row").arg(known));
    }
    print(QStringLiteral("parse, 10 000 mixed referrers: %1 us per referrer").arg(best, 0, 'f', 2));

    QStringList patterns;
    for (const ReferrerSource& source : list.sources())
        patterns.append(source.hostPattern());
    QStringList unknownTexts;
    for (int i = 0; i < 5000; ++i) {
        const QString referrer = unknownReferrer(i);
        unknownTexts.append(referrer.mid(7, referrer.indexOf(QLatin1Char('?')) - 7));
    }
    const double indexedAll = lookupMicros(patterns, unknownTexts, true);
    const double indexedTen = lookupMicros(patterns.mid(0, 10), unknownTexts, true);
    const double linearAll = lookupMicros(patterns, unknownTexts, false);
    print(QStringLiteral("host lookup, no row matches: %1 us with 480 rows, %2 us with 10 rows (ratio %3); "
                         "plain scan of 480 rows %4 us")
              .arg(indexedAll, 0, 'f', 2)
              .arg(indexedTen, 0, 'f', 2)
              .arg(indexedAll / indexedTen, 0, 'f', 2)
              .arg(linearAll, 0, 'f', 2));

    const QString longReferrer = QStringLiteral("http://www.") + QString(64 * 1024 - 40, QLatin1Char('a')) + QStringLiteral(".example.org/?q=x");
    best = 1e100;
    for (int round = 0; round < 5; ++round) {
        timer.restart();
        referrer_http_header_parser::parse(longReferrer);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    print(QStringLiteral("parse of a 64 KiB referrer: %1 ms").arg(best, 0, 'f', 3));

    // The whole examined part read by the two mail-host rows that search
    // anywhere in it, against a plain pass over the same text.
    const QString mailReferrer = QStringLiteral("http://") + QString(referrer_http_header_parser::maxExaminedLength - 32, QLatin1Char('a')) + QStringLiteral("/mail.live.com?q=x");
    best = 1e100;
    double plainBest = 1e100;
    for (int round = 0; round < 5; ++round) {
        timer.restart();
        referrer_http_header_parser::parse(mailReferrer);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        timer.restart();
        const QString lower = mailReferrer.toLower();
        plainBest = std::min(plainBest, timer.nsecsElapsed() / 1e6);
        if (lower.isEmpty())
            print(QStringLiteral("unexpected: an empty copy"));
    }
    print(QStringLiteral("parse of a 4 KiB referrer of letters before a mail host: %1 ms; a plain pass "
                         "(lower-case copy) %2 ms")
              .arg(best, 0, 'f', 3)
              .arg(plainBest, 0, 'f', 4));
    return 0;
}

} // namespace referrer_parser_benchmark_cpp

int main(int argc, char** argv)
{
    return referrer_parser_benchmark_cpp::run(argc, argv);
}
