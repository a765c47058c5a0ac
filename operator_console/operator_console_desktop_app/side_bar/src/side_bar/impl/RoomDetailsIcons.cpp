#include "side_bar/impl/RoomDetailsIcons.h"

#include <QString>

static void initSideBarResources()
{
    Q_INIT_RESOURCE(side_bar_impl);
}

namespace side_bar_impl {

namespace room_details_icons_cpp {

SvgIcon loadIcon(const char* fileName)
{
    SvgIcon icon;
    icon.load(QStringLiteral(":/side_bar_impl/") + QLatin1String(fileName));
    return icon;
}

} // namespace room_details_icons_cpp

const RoomDetailsIcons& RoomDetailsIcons::instance()
{
    static const RoomDetailsIcons icons;
    return icons;
}

RoomDetailsIcons::RoomDetailsIcons()
{
    using room_details_icons_cpp::loadIcon;
    initSideBarResources();
    user = loadIcon("user-icon.svg");
    question = loadIcon("question-icon.svg");
    location = loadIcon("location-icon.svg");
    ip = loadIcon("ip-icon.svg");
    os = loadIcon("os-icon.svg");
    browser = loadIcon("browser-icon.svg");
    currentPage = loadIcon("current-page-icon.svg");
    calledFromPage = loadIcon("called-from-page-icon.svg");
    localTime = loadIcon("local-time-icon.svg");
    referrer = loadIcon("referrer-icon.svg");
    host = loadIcon("host-icon.svg");
    userAgentString = loadIcon("user-agent-string-icon.svg");
}

} // namespace side_bar_impl
