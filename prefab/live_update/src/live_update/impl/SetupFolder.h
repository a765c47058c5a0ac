#pragma once

#include <QString>

namespace live_update_impl {

// The folder the setup file is downloaded into: "live-update" in the user's
// cache folder, made owner-only (0700). Nothing of the user's own files is
// ever read, appended to or removed.
class SetupFolder
{
public:
    // The folder's path, whether or not it is usable.
    static QString path();
    // Makes the folder when missing; true when it is a real folder (not a
    // link) owned by the current user with no access for anyone else.
    static bool ensure(const QString& path);
    // A name the server chose that may become a file name here.
    static bool isAcceptableFileName(const QString& name);
};

} // namespace live_update_impl
