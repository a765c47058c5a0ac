/*
 * Hands the parent to QObject, which deletes the completer with it.
 */
#include "TextCompleter.h"

TextCompleter::TextCompleter(QObject* parent)
    : QObject(parent)
{
}
