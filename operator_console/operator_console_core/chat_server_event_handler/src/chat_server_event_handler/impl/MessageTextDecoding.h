#pragma once

#include <QString>

// Decoding of the message texts the chat server sends: character references
// become characters and emoticon image tags become the emoticons' characters.
// The result is plain text (data), never markup. Every function runs in time
// linear in the length of its input (apart from the regular expressions
// themselves).
namespace chat_server_event_handler_impl {

// Trims, decodes numeric references, then replaces emoticon tags and
// decodes the remaining references: the whole decoding of one text.
QString decodeServerMessageText(const QString& text);

// Replaces every image tag of a known emoticon by the emoticon's character
// text, then decodes character references.
QString decodeMessageText(const QString& text);

// Replaces every named or decimal character reference ("&name;", "&#digits;")
// by what the HTML parser makes of it; a reference it does not know stays.
QString decodeCharacterReferences(const QString& text);

// The plain text of an HTML fragment, as a rich-text document renders it
// (non-breaking spaces become blanks, separators become line feeds).
QString htmlToPlainText(const QString& html);

} // namespace chat_server_event_handler_impl
