#pragma once

#include <QObject>
#include <QVariant>

// Reads and writes properties declared in an object's meta-object (its class
// and its bases); dynamic properties are not reached.
class ObjectUtil
{
public:
    // The property's value when it exists and is readable, else an invalid QVariant.
    static QVariant readProperty(const QObject* object, const char* propertyName);

    // Writes the value when the property exists and is writable and returns
    // the write's own result; false otherwise, without touching the object.
    static bool writeProperty(QObject* object, const char* propertyName, const QVariant& value);
};
