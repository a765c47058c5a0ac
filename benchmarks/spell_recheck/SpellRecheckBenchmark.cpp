// The message editor's spelling underlines judged again over the whole text,
// at 1 000, 4 000 and 16 000 paragraphs of ordinary text with a few misspelt
// words:
// - a full re-check (the checker announces a change of its dictionaries),
//   once with the same answers and once with one more word wrong in every
//   paragraph;
// - spell checking switched off (every underline goes);
// - "Add word to user dictionary" chosen in the editor's context menu, from
//   the click on the entry until every underline of the word is gone.
// The checker answers from a small word list, so the figures are what the
// editor and the toolkit's layout cost, not the dictionary.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_spell_recheck [--repetitions N]
//       [--paragraphs 1000,4000,16000]
// On a loaded machine, count instructions instead: each measured step is a
// callgrind phase (see CallgrindPhase.h), dumped under "same N", "changed N",
// "added N" and "off N":
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=cg.out
//       build/benchmarks/oc_bench_spell_recheck --repetitions 1
//   grep -H -e "^desc: Trigger" -e "^totals:" cg.out.*

#include "BenchmarkOutput.h"
#include "CallgrindPhase.h"
#include "EditorBenchmarkKit.h"
#include "text_message_editor_gui/TextMessageEditor.h"
#include "text_message_editor_gui/impl/TextEditor.h"
#include "text_message_editor_gui/impl/TextMessageEditorImpl.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QSet>
#include <QTextCursor>

#include <algorithm>
#include <vector>

namespace spell_recheck_benchmark_cpp {

using text_message_editor_gui_impl::TextEditor;
using text_message_editor_gui_impl::TextMessageEditorImpl;

using editor_benchmark_kit::ViewConfig;

// The words of the wrong list are misspelt until added to the user
// dictionary.
class WordListChecker : public editor_benchmark_kit::WordBreakingChecker
{
public:
    bool isEnabled() override { return enabled; }
    bool isCorrect(const QString& word) override { return !wrong.contains(word); }
    void addWordToUserDictionary(const QString& word) override
    {
        wrong.remove(word);
        emit configured();
    }

    bool enabled = true;
    QSet<QString> wrong;
};

const QStringList& misspelt()
{
    static const QStringList words = {QStringLiteral("recieved"), QStringLiteral("teh"), QStringLiteral("adress")};
    return words;
}

// Paragraphs of about 60 characters; every one holds a misspelt word.
QString sampleText(int paragraphs)
{
    QStringList lines;
    lines.reserve(paragraphs);
    for (int i = 0; i < paragraphs; ++i) {
        lines.append(QStringLiteral("thank you for waiting, %1 order has been shipped today %2")
                         .arg(misspelt().at(i % misspelt().size()))
                         .arg(i));
    }
    return lines.join(QLatin1Char('\n'));
}

struct Editor
{
    explicit Editor(int paragraphs)
    {
        checker.wrong = QSet<QString>(misspelt().cbegin(), misspelt().cend());
        window.resize(600, 300);
        editor = TextMessageEditor::create(&viewConfig, &window);
        editor->resize(600, 200);
        textEditor = static_cast<TextMessageEditorImpl*>(editor)->textEditor();
        editor->setText(sampleText(paragraphs));
        editor->setSpellChecker(&checker);
        window.show();
        QApplication::processEvents();
    }

    ViewConfig viewConfig;
    WordListChecker checker;
    QWidget window;
    TextMessageEditor* editor = nullptr;
    TextEditor* textEditor = nullptr;
};

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The processor time of the work, in milliseconds; under callgrind, its
// instructions are counted as a phase of that name.
template <typename Work>
double timed(const QByteArray& phase, Work work)
{
    const CallgrindPhase counted(phase);
    const qint64 start = benchmark_output::threadCpuNs();
    work();
    return milliseconds(benchmark_output::threadCpuNs() - start);
}

// Right-clicks the first misspelt word and gives the menu's entry to add it.
QAction* addWordEntry(Editor& e)
{
    QTextCursor cursor(e.textEditor->document());
    cursor.setPosition(int(QStringLiteral("thank you for waiting, ").size()) + 1);
    const QRect rect = e.textEditor->cursorRect(cursor);
    const QPoint point(rect.left() + 2, rect.center().y());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, e.textEditor->viewport()->mapToGlobal(point));
    QApplication::sendEvent(e.textEditor->viewport(), &event);
    for (QMenu* menu : e.textEditor->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Add word to user dictionary")) {
                return action;
            }
        }
    }
    return nullptr;
}

void measure(int paragraphs, int repetitions)
{
    std::vector<double> same, changed, added, off;
    const QByteArray count = QByteArray::number(paragraphs);
    for (int i = 0; i < repetitions; ++i) {
        Editor e(paragraphs);
        // The checker's answers stay as they were: nothing to lay out again.
        same.push_back(timed("same " + count, [&] { emit e.checker.configured(); }));
        // One more word of every paragraph is judged wrong.
        e.checker.wrong.insert(QStringLiteral("order"));
        changed.push_back(timed("changed " + count, [&] { emit e.checker.configured(); }));
        QAction* entry = addWordEntry(e);
        if (!entry) {
            benchmark_output::print(QStringLiteral("no \"Add word to user dictionary\" entry"));
            return;
        }
        added.push_back(timed("added " + count, [&] { entry->trigger(); }));
        e.checker.enabled = false;
        off.push_back(timed("off " + count, [&] { emit e.checker.configured(); }));
    }
    benchmark_output::print(QStringLiteral("%1 paragraphs: full re-check %2 ms (%3 ms when no underline changes), "
                                           "add to dictionary %4 ms, spell checking off %5 ms")
                                .arg(paragraphs)
                                .arg(median(changed), 0, 'f', 1)
                                .arg(median(same), 0, 'f', 1)
                                .arg(median(added), 0, 'f', 1)
                                .arg(median(off), 0, 'f', 1));
}

} // namespace spell_recheck_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace spell_recheck_benchmark_cpp;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption repetitions(QStringLiteral("repetitions"), QStringLiteral("Runs of each measurement."),
                                   QStringLiteral("N"), QStringLiteral("3"));
    parser.addOption(repetitions);
    QCommandLineOption sizes(QStringLiteral("paragraphs"), QStringLiteral("Paragraph counts, comma-separated."),
                             QStringLiteral("list"), QStringLiteral("1000,4000,16000"));
    parser.addOption(sizes);
    parser.process(app);
    const int runs = qMax(1, parser.value(repetitions).toInt());

    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    for (const QString& size : parser.value(sizes).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        measure(qMax(1, size.toInt()), runs);
    }
    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    return 0;
}
