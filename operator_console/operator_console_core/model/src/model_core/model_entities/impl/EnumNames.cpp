/*
 * Looks values and names up by linear search in a table the caller passes in; a failed lookup logs
 * and yields a substitute instead of throwing.
 */
#include "model_core/model_entities/impl/EnumNames.h"

#include <QDebug>

namespace model_entities_impl {

// With duplicate values the first entry wins.
QString nameOfValue(int value, EnumNames names)
{
    for (const EnumName& entry : names) {
        if (entry.value == value) {
            return QString::fromUtf8(entry.name);
        }
    }
    qCritical() << "Unexpected m_value:" << value;
    return QString::number(value);
}

bool hasValue(int value, EnumNames names)
{
    for (const EnumName& entry : names) {
        if (entry.value == value) {
            return true;
        }
    }
    return false;
}

// The fallback is returned unchecked, so it should itself be a value of the table.
int checkedValue(int value, EnumNames names, int fallback, const char* logText)
{
    if (hasValue(value, names)) {
        return value;
    }
    qCritical() << logText << value;
    return fallback;
}

int valueOfName(const QString& name, EnumNames names, int fallback)
{
    for (const EnumName& entry : names) {
        // Table names are compared as Latin-1 but read as UTF-8 in nameOfValue, so a name survives
        // the round trip only if it is ASCII.
        if (name == QLatin1String(entry.name)) {
            return entry.value;
        }
    }
    qCritical() << "Unexpected name:" << name;
    return fallback;
}

} // namespace model_entities_impl
