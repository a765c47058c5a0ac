#pragma once

#include <QString>

// Outside text (an account name, a login, an id) made into one segment of a
// URL path. Everything but letters, digits, "-", ".", "_" and "~" is
// percent-encoded as UTF-8, so "/", "?", "#" and "%" in the text can neither
// cut the path, start a query or fragment, nor walk to another path. Every
// route that puts such text into a path builds it here.
class UrlPathSegment
{
public:
    static QString encode(const QString &text);
};
