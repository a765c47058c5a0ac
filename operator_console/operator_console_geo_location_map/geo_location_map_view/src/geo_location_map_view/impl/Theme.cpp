/*
 * Describes a theme in one line of text; a default theme shows a dot of 0x0 and 0 frames.
 */
#include "geo_location_map_view/impl/Theme.h"

#include <QString>

namespace geo_location_map_view_impl {

QString Theme::toString() const
{
    return QStringLiteral("Theme(isNull=%1, dot=%2x%3, navigationFrames=%4)")
        .arg(m_isNull)
        .arg(m_onSiteDot.width())
        .arg(m_onSiteDot.height())
        .arg(m_navigationFrames.size());
}

} // namespace geo_location_map_view_impl
