#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Texts the operator wrote that wait for their room's message editor:
// messages that did not reach the chat server, and drafts whose editor went
// with its room while the login's state was loaded again, or with its
// window. Each text is kept whole, in the order kept; it survives model
// resets; a window opened again for the same profile takes over those of
// the window it replaces, and those of a window that closed wait with its
// profile for the profile's next window.
class UnsentTextMessages : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString text;
        // A message the operator sent (not a draft left in the editor).
        bool wasSent = false;
    };

    explicit UnsentTextMessages(QObject* parent);

    void add(qint64 roomId, const Entry& entry);
    // The room's texts, oldest first; they are no longer kept here.
    QList<Entry> take(qint64 roomId);
    QList<Entry> entries(qint64 roomId) const { return m_entries.value(roomId); }
    QList<qint64> roomIds() const { return m_entries.keys(); }

    // The Events page's lines that quote an unsent text whole, oldest first
    // (the newest as many as the page holds).
    void addWarningLine(const QString& line);
    const QStringList& warningLines() const { return m_warningLines; }

    // Moves every text and line of the other store here, after those kept
    // here.
    void takeAllFrom(UnsentTextMessages* other);
    // The same for the texts of another login, whose rooms are not this
    // one's: each text becomes a line that quotes it whole.
    void takeAllAsWarningLinesFrom(UnsentTextMessages* other);

signals:
    // A text for the room was added.
    void added(qint64 roomId);

private:
    QHash<qint64, QList<Entry>> m_entries;
    QStringList m_warningLines;
};
