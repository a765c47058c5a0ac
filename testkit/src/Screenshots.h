#pragma once

#include <QString>

// Where rendering tests put the pictures a person looks at: the folder
// "screenshots" of the build tree (the nearest folder above the test program
// that holds CMakeCache.txt), or $OC_SCREENSHOT_DIR when that is set.
class Screenshots
{
public:
    // The folder, created when missing; empty when it cannot be found.
    static QString dir();
    // <dir>/<name>.png, for QImage::save; empty without a folder.
    static QString pngPath(const QString& name);
};
