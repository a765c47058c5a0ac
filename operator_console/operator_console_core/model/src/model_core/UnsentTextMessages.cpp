/*
 * Keeps texts per room and a bounded list of warning lines, and moves both between stores. Texts
 * move through take and add, so the receiving store emits added for each one.
 */
#include "model_core/UnsentTextMessages.h"

#include "model_core/DisplayEventList.h"
#include "model_core/model_entities/impl/ModelPhrases.h"

#include <utility>

UnsentTextMessages::UnsentTextMessages(QObject* parent)
    : QObject(parent)
{
}

void UnsentTextMessages::add(qint64 roomId, const Entry& entry)
{
    m_entries[roomId].append(entry);
    emit added(roomId);
}

void UnsentTextMessages::addWarningLine(const QString& line)
{
    m_warningLines.append(line);
    // One line came in, so dropping the oldest one restores the limit.
    if (m_warningLines.size() > DisplayEventList::kMaxDisplayEvents)
        m_warningLines.removeFirst();
}

void UnsentTextMessages::takeAllFrom(UnsentTextMessages* other)
{
    for (const QString& line : std::exchange(other->m_warningLines, QStringList()))
        addWarningLine(line);
    // roomIds returns a copy, so take may empty the hash during the loop; the rooms come in no
    // fixed order.
    for (qint64 roomId : other->roomIds()) {
        for (const Entry& entry : other->take(roomId))
            add(roomId, entry);
    }
}

void UnsentTextMessages::takeAllAsWarningLinesFrom(UnsentTextMessages* other)
{
    // Each text becomes a line of the other store, after its own lines.
    for (qint64 roomId : other->roomIds()) {
        for (const Entry& entry : other->take(roomId))
            other->addWarningLine(ModelPhrases::unsentMessageOfClosedChat().arg(entry.text));
    }
    // The texts have become lines by now, so this moves just the lines.
    takeAllFrom(other);
}

QList<UnsentTextMessages::Entry> UnsentTextMessages::take(qint64 roomId)
{
    return m_entries.take(roomId);
}
