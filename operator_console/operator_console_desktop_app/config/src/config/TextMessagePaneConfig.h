#pragma once

#include "application_config_core/FieldConfigSection.h"

// One profile's room transcript: zoom, font family, layout and whether a
// room shows image previews until the operator switches them.
class TextMessagePaneConfig : public FieldConfigSection<TextMessagePaneConfig>
{
public:
    TextMessagePaneConfig();

    static const QString& staticClassName();
    // The key table: every member with its option name and default.
    static const SectionFields<TextMessagePaneConfig>& fields();

    bool operator==(const TextMessagePaneConfig& other) const = default;

    int zoomPercent() const { return m_zoomPercent; }
    void setZoomPercent(int zoomPercent) { m_zoomPercent = zoomPercent; }
    const QString& fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& fontFamily) { m_fontFamily = fontFamily; }
    bool useLeftAlignedChatLayout() const { return m_useLeftAlignedChatLayout; }
    void setUseLeftAlignedChatLayout(bool value) { m_useLeftAlignedChatLayout = value; }
    bool showImagePreviewsByDefault() const { return m_showImagePreviewsByDefault; }
    void setShowImagePreviewsByDefault(bool value) { m_showImagePreviewsByDefault = value; }

private:
    // Every member is set by the key table (fields) on construction.
    int m_zoomPercent;
    QString m_fontFamily;
    bool m_useLeftAlignedChatLayout;
    bool m_showImagePreviewsByDefault;
};
