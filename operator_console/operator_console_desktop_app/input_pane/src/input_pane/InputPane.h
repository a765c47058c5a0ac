#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// Where the operator writes in one room: the message editor with its tool bar
// and the send and cancel-edit buttons. The room's splitter creates and owns
// one pane per room, so unsent text and undo history stay with their room.
class InputPane : public QWidget
{
public:
    static InputPane* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // Inserts the text at the editor's cursor, as the operator's own edit
    // (the canned responses use it).
    virtual void insertText(const QString& text) = 0;

protected:
    explicit InputPane(QWidget* parent);
};
