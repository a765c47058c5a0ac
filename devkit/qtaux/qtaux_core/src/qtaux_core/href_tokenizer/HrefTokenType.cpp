/*
 * Maps a token kind to its name; a number that fits no kind is logged and returned as decimal
 * text, so the result is never empty.
 */
#include "qtaux_core/href_tokenizer/HrefTokenType.h"

#include <QDebug>

QString HrefTokenType::name() const
{
    switch (m_value) {
    case TextNormal:
        return QStringLiteral("TextNormal");
    case Url:
        return QStringLiteral("Url");
    case WwwUrl:
        return QStringLiteral("WwwUrl");
    case EmailAddress:
        return QStringLiteral("EmailAddress");
    }
    qCritical() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}
