#pragma once

#include <QString>
#include <QStringView>

namespace network_core_impl {

// The wire form of a unit text: letters, digits and full stops stay, a space
// becomes "-", other code units below 256 become "_" and two hex digits,
// the rest "*" and four hex digits.
class NetworkUnitStringEncoder
{
public:
    static QString encode(const QString& text);
    // Appends the wire form of text to out.
    static void appendEncoded(QString& out, QStringView text);
    // Always succeeds; an escape whose digits do not convert is logged and
    // its "_" or "*" dropped.
    static bool decode(const QString& wireForm, QString* result);
    static bool decode(QStringView wireForm, QString* result);
};

} // namespace network_core_impl
