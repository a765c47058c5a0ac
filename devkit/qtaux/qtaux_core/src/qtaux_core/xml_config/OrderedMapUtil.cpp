/*
 * Looks up texts in an ordered map and converts them to typed values. The typedValue() templates
 * of the header pick a parse() overload by the type of the output pointer; booleans are matched
 * here, while numbers go to Scalars.
 */
#include "qtaux_core/xml_config/OrderedMapUtil.h"

#include "qtaux_core/prime/Scalars.h"

QString OrderedMapUtil::value(const StringToStringOrderedMap& map, const QString& key, const QString& defaultValue)
{
    // Preloaded with the default, which survives only as long as find() leaves result alone for a
    // missing key.
    QString result = defaultValue;
    map.find(key, result);
    return result;
}

bool OrderedMapUtil::value(const StringToStringOrderedMap& map, const QString& key, QString* value)
{
    return map.find(key, *value);
}

QString OrderedMapUtil::toAttributeText(const StringToStringOrderedMap& map)
{
    QString result;
    // Each pair ends in a blank, and the final trim drops the last one: a=1 and b=2 give a="1"
    // b="2".
    for (const auto& pair : map.pairs())
        result += pair.first + QStringLiteral("=\"") + pair.second + QStringLiteral("\" ");
    return result.trimmed();
}

bool OrderedMapUtil::parse(const QString& text, bool* value)
{
    // The whole text must match: "YES" is accepted, but "1", an empty text or " true" with its
    // blank gives false and leaves *value as it was.
    const QString lower = text.toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("yes")) {
        *value = true;
        return true;
    }
    if (lower == QLatin1String("false") || lower == QLatin1String("no")) {
        *value = false;
        return true;
    }
    return false;
}

// A type used with typedValue() needs its own overload in this family, or the template does not
// compile.
bool OrderedMapUtil::parse(const QString& text, qint8* value)
{
    return Scalars::toInt8(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, qint16* value)
{
    return Scalars::toInt16(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, qint32* value)
{
    return Scalars::toInt32(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, qint64* value)
{
    return Scalars::toInt64(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, quint8* value)
{
    return Scalars::toUInt8(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, quint16* value)
{
    return Scalars::toUInt16(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, quint32* value)
{
    return Scalars::toUInt32(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, quint64* value)
{
    return Scalars::toUInt64(text, value, 10);
}
bool OrderedMapUtil::parse(const QString& text, float* value)
{
    return Scalars::toFloat(text, value);
}
bool OrderedMapUtil::parse(const QString& text, double* value)
{
    return Scalars::toDouble(text, value);
}
