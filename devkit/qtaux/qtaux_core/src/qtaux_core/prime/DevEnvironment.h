#pragma once

#include <QString>

// Locates the source tree when the program runs from a build folder.
class DevEnvironment
{
public:
    // The nearest folder at or above the program's folder that holds the
    // kit's sources ("devkit/qtaux"), or an empty text.
    static QString findReposRootDir();
    static QString findReposRootDir(const QString& startDirPath);
};
