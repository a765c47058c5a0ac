#include "model_core/UnsentTextMessages.h"

UnsentTextMessages::UnsentTextMessages(QObject* parent)
    : QObject(parent)
{
}

void UnsentTextMessages::add(qint64 roomId, const Entry& entry)
{
    m_entries[roomId].append(entry);
    emit added(roomId);
}

QList<UnsentTextMessages::Entry> UnsentTextMessages::take(qint64 roomId)
{
    return m_entries.take(roomId);
}
