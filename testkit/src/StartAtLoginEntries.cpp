/*
 * Lists the *.desktop files directly inside the autostart folder as full paths, ordered by file
 * name; a missing folder gives an empty list.
 */
#include "StartAtLoginEntries.h"

#include <QDir>
#include <QStandardPaths>

QStringList startAtLoginEntries()
{
    const QDir autostart(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/autostart"));
    QStringList paths;
    for (const QString& name : autostart.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name))
        paths.append(autostart.filePath(name));
    return paths;
}
