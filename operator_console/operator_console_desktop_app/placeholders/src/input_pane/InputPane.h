#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// Stands in for a room's input pane until the message editor is built: an empty widget that takes the focus.
class InputPane : public QWidget
{
public:
    static InputPane* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // Nothing to insert into yet; the text is kept for inspection.
    virtual void insertText(const QString& text);

    qint64 roomId() const { return m_roomId; }
    const QString& insertedText() const { return m_insertedText; }

private:
    InputPane(qint64 roomId, QWidget* parent);

    qint64 m_roomId;
    QString m_insertedText;
};
