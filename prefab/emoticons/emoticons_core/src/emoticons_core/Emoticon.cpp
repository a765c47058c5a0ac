/*
 * Fills an emoticon's constant fields and formats them as text, adding the older-set details only
 * when legacyFlag() is set.
 */
#include "emoticons_core/Emoticon.h"

Emoticon::Emoticon(const QString& codePoints, const QString& categoryName, const QString& id,
                   const QString& svgFileName, const EmoticonLegacyData& legacyData)
    : m_codePoints(codePoints)
    , m_categoryName(categoryName)
    , m_id(id)
    , m_svgFileName(svgFileName)
    , m_legacyData(legacyData)
{
}

QString Emoticon::toString() const
{
    QString text = QStringLiteral("Emoticon(id=%1, category=%2, svg=%3").arg(m_id, m_categoryName, m_svgFileName);
    if (legacyFlag()) {
        // The all-string arg() fills %1 and %2 together; the number then takes %3, the lowest
        // marker left.
        text += QStringLiteral(", codes=%1, legacyId=%2, legacyIndex=%3")
                    .arg(symbolicTexts().join(QLatin1Char(' ')), legacyId())
                    .arg(legacyIndex());
    }
    return text + QLatin1Char(')');
}
