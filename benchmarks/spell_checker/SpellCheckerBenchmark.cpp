// The spell checker's speed: word checks through the facade with the
// installed en_US dictionary and an empty or a 10 000-word user dictionary
// against the dictionary's own check, tokenizing texts of 1 000 to 100 000
// characters, suggestions through the facade against the dictionary's own,
// the word-list engine with 100 000 words, and a check while the dictionary
// loads.
//
// Run on one core, with the program built with optimisation:
//   taskset -c 7 build/benchmarks/oc_bench_spell_checker
// It needs hunspell-en-us; settings and the user dictionary go to a
// temporary folder. The first check of a fresh facade also starts the
// loading thread: on one core that thread takes the core for a few
// milliseconds before the check returns; the checks after it show what the
// placeholder costs.

#include "BenchmarkOutput.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "spell_checker/SpellChecker.h"
#include "spell_checker/impl/DictionariesFolder.h"
#include "spell_checker/impl/DictionaryKey.h"
#include "spell_checker/impl/HunspellDictionary.h"
#include "spell_checker/impl/SpellCheckerImpl.h"
#include "spell_checker/impl/SsceDictionary.h"
#include "spell_checker/impl/UserDictionary.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>

using benchmark_output::print;
using namespace spell_checker_impl;

namespace spell_checker_benchmark_cpp {

// Path without extension; ".dic" and ".aff" are appended wherever the word list or the affix rules
// are needed.
const QString kSystemStem = QStringLiteral("/usr/share/hunspell/en_US");

// Nanoseconds per call of work over items, the best of rounds.
template <typename Item>
double nanosecondsPerItem(const QList<Item>& items, const std::function<void(const Item&)>& work, int rounds = 5)
{
    // Each round runs all the items and gives a mean per item; the lowest mean is kept, because
    // interference from other processes only ever adds time. The first round sets the value, as
    // the initial 0 would win every comparison. The list must not be empty, since the time is
    // divided by its size.
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const Item& item : items)
            work(item);
        const double perItem = double(timer.nsecsElapsed()) / double(items.size());
        best = round == 0 ? perItem : qMin(best, perItem);
    }
    return best;
}

// The dictionary's words without their affix flags, and each with one letter changed.
QStringList dictionaryWords(int count)
{
    QStringList words;
    QFile file(kSystemStem + QStringLiteral(".dic"));
    // An unreadable file gives an empty list; main() checks that the file exists before calling
    // this.
    if (!file.open(QIODevice::ReadOnly))
        return words;
    QTextStream stream(&file);
    // The first line of a Hunspell .dic file holds the word count, not a word.
    stream.readLine();
    while (!stream.atEnd() && words.size() < count) {
        // Cuts the line at the first slash, so "create/DSG" gives "create"; a line without a slash
        // is taken whole. One-letter entries are skipped below, and do not count towards the
        // limit.
        const QString word = stream.readLine().section(QLatin1Char('/'), 0, 0);
        if (word.size() > 1)
            words.append(word);
    }
    return words;
}

// Changes every fourth word (indexes 0, 4, 8, ...) and keeps the rest, so about a quarter of the
// checks take the path of a wrong word. The middle letter becomes q: "hello" turns into "heqlo".
// Words must not be empty; those from dictionaryWords() have at least two characters.
QStringList withTypos(const QStringList& words)
{
    QStringList mixed;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words.at(i);
        if (i % 4 == 0)
            word[word.size() / 2] = QLatin1Char('q');
        mixed.append(word);
    }
    return mixed;
}

// Replaces the whole file with one UTF-8 word per line, each ended by CR LF. It is called before a
// facade is built, so the new facade starts with these words.
void writeUserDictionary(const QStringList& words)
{
    QFile file(UserDictionary::dictFilePathName());
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const QString& word : words)
        file.write(word.toUtf8() + "\r\n");
}

