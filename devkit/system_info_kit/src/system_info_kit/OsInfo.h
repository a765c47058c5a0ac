#pragma once

#include <QString>
#include <QStringList>

// The operating system's name and the names of all running processes.
class OsInfo
{
public:
    OsInfo() = default; // null
    OsInfo(const QString& osName, const QStringList& processNames);

    static OsInfo fetch();

    bool isNull() const { return m_isNull; }
    const QString& osName() const { return m_osName; }
    const QStringList& processNames() const { return m_processNames; }

private:
    bool m_isNull = true;
    QString m_osName;
    QStringList m_processNames;
};
