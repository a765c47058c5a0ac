#pragma once

#include <QWidget>

class ViewContext;

// The transcript of one chat room: its messages in a scrolling list with
// selection, a context menu, editing and deleting of the operator's own
// messages, and who is typing. The room splitter makes one per room.
class TextMessagePane : public QWidget
{
public:
    static TextMessagePane* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

protected:
    explicit TextMessagePane(QWidget* parent);
};
