#pragma once

#include <QByteArray>

class QTemporaryDir;

// Points the offscreen platform at a screens file, for a test program that
// needs screens of its own sizes (set before the application is made).
// `screens` is the JSON array of the screens; the file is written into
// `folder`, which must outlive the application. False when it cannot be
// written.
bool useOffscreenScreens(const QTemporaryDir& folder, const QByteArray& screens);
