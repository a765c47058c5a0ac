/*
 * Supplies the config's construction and its one default answer, which a host may override.
 */
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"

TextMessageEditorViewConfig::TextMessageEditorViewConfig(QObject* parent)
    : QObject(parent)
{
}

bool TextMessageEditorViewConfig::useMMenuContextMenu()
{
    return false;
}
