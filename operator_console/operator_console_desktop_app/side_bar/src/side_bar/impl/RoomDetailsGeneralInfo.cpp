/*
 * Fills the icon rows for a visitor's network and place on top of the generic rows section. The
 * constructor adds the rows and their icons; each setter then replaces one row's value and ends in
 * a visibility pass, so a row given empty text disappears.
 */
#include "side_bar/impl/RoomDetailsGeneralInfo.h"

#include "side_bar/impl/RoomDetailsIcons.h"
#include "side_bar/impl/RoomDetailsInfoWidget.h"
#include "side_bar/impl/SideBarPhrases.h"

#include <QImage>

namespace side_bar_impl {

// The rows are added as the members initialise, so their declaration order in the header sets
// their order in the pane and in the copied text.
RoomDetailsGeneralInfo::RoomDetailsGeneralInfo(QWidget* parent)
    : RoomDetailsRowsSection(&SideBarPhrases::location, parent)
    , m_ip(addRow(SideBarPhrases::ip()))
    , m_host(addRow(SideBarPhrases::host()))
    , m_location(addRow(SideBarPhrases::location()))
    , m_localTime(addRow(SideBarPhrases::localTime()))
    , m_referrer(addRow(SideBarPhrases::referrer()))
{
    const RoomDetailsIcons& icons = RoomDetailsIcons::instance();
    m_ip->setIcon(icons.ip, QSize(12, 16));
    m_host->setIcon(icons.host, QSize(16, 12));
    m_location->setIcon(icons.location, QSize(12, 16));
    m_localTime->setIcon(icons.localTime, QSize(16, 16));
}

void RoomDetailsGeneralInfo::setIpAddress(const QString& text)
{
    setRowText(m_ip, text);
}

void RoomDetailsGeneralInfo::setHostName(const QString& text)
{
    setRowText(m_host, text);
}

void RoomDetailsGeneralInfo::setLocation(const QImage& flag, const QString& text)
{
    m_location->setIconImage(flag, 16);
    setRowText(m_location, text);
}

void RoomDetailsGeneralInfo::setLocalTime(const QString& text)
{
    setRowText(m_localTime, text);
}

void RoomDetailsGeneralInfo::setReferrer(const QImage& icon, const QString& html)
{
    // A null image falls back to the stock icon.
    if (icon.isNull())
        m_referrer->setIcon(RoomDetailsIcons::instance().referrer, QSize(16, 16));
    else
        m_referrer->setIconImage(icon, 16);
    // setRowText would show the markup literally, so the row is filled directly and the visibility
    // pass is made here.
    m_referrer->setHtml(html);
    updateVisibility();
}

} // namespace side_bar_impl
