/*
 * Chooses between two fixed colour strings for each kind of text by asking the palette found for
 * the given object whether it is dark; nothing is kept, so text already coloured needs a new call
 * after the palette changes.
 */
#include "live_update/impl/TextColors.h"

#include "qtaux_gui/MPalette.h"

namespace live_update_impl {

QString TextColors::critical(const QObject* object)
{
    return MPalette::fromObject(object)->isDark() ? QStringLiteral("#ff8a80") : QStringLiteral("#800000");
}

QString TextColors::error(const QObject* object)
{
    return MPalette::fromObject(object)->isDark() ? QStringLiteral("#ff6b6b") : QStringLiteral("#e00000");
}

} // namespace live_update_impl
