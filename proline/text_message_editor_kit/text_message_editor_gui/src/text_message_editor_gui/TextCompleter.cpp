/*
 * Hands the parent to QObject, which deletes the completer with it.
 */
#include "text_message_editor_gui/TextCompleter.h"

TextCompleter::TextCompleter(QObject* parent)
    : QObject(parent)
{
}
