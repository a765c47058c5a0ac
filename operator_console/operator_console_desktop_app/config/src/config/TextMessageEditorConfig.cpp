/*
 * Describes the editor settings as a key table and fills a new object from its defaults.
 */
#include "config/TextMessageEditorConfig.h"

#include "config/impl/ApplicationFontFamily.h"

TextMessageEditorConfig::TextMessageEditorConfig()
    : FieldConfigSection(QStringLiteral("text-message-editor"))
{
    fromOpts(Opts());
}

const QString& TextMessageEditorConfig::staticClassName()
{
    static const QString name = QStringLiteral("TextMessageEditorConfig");
    return name;
}

const SectionFields<TextMessageEditorConfig>& TextMessageEditorConfig::fields()
{
    using C = TextMessageEditorConfig;
    // The font default is passed as a function, not as its result: the table is built only once,
    // and a stored family name would miss later changes of the application font.
    static const SectionFields<C> table = SectionFields<C>()
                                              .add("m_enterKeyBehavior", &C::m_enterKeyBehavior, 0)
                                              .add("m_zoomPercent", &C::m_zoomPercent, 100)
                                              .add("m_fontFamily", &C::m_fontFamily, &applicationFontFamily);
    return table;
}
