/*
 * Looks a property up by name in the object's meta-object, checks that it allows the access, then
 * reads or writes through it. The object must not be null, as it is asked for its meta-object
 * first.
 */
#include "qtaux_core/prime/ObjectUtil.h"

#include <QMetaProperty>

QVariant ObjectUtil::readProperty(const QObject* object, const char* propertyName)
{
    const QMetaObject* metaObject = object->metaObject();
    const int index = metaObject->indexOfProperty(propertyName);
    if (index < 0)
        return QVariant();
    const QMetaProperty property = metaObject->property(index);
    if (!property.isReadable())
        return QVariant();
    return property.read(object);
}

bool ObjectUtil::writeProperty(QObject* object, const char* propertyName, const QVariant& value)
{
    const QMetaObject* metaObject = object->metaObject();
    const int index = metaObject->indexOfProperty(propertyName);
    if (index < 0)
        return false;
    const QMetaProperty property = metaObject->property(index);
    if (!property.isWritable())
        return false;
    // Qt converts the value to the property's type where it can; a value that cannot be converted
    // makes this false.
    return property.write(object, value);
}
