#pragma once

#include <QImage>
#include <QString>

// Where rendering tests put the pictures a person looks at: the folder
// "screenshots" of the build tree (the nearest folder above the test
// executable that holds CMakeCache.txt), or $OC_SCREENSHOT_DIR when set.
class Screenshots
{
public:
    // The folder, created when missing; empty when it cannot be found.
    static QString dir();
    // Saves the image as <dir>/<name>.png; false when that fails.
    static bool save(const QImage& image, const QString& name);
};
