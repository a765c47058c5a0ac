/*
 * Keeps one map from language code to display name, filled with a fixed table at construction and
 * extended at run time. Lookups by code use the map's key, while lookups by name scan its values,
 * because names need not be unique. Codes are compared exactly, so "en" and "EN" are different
 * entries.
 */
#include "model_core/model_entities/RoomTranslationLanguageCodeRegistry.h"

#include <algorithm>

RoomTranslationLanguageCodeRegistry* RoomTranslationLanguageCodeRegistry::instance()
{
    // Built on the first call and shared by all callers; the registry owns itself, so the returned
    // pointer must not be deleted.
    static RoomTranslationLanguageCodeRegistry registry;
    return &registry;
}

RoomTranslationLanguageCodeRegistry::RoomTranslationLanguageCodeRegistry()
{
    static const char* const kLanguages[][2] = {
        {"sq", "Albanian"},
        {"ar", "Arabic"},
        {"az", "Azerbaijani"},
        {"bn", "Bengali"},
        {"bg", "Bulgarian"},
        {"zh", "Chinese"},
        {"zt", "Chinese(traditional)"},
        {"cs", "Czech"},
        {"da", "Danish"},
        {"nl", "Dutch"},
        {"en", "English"},
        {"et", "Estonian"},
        {"fi", "Finnish"},
        {"fr", "French"},
        {"de", "German"},
        {"el", "Greek"},
        {"he", "Hebrew"},
        {"hi", "Hindi"},
        {"hu", "Hungarian"},
        {"id", "Indonesian"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"lv", "Latvian"},
        {"lt", "Lithuanian"},
        {"ms", "Malay"},
        {"nb", "Norwegian"},
        {"fa", "Persian"},
        {"pl", "Polish"},
        {"pt", "Portuguese"},
        {"ro", "Romanian"},
        {"ru", "Russian"},
        {"sr", "Serbian"},
        {"sk", "Slovak"},
        {"sl", "Slovenian"},
        {"es", "Spanish"},
        {"sv", "Swedish"},
        {"th", "Thai"},
        {"tr", "Turkish"},
        {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    for (const auto& language : kLanguages) {
        m_languageNamesByCode.insert(QString::fromLatin1(language[0]), QString::fromLatin1(language[1]));
    }
}

bool RoomTranslationLanguageCodeRegistry::contains(const QString& code) const
{
    return m_languageNamesByCode.contains(code);
}

void RoomTranslationLanguageCodeRegistry::addLanguageCode(const QString& code)
{
    // A known code keeps its present name and sends no signal, so repeated calls with the same
    // code cost only a lookup.
    if (code.isEmpty() || m_languageNamesByCode.contains(code)) {
        return;
    }
    m_languageNamesByCode.insert(code, code.toUpper());
    // Emitted after the insert, so a directly connected slot already sees the new language.
    emit availableLanguageCodesChanged();
}

QString RoomTranslationLanguageCodeRegistry::languageCodeByName(const QString& name) const
{
    // The map iterates in ascending code order, which settles ties: if "xx" and "xX" were both
    // added, both are named "XX", and "xX" is returned because it sorts first.
    for (auto it = m_languageNamesByCode.cbegin(); it != m_languageNamesByCode.cend(); ++it) {
        if (it.value() == name) {
            return it.key();
        }
    }
    return QString();
}

QString RoomTranslationLanguageCodeRegistry::languageNameByCode(const QString& code) const
{
    // An unknown code gives a null string, not the code itself.
    return m_languageNamesByCode.value(code);
}

QStringList RoomTranslationLanguageCodeRegistry::availableLanguageNames() const
{
    QStringList names = m_languageNamesByCode.values();
    // The values arrive in code order, so they need sorting by name. The comparison is by
    // character code, not by locale: an added "AB" comes before "Albanian".
    std::sort(names.begin(), names.end());
    return names;
}
