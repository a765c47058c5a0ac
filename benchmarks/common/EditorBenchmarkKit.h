#pragma once

#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"

#include <QFont>
#include <QFontDatabase>

// What the message editor benchmarks give the editor: the input pane's view
// settings with text codes for emoticons, and the word breaking of a spell
// checker, whose judging each benchmark supplies.
namespace editor_benchmark_kit {

class ViewConfig : public TextMessageEditorViewConfig
{
public:
    ViewConfig()
        : TextMessageEditorViewConfig(nullptr)
    {
    }
    EnterKeyBehavior enterKeyBehavior() override { return EnterKeyBehavior::NewLineByEnterSendBySendButton; }
    QFont font(const QPaintDevice*) override { return QFont(QStringLiteral("Noto Sans"), 10); }
    QFont secondaryFont(const QPaintDevice*) override { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }
    bool isRightToLeft() override { return false; }
    void setLayoutDirection(Qt::LayoutDirection) override { }
    bool useSymbolicEmoticons() override { return true; }
    bool isFileDropEnabled() override { return true; }
};

// Words are runs of letters and apostrophes, found in one pass over the
// characters, as a spell checker's word breaker does; words of 100 UTF-16
// units or more are refused, as Hunspell refuses them.
class WordBreakingChecker : public TextMessageEditorSpellChecker
{
public:
    WordBreakingChecker()
        : TextMessageEditorSpellChecker(nullptr)
    {
    }

    qsizetype maxWordLength() override { return 100; }
    QStringList suggestions(const QString&) override { return {}; }
    QList<Token> tokenize(const QString& text) override
    {
        QList<Token> tokens;
        const auto isWordCharacter = [](QChar c) { return c.isLetter() || c == QLatin1Char('\''); };
        qsizetype start = 0;
        while (start < text.size()) {
            const bool word = isWordCharacter(text.at(start));
            qsizetype end = start + 1;
            while (end < text.size() && isWordCharacter(text.at(end)) == word) {
                ++end;
            }
            tokens.append(Token(word ? Word : Separator, text.mid(start, end - start), int(start)));
            start = end;
        }
        return tokens;
    }
    void showOptions() override { }
    void ignoreWord(const QString&) override { }
    bool isWordSeparator(QChar character) override { return !character.isLetter(); }
};

} // namespace editor_benchmark_kit