// Runs the event loop until the facade announces a change; false after the time-out.
bool waitConfigured(SpellChecker* checker, int timeoutMs)
{
    // The loop is also the context object of the connection and of the timer, so both end with
    // this function and cannot touch its locals later. An announcement made before the call is not
    // noticed, which is why the callers test the checker's answer first and wait only if it is not
    // ready.
    QEventLoop loop;
    bool configured = false;
    QObject::connect(checker, &SpellChecker::configured, &loop, [&] {
        configured = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return configured;
}

// A facade whose en_US dictionary has loaded.
std::unique_ptr<SpellChecker> readyChecker(Profile* profile)
{
    auto checker = std::make_unique<SpellChecker>(profile, nullptr);
    // No dictionary used here holds "qqxq", so as long as it is accepted the placeholder is still
    // answering. The first check also requests the load. An announcement alone does not prove that
    // the dictionary is in, so the word is tried again after each one; ten seconds without any
    // gives a null pointer.
    while (checker->isCorrect(QStringLiteral("qqxq"))) {
        if (!waitConfigured(checker.get(), 10000))
            return nullptr;
    }
    return checker;
}

// Repeats twelve pieces that cover the cases a tokenizer has to tell apart: punctuation, an
// apostrophe, a hyphen, a link, a mail address and a line break. The cut to the exact length may
// fall inside a word.
QString sampleText(int length)
{
    static const QStringList pieces = {QStringLiteral("Hello"), QStringLiteral("there,"), QStringLiteral("it's"),
                                       QStringLiteral("a"), QStringLiteral("well-known"), QStringLiteral("fact:"), QStringLiteral("see"),
                                       QStringLiteral("https://example.com/path?q=1"), QStringLiteral("or"), QStringLiteral("mail"),
                                       QStringLiteral("support@example.com."), QStringLiteral("Thanks!\n")};
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += pieces.at(i % pieces.size()) + QLatin1Char(' ');
    text.truncate(length);
    return text;
}

// Times the same word list three ways: on the Hunspell engine directly, through a facade without
// user words, and through one with 10 000 of them. The difference between the first two is the
// facade's own cost, and that between the last two the cost of the user dictionary.
void benchmarkChecks(Profile* profile, const QStringList& words)
{
    HunspellDictionary engine(DictionaryKey(
        DictionaryInfo(QStringLiteral("English (USA)"), kSystemStem + QStringLiteral(".dic"),
                       kSystemStem + QStringLiteral(".aff"), DictionaryInfo::TypeHunspell),
        true, false, false, false, false));
    const QStringList checked = withTypos(words.mid(0, 20000));
    // The item type is given explicitly because it cannot be deduced from a lambda passed as a
    // std::function.
    const double engineNs = nanosecondsPerItem<QString>(checked, [&](const QString& w) { engine.isCorrect(w); });

    // Removed before the facade is built, so that no words from an earlier run of the function are
    // found.
    QFile::remove(UserDictionary::dictFilePathName());
    auto plain = readyChecker(profile);
    const double emptyNs = nanosecondsPerItem<QString>(checked, [&](const QString& w) { plain->isCorrect(w); });
    // The first facade is destroyed before the user dictionary file is rewritten, so it takes no
    // part in the second measurement.
    plain.reset();

    QStringList userWords;
    for (int i = 0; i < 10000; ++i)
        userWords.append(QStringLiteral("userword%1").arg(i));
    writeUserDictionary(userWords);
    auto withUser = readyChecker(profile);
    const double userNs = nanosecondsPerItem<QString>(checked, [&](const QString& w) { withUser->isCorrect(w); });
    withUser.reset();

    // The rate is the inverse of the time: 500 ns per word is 2 000 000 words per second.
    print(QStringLiteral("check, en_US itself:                %1 ns/word (%2 words/s)")
              .arg(engineNs, 0, 'f', 0)
              .arg(1e9 / engineNs, 0, 'f', 0));
    print(QStringLiteral("check, facade, empty user dict:     %1 ns/word (%2 words/s)")
              .arg(emptyNs, 0, 'f', 0)
              .arg(1e9 / emptyNs, 0, 'f', 0));
    print(QStringLiteral("check, facade, 10 000 user words:   %1 ns/word (%2 words/s; goal >= 400000), %3x empty (goal <= 1.2)")
              .arg(userNs, 0, 'f', 0)
              .arg(1e9 / userNs, 0, 'f', 0)
              .arg(userNs / emptyNs, 0, 'f', 2));
}

void benchmarkSuggestions(Profile* profile)
{
    HunspellDictionary engine(DictionaryKey(
        DictionaryInfo(QStringLiteral("English (USA)"), kSystemStem + QStringLiteral(".dic"),
                       kSystemStem + QStringLiteral(".aff"), DictionaryInfo::TypeHunspell),
        true, false, false, false, false));
    // benchmarkChecks() leaves its 10 000-word file behind; without this the facade would search
    // those words as well, and the ratio to the bare engine would not show the facade's own cost.
    QFile::remove(UserDictionary::dictFilePathName());
    auto checker = readyChecker(profile);
    // The words grow from 3 to 22 letters, so the output also shows how the cost depends on
    // length.
    for (const char* word : {"teh", "recieve", "acommodation", "misspelledwordhere", "internationalizationnn"}) {
        // A list of one word makes the time per item the time of one call. The best of three
        // rounds is taken, then divided by 1e6 to give milliseconds.
        const QList<QString> one = {QString::fromLatin1(word)};
        const double engineMs = nanosecondsPerItem<QString>(
                                    one, [&](const QString& w) { engine.suggestions(w); }, 3)
            / 1e6;
        const double facadeMs = nanosecondsPerItem<QString>(
                                    one, [&](const QString& w) { checker->suggestions(w); }, 3)
            / 1e6;
        print(QStringLiteral("suggest \"%1\" (%2 letters): en_US %3 ms, facade %4 ms (%5x; goal <= 1.10)")
                  .arg(QString::fromLatin1(word))
                  .arg(qstrlen(word))
                  .arg(engineMs, 0, 'f', 1)
                  .arg(facadeMs, 0, 'f', 1)
                  .arg(facadeMs / engineMs, 0, 'f', 2));
    }
}

void benchmarkTokenize()
{
    double perCharAt1000 = 0;
    // 1000 has to come first: its time per character is the divisor for every line, its own
    // included, which therefore shows 1.00x. With linear cost the ratio stays near 1; with
    // quadratic cost it would approach 100 at 100 000 characters.
    for (const int length : {1000, 20000, 100000}) {
        // The whole text is a single item, so the result is the time for the text: 1 000 000 ns at
        // 20 000 characters prints as 1.000 ms and 50.0 ns per character.
        const QList<QString> text = {sampleText(length)};
        const double ns = nanosecondsPerItem<QString>(text, [](const QString& t) { SpellChecker::tokenize(t, 0); });
        const double perChar = ns / length;
        if (length == 1000)
            perCharAt1000 = perChar;
        print(QStringLiteral("tokenize %1 characters: %2 ms (%3 ns/char, %4x the 1 000 figure)")
                  .arg(length)
                  .arg(ns / 1e6, 0, 'f', 3)
                  .arg(perChar, 0, 'f', 1)
                  .arg(perChar / perCharAt1000, 0, 'f', 2));
    }
    print(QStringLiteral("  goals: 20 000 characters <= 2 ms; per character at 100 000 <= 2x at 1 000"));
}

// Writes a lexicon of its own into the given folder and measures the word-list engine on it
// directly, without a facade. The word list must not be empty, because the filler words are picked
// modulo its size.
void benchmarkWordList(const QString& folder, const QStringList& words)
{
    const QString lexicon = folder + QStringLiteral("/big.clx");
    QFile file(lexicon);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QStringList lexiconWords = words;
    // Tops the list up to 100 000 entries with dictionary words plus a running suffix, such as
    // "x0" and "x1"; the running number keeps the fillers apart even when the words are used more
    // than once.
    for (int i = 0; lexiconWords.size() < 100000; ++i)
        lexiconWords.append(words.at(i % words.size()) + QStringLiteral("x%1").arg(i));
    file.write(lexiconWords.join(QLatin1Char('\n')).toUtf8());
    // Closed before the dictionary is built, so that buffered data is on disk when the file is
    // read.
    file.close();
    SsceDictionary dictionary(DictionaryKey(
        DictionaryInfo(QStringLiteral("Big"), lexicon, folder + QStringLiteral("/big.tlx"), DictionaryInfo::TypeSsce),
        true, false, false, false, true));
    // The unchanged words are all in the lexicon, as it begins with the same list; only every
    // fourth is altered.
    const QStringList checked = withTypos(words.mid(0, 20000));
    const double checkNs = nanosecondsPerItem<QString>(checked, [&](const QString& w) { dictionary.isCorrect(w); });
    print(QStringLiteral("word list, 100 000 words: check %1 ns/word (%2 words/s; goal >= 1000000)")
              .arg(checkNs, 0, 'f', 0)
              .arg(1e9 / checkNs, 0, 'f', 0));
    // Keeps the slowest of the five words, each represented by its best round, so the figure
    // reflects the hardest word and not a disturbed run.
    double worstMs = 0;
    for (const char* word : {"teh", "recieve", "acommodation", "misspelledwordhere", "internationalizationnn"}) {
        const QList<QString> one = {QString::fromLatin1(word)};
        worstMs = qMax(worstMs,
                       nanosecondsPerItem<QString>(
                           one, [&](const QString& w) { dictionary.suggestions(w); }, 3)
                           / 1e6);
    }
    print(QStringLiteral("word list, 100 000 words: slowest suggestions %1 ms (goal <= 20)").arg(worstMs, 0, 'f', 2));
}

// Times the first check apart from the thousand that follow, since only the first carries the cost
// of starting the load. The event loop is not run here between the checks.
void benchmarkCheckWhileLoading(Profile* profile)
{
    // A fresh facade: its first check requests the dictionary and gets the placeholder.
    SpellChecker checker(profile, nullptr);
    QElapsedTimer timer;
    timer.start();
    checker.isCorrect(QStringLiteral("first"));
    const qint64 firstNs = timer.nsecsElapsed();
    timer.restart();
    for (int i = 0; i < 1000; ++i)
        checker.isCorrect(QStringLiteral("loading"));
    const double laterNs = double(timer.nsecsElapsed()) / 1000;
    print(QStringLiteral("check while loading: first %1 us (starts the load), then %2 us (goal <= 10)")
              .arg(firstNs / 1e3, 0, 'f', 1)
              .arg(laterNs / 1e3, 0, 'f', 2));
    // Waits until the real dictionary rejects the word, or ten seconds pass without an
    // announcement, so that the load started here is normally over before the checker is
    // destroyed.
    while (checker.isCorrect(QStringLiteral("qqxq")) && waitConfigured(&checker, 10000)) {
    }
}

} // namespace spell_checker_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace spell_checker_benchmark_cpp;
    // Declared first, so it is destroyed last: the folder is deleted only after the application
    // and the configuration objects are gone.
    QTemporaryDir home;
    // Set before the application object and any path lookup, because the standard paths are
    // derived from these variables; set later, the user's own settings and user dictionary could
    // be used.
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SpellCheckerBenchmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Console"));
    ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    print(QStringLiteral("load average: ") + benchmark_output::loadAverage());
    if (!QFileInfo::exists(kSystemStem + QStringLiteral(".dic"))) {
        print(QStringLiteral("hunspell-en-us is not installed"));
        return 1;
    }
    const QString lex = home.path() + QStringLiteral("/lex/English (USA)");
    QDir().mkpath(lex);
    // The installed files are linked, not copied, into a folder carrying the language name. The
    // folder must exist before the links are made, and the override below must be set before the
    // first facade is built, so that it looks for dictionaries here.
    QFile::link(kSystemStem + QStringLiteral(".dic"), lex + QStringLiteral("/en_US.dic"));
    QFile::link(kSystemStem + QStringLiteral(".aff"), lex + QStringLiteral("/en_US.aff"));
    DictionariesFolder::setDictionariesDirPathOverride(home.path() + QStringLiteral("/lex"));

    ApplicationConfig config(nullptr);
    // Registered before any SpellChecker is built on the profile.
    SpellCheckerImpl::registerSpellCheckerConfigSection();
    Profile* profile = config.profiles().first();
    const QStringList words = dictionaryWords(50000);

    // The order matters for the user dictionary file: benchmarkChecks() leaves it full and
    // benchmarkSuggestions() removes it, so the last benchmark does not load the 10 000 words.
    benchmarkChecks(profile, words);
    benchmarkSuggestions(profile);
    benchmarkTokenize();
    benchmarkWordList(home.path(), words);
    benchmarkCheckWhileLoading(profile);
    return 0;
}
