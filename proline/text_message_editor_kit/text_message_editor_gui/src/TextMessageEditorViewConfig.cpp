/*
 * Hands the parent to QObject and answers false for the MMenu context menu.
 */
#include "TextMessageEditorViewConfig.h"

TextMessageEditorViewConfig::TextMessageEditorViewConfig(QObject* parent)
    : QObject(parent)
{
}

bool TextMessageEditorViewConfig::useMMenuContextMenu()
{
    return false;
}
