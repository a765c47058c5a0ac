#pragma once

#include <QString>
#include <QTextCharFormat>

class Emoticon;

// One place where a text and an emoticon object stand for each other.
struct EmoticonSubstitution
{
    const Emoticon* emoticon = nullptr;
    // Document position of the text's first character, or of the object.
    int position = 0;
    // The text found in the document, or the text stored in the object.
    QString symbolicText;
    // The emoticon format the object gets (text places) or has (objects).
    QTextCharFormat format;
};
