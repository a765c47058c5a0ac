#include "qtaux_gui/MPalettePointer.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace mpalette_pointer_cpp {

// How many pointers each object holds among its children: a search goes
// through the children only of the objects that hold one, not of every
// ancestor (a list of a thousand rows asked for its palette by each row).
QMutex s_holdersMutex;
QHash<const QObject*, int> s_holders;

bool holdsPointer(const QObject* object)
{
    const QMutexLocker locker(&s_holdersMutex);
    return s_holders.contains(object);
}

} // namespace mpalette_pointer_cpp

const char* const MPalettePointer::objectNameText = "MPalettePointer";

MPalettePointer::MPalettePointer(MPalette* palette, QObject* parent)
    : QObject(parent)
    , m_palette(palette)
    , m_holder(parent)
{
    using namespace mpalette_pointer_cpp;
    setObjectName(QLatin1String(objectNameText));
    const QMutexLocker locker(&s_holdersMutex);
    ++s_holders[m_holder];
}

MPalettePointer::~MPalettePointer()
{
    using namespace mpalette_pointer_cpp;
    const QMutexLocker locker(&s_holdersMutex);
    auto holder = s_holders.find(m_holder);
    if (holder != s_holders.end() && --holder.value() <= 0)
        s_holders.erase(holder);
}

MPalettePointer* MPalettePointer::find(const QObject* object)
{
    using namespace mpalette_pointer_cpp;
    for (; object; object = object->parent()) {
        if (!holdsPointer(object))
            continue;
        for (QObject* child : object->children()) {
            auto* pointer = qobject_cast<MPalettePointer*>(child);
            if (pointer && pointer->objectName() == QLatin1String(objectNameText))
                return pointer;
        }
    }
    return nullptr;
}
