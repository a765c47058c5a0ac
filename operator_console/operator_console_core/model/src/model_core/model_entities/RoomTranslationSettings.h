#pragma once

#include <QString>

// The automatic-translation state of one room. The default is the state of
// every new room: not available, not enabled, no language.
class RoomTranslationSettings
{
public:
    RoomTranslationSettings() = default;
    RoomTranslationSettings(bool isAvailable, bool isEnabled, const QString& languageCode)
        : m_isAvailable(isAvailable)
        , m_isEnabled(isEnabled)
        , m_languageCode(languageCode)
    {
    }

    bool isAvailable() const { return m_isAvailable; }
    bool isEnabled() const { return m_isEnabled; }
    const QString& languageCode() const { return m_languageCode; }

private:
    bool m_isAvailable = false;
    bool m_isEnabled = false;
    QString m_languageCode;
};
