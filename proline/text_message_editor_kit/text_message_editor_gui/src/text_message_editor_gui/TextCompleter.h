#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QTextDocument;
class QWidget;

// A source of completions for the message editor. While isActive(), the
// editor hands Tab, Return, Enter, Up, Down and Escape to it; complete()
// makes the editor replace the text from startPos to its cursor.
class TextCompleter : public QObject
{
    Q_OBJECT

public:
    explicit TextCompleter(QObject* parent = nullptr);

    // Run whenever the editor's cursor moves.
    virtual void updateCompletion(QWidget* editor, const QRect& cursorRect, QTextDocument* document,
                                  int cursorPosition) = 0;
    virtual bool isActive() = 0;
    virtual void accept() = 0;
    virtual void selectNext() = 0;
    virtual void selectPrevious() = 0;
    virtual void cancel() = 0;

signals:
    void complete(int startPos, const QString& completedText);
};
