#pragma once

// Fakes and helpers of the message editor tests: a view config whose answers
// the test sets, a spell checker over a small word list, a completer that
// records what it is asked, and an editor made with them.

#include "text_message_editor_gui/TextCompleter.h"
#include "text_message_editor_gui/TextMessageEditor.h"
#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"
#include "text_message_editor_gui/impl/TextEditor.h"
#include "text_message_editor_gui/impl/TextMessageEditorImpl.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace editor_test_kit {

class FakeViewConfig : public TextMessageEditorViewConfig
{
public:
    FakeViewConfig()
        : TextMessageEditorViewConfig(nullptr)
    {
    }

    EnterKeyBehavior enterKeyBehavior() override
    {
        ++enterKeyBehaviorReads;
        return behavior;
    }
    QFont font(const QPaintDevice*) override { return primaryFont; }
    QFont secondaryFont(const QPaintDevice*) override { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }
    bool isRightToLeft() override { return rightToLeft; }
    void setLayoutDirection(Qt::LayoutDirection) override { }
    bool useSymbolicEmoticons() override { return symbolic; }
    bool isFileDropEnabled() override { return fileDropEnabled; }
    bool useMMenuContextMenu() override { return mmenu; }

    EnterKeyBehavior behavior;
    QFont primaryFont = QFont(QStringLiteral("Noto Sans"), 10);
    bool rightToLeft = false;
    bool symbolic = true;
    bool fileDropEnabled = true;
    bool mmenu = false;
    int enterKeyBehaviorReads = 0;
};

// Words are runs of letters; "http://…" and "…@…" runs are links and
// addresses; the words of the wrong list are misspelt until added.
class FakeSpellChecker : public TextMessageEditorSpellChecker
{
public:
    FakeSpellChecker()
        : TextMessageEditorSpellChecker(nullptr)
    {
    }

    bool isEnabled() override { return enabled; }
    bool isCorrect(const QString& word) override
    {
        ++isCorrectCalls;
        ++checksByWord[word];
        return !enabled || !wrong.contains(word.toLower());
    }
    // As the program's checker.
    qsizetype maxWordLength() override { return 100; }
    QStringList suggestions(const QString& word) override { return suggestionsByWord.value(word); }
    void addWordToUserDictionary(const QString& word) override
    {
        wrong.remove(word.toLower());
        if (announcesAddedWords) {
            emit configured();
        }
    }
    QList<Token> tokenize(const QString& text) override
    {
        QList<Token> tokens;
        static const QRegularExpression pieces(QStringLiteral("(https?://\\S+)|(\\S+@\\S+)|(\\p{L}+)|([^\\p{L}]+)"));
        QRegularExpressionMatchIterator matches = pieces.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const TokenType type = !match.captured(1).isEmpty() ? Url
                : !match.captured(2).isEmpty()                  ? EmailAddress
                : !match.captured(3).isEmpty()                  ? Word
                                                                : Separator;
            tokens.append(Token(type, match.captured(), int(match.capturedStart())));
        }
        return tokens;
    }
    void showOptions() override { }
    void ignoreWord(const QString&) override { }
    bool isWordSeparator(QChar character) override { return !character.isLetter(); }

    bool enabled = true;
    QSet<QString> wrong = {QStringLiteral("helo"), QStringLiteral("wrold"), QStringLiteral("teh")};
    QHash<QString, QStringList> suggestionsByWord = {
        {QStringLiteral("helo"), {QStringLiteral("hello"), QStringLiteral("help"), QStringLiteral("hero")}}};
    int isCorrectCalls = 0;
    QHash<QString, int> checksByWord;
    bool announcesAddedWords = true;
};

class FakeCompleter : public TextCompleter
{
public:
    void updateCompletion(QWidget*, const QRect&, QTextDocument*, int cursorPosition) override
    {
        positions.append(cursorPosition);
    }
    bool isActive() override { return active; }
    void accept() override { calls.append(QStringLiteral("accept")); }
    void selectNext() override { calls.append(QStringLiteral("next")); }
    void selectPrevious() override { calls.append(QStringLiteral("previous")); }
    void cancel() override { calls.append(QStringLiteral("cancel")); }

    bool active = false;
    QStringList calls;
    QList<int> positions;
};

// An editor in a top-level window of a fixed width, with its fakes.
struct EditorFixture
{
    EditorFixture()
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        editor = TextMessageEditor::create(&viewConfig, window.get());
        editor->resize(400, 60);
        window->show();
        textEditor = static_cast<text_message_editor_gui_impl::TextMessageEditorImpl*>(editor)->textEditor();
    }

    QTextDocument* document() const { return textEditor->document(); }

    FakeViewConfig viewConfig;
    std::unique_ptr<QWidget> window;
    TextMessageEditor* editor = nullptr;
    text_message_editor_gui_impl::TextEditor* textEditor = nullptr;
};

// The document's text in selected-text form: objects as U+FFFC.
inline QString documentText(QTextDocument* document)
{
    return document->toPlainText();
}

// True when the undo history's copy is the document's content, as it must
// be whenever no composition is open.
inline bool copyMatchesDocument(EditorFixture& f)
{
    QTextCursor whole(f.document());
    whole.select(QTextCursor::Document);
    return f.textEditor->undoStack()->content().text() == whole.selectedText();
}

// Makes the editor's cursor select from one position to another.
inline void select(EditorFixture& f, int from, int to)
{
    QTextCursor cursor(f.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    f.textEditor->setTextCursor(cursor);
}

inline void moveTo(EditorFixture& f, int position)
{
    select(f, position, position);
}

// Sends the editor a right click a little inside the character at the
// position.
inline void sendContextMenuEvent(EditorFixture& f, int position)
{
    QTextCursor cursor(f.document());
    cursor.setPosition(position);
    const QRect rect = f.textEditor->cursorRect(cursor);
    const QPoint point(rect.left() + 3, rect.center().y());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, f.textEditor->viewport()->mapToGlobal(point));
    QApplication::sendEvent(f.textEditor->viewport(), &event);
}

// Red-wave stretches of every paragraph as "paragraph:start+length".
inline QStringList underlines(QTextDocument* document)
{
    QStringList found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline
                && range.format.underlineColor() == QColor(Qt::red)) {
                found.append(QStringLiteral("%1:%2+%3").arg(block.blockNumber()).arg(range.start).arg(range.length));
            }
        }
    }
    return found;
}

inline const QString object = QString(QChar::ObjectReplacementCharacter);

} // namespace editor_test_kit
