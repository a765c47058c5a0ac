/*
 * Stores the given name and takes no system resource.
 */
#include "qtaux_core/misc/NamedMutexHandle.h"

NamedMutexHandle::NamedMutexHandle(const QString& name)
    : m_name(name)
{
}

NamedMutexHandle::~NamedMutexHandle() = default;
