#pragma once

#include "application_config_core/FieldConfigSection.h"

// One profile's message editor: what the Enter key does (the number of the
// editor's Enter-key behaviour, converted by the editor), zoom and font family.
class TextMessageEditorConfig : public FieldConfigSection<TextMessageEditorConfig>
{
public:
    TextMessageEditorConfig();

    static const QString& staticClassName();
    // The key table: every member with its option name and default.
    static const SectionFields<TextMessageEditorConfig>& fields();

    bool operator==(const TextMessageEditorConfig& other) const = default;

    int enterKeyBehavior() const { return m_enterKeyBehavior; }
    void setEnterKeyBehavior(int enterKeyBehavior) { m_enterKeyBehavior = enterKeyBehavior; }
    int zoomPercent() const { return m_zoomPercent; }
    void setZoomPercent(int zoomPercent) { m_zoomPercent = zoomPercent; }
    const QString& fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& fontFamily) { m_fontFamily = fontFamily; }

private:
    // Every member is set by the key table (fields) on construction.
    int m_enterKeyBehavior;
    int m_zoomPercent;
    QString m_fontFamily;
};
