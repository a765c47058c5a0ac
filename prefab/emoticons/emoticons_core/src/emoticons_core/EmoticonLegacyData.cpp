/*
 * Builds the older-set part of an emoticon; this constructor sets the flag even if the texts given
 * are empty.
 */
#include "emoticons_core/EmoticonLegacyData.h"

EmoticonLegacyData::EmoticonLegacyData(const QStringList& symbolicTexts, const QString& legacyName,
                                       const QString& legacyId, int legacyIndex)
    : m_legacyFlag(true)
    , m_symbolicTexts(symbolicTexts)
    , m_legacyName(legacyName)
    , m_legacyId(legacyId)
    , m_legacyIndex(legacyIndex)
{
}
