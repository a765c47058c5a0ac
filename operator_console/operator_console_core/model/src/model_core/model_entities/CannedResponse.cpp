/*
 * Splits the combined "[path]title" text into its two parts on construction and joins them again
 * on request.
 */
#include "model_core/model_entities/CannedResponse.h"

CannedResponse::CannedResponse(const QString& cannedResponseId, CannedResponseOwnerType ownerType,
                               const QString& titleWithPath, const QString& text)
    : m_isNull(false)
    , m_cannedResponseId(cannedResponseId)
    , m_ownerType(ownerType)
    , m_text(text)
{
    // The first closing bracket ends the path, so a path cannot contain one, while a title may.
    // For "[a/b]Hello" closing is 4, giving path "a/b" and title "Hello".
    const qsizetype closing = titleWithPath.indexOf(QLatin1Char(']'));
    if (titleWithPath.startsWith(QLatin1Char('[')) && closing >= 0) {
        m_path = titleWithPath.mid(1, closing - 1);
        m_title = titleWithPath.mid(closing + 1);
    } else {
        // Also taken for "[abc", where the bracket is never closed: the whole text becomes the
        // title.
        m_title = titleWithPath;
    }
}

QString CannedResponse::titleWithPath() const
{
    // A text like "[]Hi" therefore comes back as "Hi", without the empty brackets.
    if (m_path.isEmpty()) {
        return m_title;
    }
    return QLatin1Char('[') + m_path + QLatin1Char(']') + m_title;
}

bool CannedResponse::operator==(const CannedResponse& other) const
{
    return m_isNull == other.m_isNull && m_cannedResponseId == other.m_cannedResponseId
        && m_ownerType == other.m_ownerType && m_path == other.m_path && m_title == other.m_title
        && m_text == other.m_text;
}

QString CannedResponse::toString() const
{
    if (m_isNull) {
        return QStringLiteral("CannedResponse[Null]");
    }
    // One arg call fills all markers in a single pass, so a "%1" inside the response text is left
    // alone.
    return QStringLiteral("CannedResponse[m_cannedResponseId=%1, m_ownerType=%2, m_path=%3, m_title=%4, m_text=%5]")
        .arg(m_cannedResponseId, m_ownerType.toString(), m_path, m_title, m_text);
}
