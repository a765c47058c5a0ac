// Time per KiB of the visitor-text paths at 4, 16, 64 and 256 KiB: link
// detection on texts shaped to make a careless search re-read the rest of
// the text for every candidate, the markup sanitizer on markup shaped to
// make a backtracking reading of a tag re-read it, beside a plain pass (the
// text escaped for HTML), and emoticon substitution in the editor's
// document and in a document registered for emoticon drawing. A path whose
// work grows faster than its input shows it here as a growing time per KiB.
// Sizes are UTF-8 bytes of one paragraph without spaces (unless the pattern
// has them); each figure is the best of a few runs.
//
// Run on one core, with the program built with optimisation:
//   taskset -c 7 build/benchmarks/oc_bench_text_scaling [--sizes 4,16,64,256] [--only link|markup|emoticon]
//       [--runs N] [--give-up-ms N] [--cold-heap]
// Before measuring, the heap is given 512 MiB of mapped memory and keeps
// blocks of up to 64 MiB (the texts and their copies) on it, as a program
// that has run for a while does; --cold-heap leaves that out.

#include "BenchmarkHeap.h"
#include "BenchmarkOutput.h"
#include "emoticons_gui/EmoticonUtils.h"
#include "qtaux_core/href_tokenizer/HrefTokenizer.h"
#include "qtaux_core/prime/SafeHtml.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <limits>

namespace text_scaling_benchmark_cpp {

using benchmark_output::print;

// The unit repeated until the text holds at least kib KiB of UTF-8.
QString repeatedText(const QString& unit, int kib)
{
    const qsizetype unitBytes = unit.toUtf8().size();
    const qsizetype count = (qsizetype(kib) * 1024 + unitBytes - 1) / unitBytes;
    return unit.repeated(count);
}

struct Case
{
    QString group;
    QString name;
    QString unit;
    // Runs once on a text and returns the milliseconds the measured work
    // took; stores how many things it found (links or objects), printed so
    // that a figure can be checked for sense.
    std::function<double(const QString&, int*)> run;
};

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double detectLinks(const QString& text, int* found)
{
    QElapsedTimer timer;
    timer.start();
    HrefTokenizer tokenizer;
    const QList<HrefToken> tokens = tokenizer.tokenize(text);
    const double ms = milliseconds(timer);
    *found = int(std::count_if(tokens.cbegin(), tokens.cend(), [](const HrefToken& token) {
        return token.type() != HrefTokenType(HrefTokenType::TextNormal);
    }));
    return ms;
}

// The sanitizer on the text as it stands, as one tag, or as the attributes
// of one link.
double sanitized(const QString& text, int* found)
{
    QElapsedTimer timer;
    timer.start();
    const QString shown = SafeHtml::fromEscapedMarkup(text);
    const double ms = milliseconds(timer);
    *found = int(shown.count(QLatin1Char('<')));
    return ms;
}

double sanitizedAsOneTag(const QString& text, int* found)
{
    return sanitized(QLatin1Char('<') + text + QLatin1Char('>'), found);
}

double sanitizedAsOneLink(const QString& text, int* found)
{
    return sanitized(QLatin1String("<a") + text + QLatin1Char('>'), found);
}

// What every pass over the text costs at least: one read and one write.
double escapedForHtml(const QString& text, int* found)
{
    QElapsedTimer timer;
    timer.start();
    const QString escaped = text.toHtmlEscaped();
    const double ms = milliseconds(timer);
    *found = int(escaped.size() - text.size());
    return ms;
}

int objectCount(QTextDocument& document)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    return int(findEmoticonObjects(all).size());
}

// What the message editor does with what the operator types or pastes.
double editorTextCodes(const QString& text, int* found)
{
    QTextDocument document;
    QImage device(16, 16, QImage::Format_ARGB32_Premultiplied);
    registerEmoticonTextObject(&document, &device);
    document.setPlainText(text);
    QElapsedTimer timer;
    timer.start();
    substituteTextCodes(&document);
    const double ms = milliseconds(timer);
    *found = objectCount(document);
    return ms;
}

// What a view that draws emoticons does with a message it shows.
// The document is laid out first, as a shown view's document is.
double drawnCharacters(const QString& text, int* found)
{
    QTextDocument document;
    QImage device(16, 16, QImage::Format_ARGB32_Premultiplied);
    registerEmoticonTextObject(&document, &device);
    document.setPlainText(text);
    document.size();
    QElapsedTimer timer;
    timer.start();
    substituteSymbolicEmoticons(&document);
    const double ms = milliseconds(timer);
    *found = objectCount(document);
    return ms;
}

