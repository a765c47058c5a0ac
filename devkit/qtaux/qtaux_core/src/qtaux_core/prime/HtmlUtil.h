#pragma once

#include <QString>

// HTML character references ("&#65;", "&#x41;", "&amp;") in plain text.
class HtmlUtil
{
public:
    // Replaces each well-formed reference whose value fits 16 bits by that
    // UTF-16 code unit; everything else stays as written. Runs in time
    // linear in the text's length.
    static QString decodeNumericCharacterReferences(const QString& text);

    // The character a named reference stands for ("amp" for "&amp;"),
    // case-sensitive, among the names Qt's rich-text reader knows (those of
    // HTML 4.01 and "AMP", "GT", "LT", "QUOT", "apos", "percnt"); a null
    // character for any other name. A lookup in a table: no text document
    // is built.
    static QChar namedCharacterReference(QStringView name);

    // Writes every code unit from 128 on as a decimal reference.
    static QString encodeNumericCharacterReferences(const QString& text);
};
