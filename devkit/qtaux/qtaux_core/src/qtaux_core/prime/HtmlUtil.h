#pragma once

#include <QString>

// HTML numeric character references ("&#65;", "&#x41;") in plain text.
class HtmlUtil
{
public:
    // Replaces each well-formed reference whose value fits 16 bits by that
    // UTF-16 code unit; everything else stays as written. Runs in time
    // linear in the text's length.
    static QString decodeNumericCharacterReferences(const QString& text);

    // Writes every code unit from 128 on as a decimal reference.
    static QString encodeNumericCharacterReferences(const QString& text);
};
