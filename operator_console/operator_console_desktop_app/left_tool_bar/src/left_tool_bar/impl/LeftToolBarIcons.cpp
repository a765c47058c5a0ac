/*
 * Loads the bar's SVG files into one set of icons, which the buttons and the login style then
 * read.
 */
#include "left_tool_bar/impl/LeftToolBarIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(left_tool_bar_impl::LeftToolBarIcons, left_tool_bar)

namespace left_tool_bar_impl {

LeftToolBarIcons::LeftToolBarIcons()
{
    // A path starting with ":/" is looked up in Qt's resources, not on the disk, so each name
    // below must match a file registered there under this folder.
    const QString folder = QStringLiteral(":/left_tool_bar/");
    m_chats.load(folder + QStringLiteral("chats-icon.svg"));
    m_team.load(folder + QStringLiteral("team-icon.svg"));
    m_visitors.load(folder + QStringLiteral("visitors-icon.svg"));
    m_location.load(folder + QStringLiteral("geo-location-map-icon.svg"));
    m_events.load(folder + QStringLiteral("events-icon.svg"));
    m_options.load(folder + QStringLiteral("options-icon.svg"));
    m_billing.load(folder + QStringLiteral("billing-icon.svg"));
    m_online.load(folder + QStringLiteral("online-icon.svg"));
    m_offline.load(folder + QStringLiteral("offline-icon.svg"));
    m_away.load(folder + QStringLiteral("away-icon.svg"));
    m_connecting1.load(folder + QStringLiteral("connecting1-icon.svg"));
    m_connecting2.load(folder + QStringLiteral("connecting2-icon.svg"));
}

} // namespace left_tool_bar_impl
