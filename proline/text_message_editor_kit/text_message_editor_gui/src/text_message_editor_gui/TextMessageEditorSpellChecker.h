#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The spell checking the message editor may use; the host implements it.
// configured() makes the editor judge its whole text again.
class TextMessageEditorSpellChecker : public QObject
{
    Q_OBJECT

public:
    enum TokenType : qint32
    {
        Word = 0,
        Url = 1,
        EmailAddress = 2,
        Separator = 3,
    };

    // One piece of a tokenized text.
    struct Token
    {
        Token() = default;
        Token(TokenType type, const QString& text, int position);

        int endPosition() const { return position + int(text.size()); }
        QString toString() const;

        bool isNull = true;
        TokenType type = Word;
        QString text;
        // Index of the first character in the text that was tokenized.
        int position = 0;
    };

    explicit TextMessageEditorSpellChecker(QObject* parent);

    virtual bool isEnabled() = 0;
    virtual bool isCorrect(const QString& word) = 0;
    // Words of this many UTF-16 units or more the checker judges wrong
    // without looking them up; the editor keeps no answer for them.
    virtual qsizetype maxWordLength() = 0;
    virtual QStringList suggestions(const QString& word) = 0;
    virtual void addWordToUserDictionary(const QString& word) = 0;
    virtual QList<Token> tokenize(const QString& text) = 0;
    // The first token that holds the position, its end included (where two
    // tokens touch, the earlier one); the null token when none does.
    virtual Token tokenAt(const QString& text, int position);
    virtual void showOptions() = 0;
    virtual void ignoreWord(const QString& word) = 0;
    virtual bool isWordSeparator(QChar character) = 0;

signals:
    void configured();
};
