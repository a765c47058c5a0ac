/*
 * Renders an edit as text; a null edit omits the ids, which are then only defaults.
 */
#include "view_context/CurrentTextMessageEdit.h"

QString CurrentTextMessageEdit::toString() const
{
    if (m_isNull)
        return QStringLiteral("CurrentTextMessageEdit[Null]");
    return QStringLiteral("CurrentTextMessageEdit[roomId=%1, textMessageId=%2]").arg(m_roomId).arg(m_textMessageId);
}
