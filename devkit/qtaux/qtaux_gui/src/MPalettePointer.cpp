/*
 * Attaches a palette to an object as a named child, so that find() can reach it from any
 * descendant.
 */
#include "MPalettePointer.h"

const char* const MPalettePointer::objectNameText = "MPalettePointer";

MPalettePointer::MPalettePointer(MPalette* palette, QObject* parent)
    : QObject(parent)
    , m_palette(palette)
{
    setObjectName(QLatin1String(objectNameText));
}

MPalettePointer* MPalettePointer::find(const QObject* object)
{
    // Starts with the object's own children, then climbs; the nearest pointer wins, and a null
    // object gives null.
    for (; object; object = object->parent()) {
        for (QObject* child : object->children()) {
            auto* pointer = qobject_cast<MPalettePointer*>(child);
            if (pointer && pointer->objectName() == QLatin1String(objectNameText))
                return pointer;
        }
    }
    return nullptr;
}
