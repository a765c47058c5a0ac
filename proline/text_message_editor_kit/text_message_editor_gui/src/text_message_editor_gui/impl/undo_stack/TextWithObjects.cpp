/*
 * Holds a piece of rich text as a string with U+FFFC in place of its embedded objects, plus a list
 * of their formats and positions. The positions count from the start of the string, and the list
 * stays sorted by them, which firstObjectAt() needs for its binary search. Editing methods must
 * therefore change the string and the list together. fromSelection() takes such a value out of a
 * document, and insertInto() writes it back.
 */
#include "text_message_editor_gui/impl/undo_stack/TextWithObjects.h"

#include <QTextCursor>

#include <algorithm>

namespace text_message_editor_gui_impl {

// Records no objects, even if the text contains U+FFFC; fromSelection() and mid() add the entries
// themselves afterwards.
TextWithObjects::TextWithObjects(const QString& text)
    : m_text(text)
{
}

TextWithObjects::TextWithObjects(const QTextFormat& format)
    : m_text(QChar::ObjectReplacementCharacter)
    , m_objects({EmbeddedObject{0, format}})
{
}

TextWithObjects TextWithObjects::fromSelection(const QTextCursor& cursor)
{
    TextWithObjects value(cursor.selectedText());
    const int start = cursor.selectionStart();
    QTextCursor object(cursor.document());
    for (qsizetype i = value.m_text.indexOf(QChar::ObjectReplacementCharacter); i >= 0;
         i = value.m_text.indexOf(QChar::ObjectReplacementCharacter, i + 1)) {
        // A cursor's format is that of the character before it.
        object.setPosition(start + int(i) + 1);
        // The search runs forward, so the entries are appended in ascending order. The position is
        // stored relative to the selection: with a start of 10, an object at document position 12
        // is stored as 2.
        value.m_objects.append(EmbeddedObject{i, object.charFormat()});
    }
    return value;
}

void TextWithObjects::clear()
{
    m_text.clear();
    m_objects.clear();
}

qsizetype TextWithObjects::firstObjectAt(qint64 position) const
{
    // Gives the index of the first object at or after the position, or the list's size if there is
    // none. For objects at 2 and 5, position 3 gives 1 and position 6 gives 2.
    const auto found = std::lower_bound(m_objects.cbegin(), m_objects.cend(), position,
                                        [](const EmbeddedObject& object, qint64 p) { return object.position < p; });
    return found - m_objects.cbegin();
}

TextWithObjects TextWithObjects::mid(int position, int count) const
{
    TextWithObjects part(m_text.mid(position, count));
    for (qsizetype i = firstObjectAt(position); i < m_objects.size() && m_objects.at(i).position < position + count;
         ++i) {
        // Positions are counted anew from the start of the part: of objects at 2 and 5, mid(3, 4)
        // keeps the second one, at 2.
        part.m_objects.append(EmbeddedObject{m_objects.at(i).position - position, m_objects.at(i).format});
    }
    return part;
}

void TextWithObjects::insert(int position, const TextWithObjects& other)
{
    if (other.isEmpty()) {
        return;
    }
    // An object exactly at the position belongs to the ones that move, because the new text goes
    // in before it.
    const qsizetype first = firstObjectAt(position);
    for (qsizetype i = first; i < m_objects.size(); ++i) {
        m_objects[i].position += other.length();
    }
    QList<EmbeddedObject> inserted = other.m_objects;
    for (EmbeddedObject& object : inserted) {
        object.position += position;
    }
    // Room is made with empty entries, which the copy then fills, so the sorted order holds.
    m_objects.insert(first, inserted.size(), EmbeddedObject());
    std::copy(inserted.cbegin(), inserted.cend(), m_objects.begin() + first);
    m_text.insert(position, other.m_text);
}

void TextWithObjects::remove(int position, int count)
{
    if (count == 0) {
        return;
    }
    replace(position, count, TextWithObjects());
}

void TextWithObjects::replace(int position, int count, const TextWithObjects& other)
{
    const qsizetype first = firstObjectAt(position);
    // The sum is formed in 64 bits, so it can't overflow int.
    const qsizetype last = firstObjectAt(qint64(position) + count);
    m_objects.remove(first, last - first);
    // With objects at 2, 5 and 9, replacing 4 characters at 3 by a single one drops the object at
    // 5 and moves the one at 9 by -3 to 6.
    const qint64 shift = qint64(other.length()) - count;
    for (qsizetype i = first; i < m_objects.size(); ++i) {
        m_objects[i].position += shift;
    }
    QList<EmbeddedObject> inserted = other.m_objects;
    for (EmbeddedObject& object : inserted) {
        object.position += position;
    }
    m_objects.insert(first, inserted.size(), EmbeddedObject());
    std::copy(inserted.cbegin(), inserted.cend(), m_objects.begin() + first);
    m_text.replace(position, count, other.m_text);
}

void TextWithObjects::insertInto(QTextCursor& cursor) const
{
    // The start is read first, because insertText() replaces the selection and moves the cursor
    // behind the new text.
    const int start = cursor.selectionStart();
    cursor.insertText(m_text);
    if (m_objects.isEmpty()) {
        return;
    }
    QTextCursor object(cursor.document());
    // The object characters went in with the text, so only their formats remain to be set, one
    // character at a time. This changes no lengths, and the stored positions stay valid
    // throughout.
    for (const EmbeddedObject& entry : m_objects) {
        object.setPosition(start + int(entry.position));
        object.setPosition(start + int(entry.position) + 1, QTextCursor::KeepAnchor);
        object.setCharFormat(entry.format.toCharFormat());
    }
}

qint64 TextWithObjects::memoryUsage() const
{
    // An estimate from the reserved capacities, with a flat amount added per object entry.
    return qint64(sizeof(TextWithObjects)) + m_text.capacity() * qint64(sizeof(QChar))
        + m_objects.capacity() * qint64(sizeof(EmbeddedObject) + 64);
}

QString TextWithObjects::toString() const
{
    QStringList positions;
    for (const EmbeddedObject& object : m_objects) {
        positions.append(QString::number(object.position));
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside the text is not taken
    // for a placeholder.
    return QStringLiteral("TextWithObjects[text=%1, objects=%2]").arg(m_text, positions.join(QLatin1Char(',')));
}

} // namespace text_message_editor_gui_impl
