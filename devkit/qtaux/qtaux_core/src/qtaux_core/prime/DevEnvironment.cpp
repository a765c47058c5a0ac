/*
 * Climbs from a start folder towards the root until a folder contains devkit/qtaux; when cdUp
 * fails, the search ends with an empty text.
 */
#include "qtaux_core/prime/DevEnvironment.h"

#include <QCoreApplication>
#include <QDir>

QString DevEnvironment::findReposRootDir()
{
    return findReposRootDir(QCoreApplication::applicationDirPath());
}

QString DevEnvironment::findReposRootDir(const QString& startDirPath)
{
    QDir dir(startDirPath);
    while (!dir.exists(QStringLiteral("devkit/qtaux"))) {
        if (!dir.cdUp())
            return QString();
    }
    return dir.path();
}
