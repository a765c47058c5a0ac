#pragma once

#include <QString>

// Holds a named, system-wide mutex for as long as it lives, so that an
// installer can see the program is running. There are no named mutexes
// here: the handle only keeps its name.
class NamedMutexHandle
{
public:
    explicit NamedMutexHandle(const QString& name);
    ~NamedMutexHandle();

    NamedMutexHandle(const NamedMutexHandle&) = delete;
    NamedMutexHandle& operator=(const NamedMutexHandle&) = delete;

    const QString& name() const { return m_name; }

private:
    QString m_name;
};
