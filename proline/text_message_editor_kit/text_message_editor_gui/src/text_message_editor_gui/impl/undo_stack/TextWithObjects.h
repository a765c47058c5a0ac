#pragma once

#include <QList>
#include <QString>
#include <QTextFormat>

class QTextCursor;

namespace text_message_editor_gui_impl {

// One embedded object of a TextWithObjects: where its U+FFFC stands and the
// character format it carries.
struct EmbeddedObject
{
    qint64 position = 0;
    QTextFormat format;
};

// Document content as plain text in selected-text form (paragraph breaks as
// U+2029, each embedded object as U+FFFC) with the formats of the object
// characters, by ascending position. The undo history's copy of the editor
// content. Positions and counts are indexes into text().
class TextWithObjects
{
public:
    TextWithObjects() = default;
    // Plain text, without objects.
    explicit TextWithObjects(const QString& text);
    // One object character with the format.
    explicit TextWithObjects(const QTextFormat& format);
    // The cursor's selection, with the formats of its object characters.
    static TextWithObjects fromSelection(const QTextCursor& cursor);

    const QString& text() const { return m_text; }
    const QList<EmbeddedObject>& objects() const { return m_objects; }
    int length() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear();

    TextWithObjects mid(int position, int count) const;
    void insert(int position, const TextWithObjects& other);
    void append(const TextWithObjects& other) { insert(length(), other); }
    void prepend(const TextWithObjects& other) { insert(0, other); }
    void remove(int position, int count);
    void replace(int position, int count, const TextWithObjects& other);

    // Writes the value at the cursor, replacing its selection; the text takes
    // the cursor's character format, the objects their own.
    void insertInto(QTextCursor& cursor) const;

    // Bytes held, roughly: for keeping an eye on the history's size.
    qint64 memoryUsage() const;
    QString toString() const;

private:
    // Index of the first entry at or after the position.
    qsizetype firstObjectAt(qint64 position) const;

    QString m_text;
    QList<EmbeddedObject> m_objects;
};

} // namespace text_message_editor_gui_impl
