/*
 * Describes the transcript settings as a key table; constructing an object reads empty options, so
 * the table's defaults become its first values.
 */
#include "config/TextMessagePaneConfig.h"

#include "config/impl/ApplicationFontFamily.h"

TextMessagePaneConfig::TextMessagePaneConfig()
    : FieldConfigSection(QStringLiteral("text-message-pane"))
{
    fromOpts(Opts());
}

const QString& TextMessagePaneConfig::staticClassName()
{
    static const QString name = QStringLiteral("TextMessagePaneConfig");
    return name;
}

const SectionFields<TextMessagePaneConfig>& TextMessagePaneConfig::fields()
{
    using C = TextMessagePaneConfig;
    // Zoom and font have rows of their own, apart from the editor's rows with the same key names;
    // the section name "text-message-pane" keeps the two sets of stored values separate.
    static const SectionFields<C> table = SectionFields<C>()
                                              .add("m_zoomPercent", &C::m_zoomPercent, 100)
                                              .add("m_fontFamily", &C::m_fontFamily, &applicationFontFamily)
                                              .add("m_useLeftAlignedChatLayout", &C::m_useLeftAlignedChatLayout, true)
                                              .add("m_showImagePreviewsByDefault", &C::m_showImagePreviewsByDefault,
                                                   true);
    return table;
}
