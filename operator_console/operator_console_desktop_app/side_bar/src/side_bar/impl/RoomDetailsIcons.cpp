/*
 * Loads the row icons from the program's Qt resources into one shared object, from which the
 * sections copy or draw what they need. A further icon takes a member in the struct, a load line
 * in the constructor and a resource file of the same name.
 */
#include "side_bar/impl/RoomDetailsIcons.h"

#include "qtaux_gui/IconSet.h"

#include <QString>

OC_ICON_SET_INSTANCE(side_bar_impl::RoomDetailsIcons, side_bar_impl)

namespace side_bar_impl {

RoomDetailsIcons::RoomDetailsIcons()
{
    // The leading colon selects Qt's resource system, so the working directory plays no part.
    const QString folder = QStringLiteral(":/side_bar_impl/");
    user.load(folder + QStringLiteral("user-icon.svg"));
    question.load(folder + QStringLiteral("question-icon.svg"));
    location.load(folder + QStringLiteral("location-icon.svg"));
    ip.load(folder + QStringLiteral("ip-icon.svg"));
    os.load(folder + QStringLiteral("os-icon.svg"));
    browser.load(folder + QStringLiteral("browser-icon.svg"));
    currentPage.load(folder + QStringLiteral("current-page-icon.svg"));
    calledFromPage.load(folder + QStringLiteral("called-from-page-icon.svg"));
    localTime.load(folder + QStringLiteral("local-time-icon.svg"));
    referrer.load(folder + QStringLiteral("referrer-icon.svg"));
    host.load(folder + QStringLiteral("host-icon.svg"));
    userAgentString.load(folder + QStringLiteral("user-agent-string-icon.svg"));
}

} // namespace side_bar_impl