QList<Case> cases()
{
    QList<Case> list;
    // The last four: candidates whose URL runs to the end of the text and
    // is turned down.
    for (const char* unit : {"http://?", "ftp://?a=b&", "www.", "a@", "http://", "www.a_b:80/", "www.\u00e4:80/",
                             "www.a://x_y!/", "http://v1.-/"})
        list.append({QStringLiteral("link"), QString::fromUtf8(unit), QString::fromUtf8(unit), detectLinks});
    list.append({QStringLiteral("markup"), QStringLiteral("plain pass"), QStringLiteral("a <b>"), escapedForHtml});
    list.append({QStringLiteral("markup"), QStringLiteral("one tag of blanks"), QStringLiteral(" "), sanitizedAsOneTag});
    list.append({QStringLiteral("markup"), QStringLiteral("one link, attributes"), QStringLiteral(" x=\"y\""),
                 sanitizedAsOneLink});
    list.append({QStringLiteral("markup"), QStringLiteral("tags with blanks"), QStringLiteral("<  b>x"), sanitized});
    list.append({QStringLiteral("markup"), QStringLiteral("escaped tags"), QStringLiteral("&lt; a&gt;x"), sanitized});
    list.append({QStringLiteral("emoticon"), QStringLiteral("editor, one code"), QStringLiteral(":-)"),
                 editorTextCodes});
    list.append({QStringLiteral("emoticon"), QStringLiteral("editor, mixed"), QStringLiteral("ok:-)so;)(a)x<:o)y8-)"),
                 editorTextCodes});
    list.append({QStringLiteral("emoticon"), QStringLiteral("drawn, one emoji"),
                 QString::fromUcs4(U"\U0001F600"), drawnCharacters});
    list.append({QStringLiteral("emoticon"), QStringLiteral("drawn, mixed emoji"),
                 QString::fromUcs4(U"hi\U0001F600\u2600\U0001F44B\U0001F3FB\u2764\uFE0F\u200D\U0001F525ok"
                                   U"\U0001F1E9\U0001F1EA1\uFE0F\u20E3\U0001F3AF"),
                 drawnCharacters});
    return list;
}

double bestMilliseconds(const std::function<double(const QString&, int*)>& run, const QString& text, int runs,
                        int* found)
{
    double best = std::numeric_limits<double>::max();
    for (int r = 0; r < runs; ++r)
        best = std::min(best, run(text, found));
    return best;
}

} // namespace text_scaling_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace text_scaling_benchmark_cpp;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("sizes"), QStringLiteral("Sizes in KiB."), QStringLiteral("list"),
                      QStringLiteral("4,16,64,256")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("Only the group (link, markup or emoticon)."),
                      QStringLiteral("group")});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs per figure (best counts)."), QStringLiteral("n"),
                      QStringLiteral("5")});
    parser.addOption({QStringLiteral("give-up-ms"),
                      QStringLiteral("Skip the larger sizes of a case once one run took longer."),
                      QStringLiteral("ms"), QStringLiteral("20000")});
    parser.addOption({QStringLiteral("cold-heap"), QStringLiteral("Leave the heap as the program starts.")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("cold-heap"))) {
        benchmark_heap::keepLargeBlocksOnTheHeap(std::size_t(64) * 1024 * 1024);
        benchmark_heap::warmHeap(std::size_t(512) * 1024 * 1024);
    }

    QList<int> sizes;
    for (const QString& size : parser.value(QStringLiteral("sizes")).split(QLatin1Char(',')))
        sizes.append(size.toInt());
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const double giveUpMs = parser.value(QStringLiteral("give-up-ms")).toDouble();

    print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    print(QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
              .arg(QStringLiteral("group"), -8)
              .arg(QStringLiteral("case"), -20)
              .arg(QStringLiteral("KiB"), 4)
              .arg(QStringLiteral("ms"), 10)
              .arg(QStringLiteral("ms/KiB"), 8)
              .arg(QStringLiteral("found"), 7));
    for (const Case& c : cases()) {
        if (parser.isSet(QStringLiteral("only")) && parser.value(QStringLiteral("only")) != c.group)
            continue;
        double firstPerKib = 0;
        for (int kib : sizes) {
            const QString text = repeatedText(c.unit, kib);
            int found = 0;
            const double ms = bestMilliseconds(c.run, text, runs, &found);
            const double perKib = ms / kib;
            if (firstPerKib == 0)
                firstPerKib = perKib;
            print(QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6  (x%7 of the smallest)")
                      .arg(c.group, -8)
                      .arg(c.name, -20)
                      .arg(kib, 4)
                      .arg(ms, 10, 'f', 2)
                      .arg(perKib, 8, 'f', 4)
                      .arg(found, 7)
                      .arg(perKib / firstPerKib, 0, 'f', 2));
            if (ms > giveUpMs)
                break;
        }
    }
    return 0;
}
