#pragma once

#include <QString>

class QObject;

namespace live_update_impl {

// The two reds of the live-update windows' texts in the palette that governs
// the window, lightened on a dark background so that they stay readable.
class TextColors
{
public:
    // The paragraph about a critical update.
    static QString critical(const QObject* object);
    // The status line's failures.
    static QString error(const QObject* object);
};

} // namespace live_update_impl
