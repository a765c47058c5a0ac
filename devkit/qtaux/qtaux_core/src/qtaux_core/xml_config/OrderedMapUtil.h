#pragma once

#include "qtaux_core/prime/StringToStringOrderedMap.h"

#include <QString>

// Lookups of keys in an ordered map of texts, plain or parsed as a typed
// value, as configuration trees read their attributes.
class OrderedMapUtil
{
public:
    static QString value(const StringToStringOrderedMap& map, const QString& key, const QString& defaultValue);
    // Stores the value and gives true when the key is present.
    static bool value(const StringToStringOrderedMap& map, const QString& key, QString* value);

    // The default when the key is absent or its value does not parse.
    template <typename T>
    static T typedValue(const StringToStringOrderedMap& map, const QString& key, T defaultValue)
    {
        T result = defaultValue;
        typedValue(map, key, &result);
        return result;
    }

    // Stores the parsed value and gives true; otherwise false with *value
    // untouched.
    template <typename T>
    static bool typedValue(const StringToStringOrderedMap& map, const QString& key, T* value)
    {
        QString text;
        return map.find(key, text) && parse(text, value);
    }

    // The pairs as XML attribute text: key="value" separated by blanks, the
    // values written as they are.
    static QString toAttributeText(const StringToStringOrderedMap& map);

    // Decimal integers, locale-independent floating point numbers, and
    // "true", "yes", "false" or "no" in any letter case.
    static bool parse(const QString& text, bool* value);
    static bool parse(const QString& text, qint8* value);
    static bool parse(const QString& text, qint16* value);
    static bool parse(const QString& text, qint32* value);
    static bool parse(const QString& text, qint64* value);
    static bool parse(const QString& text, quint8* value);
    static bool parse(const QString& text, quint16* value);
    static bool parse(const QString& text, quint32* value);
    static bool parse(const QString& text, quint64* value);
    static bool parse(const QString& text, float* value);
    static bool parse(const QString& text, double* value);
};
