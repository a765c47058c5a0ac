// The message editor at the controller's limit of 20 000 characters, with
// emoticon text codes and a spell checker answering from the en_US
// dictionary (Hunspell, as the program's spell checker does):
// - one key typed at the end and in the middle of one paragraph of 500 and
//   of 20 000 characters, from the key press until the undo record, the
//   emoticon scan, the underlines and the text-changed signal are done;
// - pasting 20 000 characters holding 200 emoticon codes, with its undo and
//   redo;
// - the undo history's size after 20 000 characters typed one by one.
//
// Run on one core, with the program built with optimisation:
//   QT_QPA_PLATFORM=offscreen taskset -c 7 build/benchmarks/oc_bench_message_editor [--repetitions N]
//       [--without-spelling]

#include "BenchmarkOutput.h"
#include "EditorBenchmarkKit.h"
#include "text_message_editor_gui/TextMessageEditor.h"
#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"
#include "text_message_editor_gui/impl/TextEditor.h"
#include "text_message_editor_gui/impl/TextMessageEditorImpl.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

#include <hunspell/hunspell.h>

#include <algorithm>
#include <vector>

namespace message_editor_benchmark_cpp {

using text_message_editor_gui_impl::TextEditor;
using text_message_editor_gui_impl::TextMessageEditorImpl;

using editor_benchmark_kit::ViewConfig;

// Words judged by Hunspell.
class HunspellChecker : public editor_benchmark_kit::WordBreakingChecker
{
public:
    HunspellChecker()
        : m_handle(Hunspell_create("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic"))
    {
    }
    ~HunspellChecker() override { Hunspell_destroy(m_handle); }

    bool isEnabled() override { return true; }
    bool isCorrect(const QString& word) override { return Hunspell_spell(m_handle, word.toUtf8().constData()) != 0; }
    void addWordToUserDictionary(const QString&) override { }

private:
    Hunhandle* m_handle;
};

// Ordinary text with a few misspelt words and, when asked, an emoticon code
// every codeEvery characters.
QString sampleText(int length, int codeEvery)
{
    static const QStringList words = {
        QStringLiteral("thank"),
        QStringLiteral("you"),
        QStringLiteral("for"),
        QStringLiteral("waiting"),
        QStringLiteral("your"),
        QStringLiteral("order"),
        QStringLiteral("has"),
        QStringLiteral("been"),
        QStringLiteral("shipped"),
        QStringLiteral("recieved"),
        QStringLiteral("today"),
        QStringLiteral("and"),
        QStringLiteral("will"),
        QStringLiteral("arrive"),
        QStringLiteral("soon"),
        QStringLiteral("teh"),
    };
    QString text;
    int next = codeEvery;
    for (int i = 0; text.size() < length; ++i) {
        text += words.at(i % words.size());
        text += QLatin1Char(' ');
        if (codeEvery > 0 && text.size() >= next) {
            text += QStringLiteral(":-) ");
            next += codeEvery;
        }
    }
    text.truncate(length);
    return text;
}

// Set by --without-spelling: the editor gets no spell checker, to show what
// the checking costs.
bool withSpelling = true;

struct Editor
{
    Editor()
    {
        window.resize(600, 300);
        editor = TextMessageEditor::create(&viewConfig, &window);
        editor->resize(600, 200);
        textEditor = static_cast<TextMessageEditorImpl*>(editor)->textEditor();
        if (withSpelling) {
            editor->setSpellChecker(&checker);
        }
        window.show();
    }

