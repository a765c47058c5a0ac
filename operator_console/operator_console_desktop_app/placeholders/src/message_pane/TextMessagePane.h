#pragma once

#include <QWidget>

class ViewContext;

// Stands in for the transcript of a room until the message pane is built: an empty widget.
class TextMessagePane : public QWidget
{
public:
    static TextMessagePane* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    qint64 roomId() const { return m_roomId; }

private:
    TextMessagePane(qint64 roomId, QWidget* parent);

    qint64 m_roomId;
};