    ViewConfig viewConfig;
    HunspellChecker checker;
    QWidget window;
    TextMessageEditor* editor = nullptr;
    TextEditor* textEditor = nullptr;
};

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// One key typed at the place, undone afterwards so the text stays the same.
double typeOneKey(Editor& e, int position)
{
    QTextCursor cursor(e.textEditor->document());
    cursor.setPosition(position);
    e.textEditor->setTextCursor(cursor);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QElapsedTimer timer;
    timer.start();
    QApplication::sendEvent(e.textEditor, &press);
    const double elapsed = milliseconds(timer);
    e.editor->undo();
    return elapsed;
}

void measureTyping(int length, int repetitions)
{
    Editor e;
    e.editor->setText(sampleText(length, 100));
    QApplication::processEvents();
    const int end = e.textEditor->document()->characterCount() - 1;
    for (const auto& [name, position] : {std::pair{"end", end}, std::pair{"middle", end / 2}}) {
        std::vector<double> times;
        for (int i = 0; i < repetitions; ++i) {
            times.push_back(typeOneKey(e, position));
        }
        benchmark_output::print(QStringLiteral("key at the %1 of %2 characters: median %3 ms, worst %4 ms")
                                    .arg(QLatin1String(name))
                                    .arg(length)
                                    .arg(median(times), 0, 'f', 3)
                                    .arg(*std::max_element(times.begin(), times.end()), 0, 'f', 3));
    }
}

// The same key in a plain text editor of the toolkit, without anything of
// the message editor: what laying out the paragraph costs by itself.
void measurePlainEditor(int length, int repetitions)
{
    QWidget window;
    window.resize(600, 300);
    auto* plain = new QTextEdit(&window);
    plain->resize(600, 200);
    plain->setFont(QFont(QStringLiteral("Noto Sans"), 10));
    plain->setPlainText(sampleText(length, 0));
    window.show();
    QApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QTextCursor cursor(plain->document());
        cursor.setPosition(length / 2);
        plain->setTextCursor(cursor);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(plain, &press);
        times.push_back(milliseconds(timer));
    }
    benchmark_output::print(QStringLiteral("for comparison, a plain text editor, key in the middle of %1 characters: median %2 ms")
                                .arg(length)
                                .arg(median(times), 0, 'f', 3));
}

void measurePaste(int repetitions)
{
    std::vector<double> paste, undo, redo;
    for (int i = 0; i < repetitions; ++i) {
        Editor e;
        QMimeData data;
        data.setText(sampleText(20000, 100));
        QElapsedTimer timer;
        timer.start();
        e.editor->insertFromMimeData(&data);
        paste.push_back(milliseconds(timer));
        timer.restart();
        e.editor->undo();
        undo.push_back(milliseconds(timer));
        timer.restart();
        e.editor->redo();
        redo.push_back(milliseconds(timer));
    }
    benchmark_output::print(QStringLiteral("paste of 20000 characters with 200 codes: median %1 ms; undo %2 ms; redo %3 ms")
                                .arg(median(paste), 0, 'f', 1)
                                .arg(median(undo), 0, 'f', 1)
                                .arg(median(redo), 0, 'f', 1));
}

void measureHistory()
{
    Editor e;
    const QString text = sampleText(20000, 100);
    QElapsedTimer timer;
    timer.start();
    int column = 0;
    for (QChar character : text) {
        if (++column > 80 && character == QLatin1Char(' ')) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(e.textEditor, &enter);
            column = 0;
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(e.textEditor, &press);
    }
    const qint64 bytes = e.textEditor->undoStack()->memoryUsage();
    benchmark_output::print(QStringLiteral("20000 characters typed one by one in %1 s: %2 undo steps, history %3 KiB")
                                .arg(milliseconds(timer) / 1000, 0, 'f', 1)
                                .arg(e.textEditor->undoStack()->commandCount())
                                .arg(bytes / 1024.0, 0, 'f', 1));
}

} // namespace message_editor_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace message_editor_benchmark_cpp;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption repetitions(QStringLiteral("repetitions"), QStringLiteral("Runs of each measurement."),
                                   QStringLiteral("N"), QStringLiteral("21"));
    parser.addOption(repetitions);
    QCommandLineOption withoutSpelling(QStringLiteral("without-spelling"), QStringLiteral("No spell checker."));
    parser.addOption(withoutSpelling);
    parser.process(app);
    const int runs = qMax(1, parser.value(repetitions).toInt());
    withSpelling = !parser.isSet(withoutSpelling);

    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    measureTyping(500, runs);
    measureTyping(20000, runs);
    measurePlainEditor(20000, runs);
    measurePaste(qMax(1, runs / 4));
    measureHistory();
    benchmark_output::print(QStringLiteral("load average: %1").arg(benchmark_output::loadAverage()));
    return 0;
}
